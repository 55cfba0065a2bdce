/*
 * Turns a log-in reply into the environment the client runs with, or into the address of the
 * update page. IsCorrect is meant to run first and reports the first missing part; the constructor
 * tests each optional again and leaves defaults where something is absent. Both constructors start
 * by putting a dummy in every web method field, so callers find an object there whether or not the
 * server enabled the method. The reply constructor then copies the data and, as its last step,
 * replaces the dummies of the enabled methods with real requests.
 */
#include "services/environment/MobileEnvironmentApi.h"

#include <charconv>
#include <stdexcept>

#include "engine/Log.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/NeedUpdate.h"

namespace Varko::Services {
namespace {

// The request and reply types are deduced from the field, so a dummy always matches the
// declaration of the field it fills.
template <typename Req, typename Rep>
void Dummy(MobileEnvironmentApi::Method<Req, Rep>& field, const char* name) {
    field = std::make_shared<WebRequestDummy<Req, Rep>>(name);
}

// Overwrites whatever the field holds, so it has to run after BindDummies; the other order would
// put the dummy back.
template <typename Req, typename Rep>
void Real(MobileEnvironmentApi::Method<Req, Rep>& field, const std::string& url, const char* name, bool usePost) {
    field = std::make_shared<WebRequest<Req, Rep>>(url, name, usePost);
}

// Returns a view into the given text, not a copy, so the result must not outlive the string behind
// it. "\t 80 " gives "80".
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone ends here. Without this exit, substr would be called with npos as its
    // start and throw std::out_of_range.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

/// The numbers of the "tcp:" entries, trimmed, in order; other schemes are skipped.
std::vector<std::int32_t> TcpPorts(const std::vector<std::string>& entries) {
    std::vector<std::int32_t> ports;
    for (const std::string& entry : entries) {
        // The prefix is matched in exact case and is four characters long, hence substr(4) below:
        // "tcp: 9000" leaves " 9000", which trims to 9000, while "udp:9000" is skipped.
        if (!entry.starts_with("tcp:")) continue;
        const std::string_view number = Trim(std::string_view(entry).substr(4));
        std::int32_t port = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), port);
        // from_chars stops at the first character it cannot use: for "80x" it reports success with
        // port 80, and only the comparison of end with the end of the text rejects the entry. A
        // number too big for 32 bits, such as 99999999999, comes back as an error code.
        if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
            // The entry is outside input of no secret value, but keep the line short.
            throw std::runtime_error("[MobileEnvironmentApi] a tcp port entry is not a number");
        }
        ports.push_back(port);
    }
    return ports;
}

}  // namespace

// Each optional on the path is tested before it is dereferenced, so a reply with no env at all
// still yields the top-level address. A nested address that is present but empty is taken as it
// is.
NeedUpdate::NeedUpdate(const LoginResponse& response) {
    if (response.env && response.env->links && response.env->links->appDownload) {
        AppDownloadUrl = *response.env->links->appDownload;
    } else {
        AppDownloadUrl = response.appDownloadUrl;
    }
}

// The checks run from the outside in, since each one makes the dereference in the next valid; keep
// that order when adding one. A reply with links but without methods returns false and sets
// missing to "env.methods".
bool MobileEnvironmentApi::IsCorrect(const LoginResponse& response, std::string* missing) {
    const auto fail = [missing](const char* what) {
        if (missing) *missing = what;
        return false;
    };
    if (!response.env) return fail("env");
    if (!response.env->links) return fail("env.links");
    if (!response.env->methods) return fail("env.methods");
    if (!response.user) return fail("user");
    if (!response.user->profile) return fail("user.profile");
    if (!response.user->profile->core) return fail("user.profile.core");
    const auto& peerInfo = response.user->profile->core->peerInfo;
    if (!peerInfo) return fail("user.profile.core.peerInfo");
    if (!peerInfo->host) return fail("user.profile.core.peerInfo.host");
    if (!peerInfo->ports || peerInfo->ports->empty()) return fail("user.profile.core.peerInfo.ports");
    return true;
}

MobileEnvironmentApi::MobileEnvironmentApi(const LoginResponse& response) {
    BindDummies();
    // The optionals are flattened into plain pointers that are null when any link of the chain is
    // absent. They point into response, so they serve only during construction.
    const UserProfile* profile = response.user && response.user->profile ? &*response.user->profile : nullptr;
    const UserPeerInfo* peerInfo =
        profile && profile->core && profile->core->peerInfo ? &*profile->core->peerInfo : nullptr;
    if (peerInfo) {
        ServerAddress = peerInfo->host.value_or(std::string());
        // TcpPorts throws on a malformed entry, and the exception leaves the constructor, so no
        // half-filled environment comes into being.
        if (peerInfo->ports) ServerPorts = TcpPorts(*peerInfo->ports);
        LoginToken = peerInfo->token;
    }
    // The type is written with its namespace because the member of the same name hides it inside
    // the class. The profile pointer is handed over even when it is null.
    UserDesc = Varko::Services::UserDesc(profile);
    // Everything below reads env. Without it the remaining fields keep their defaults and the web
    // methods stay dummies.
    if (!response.env) return;
    const LoginResponseEnv& env = *response.env;
    ExternalResourcesBaseUrl = env.externalResourcesBaseUrl;
    clearBundleCache = env.clearBundleCache;
    disableGyro = env.disableGyro;
    if (env.links) {
        CommunityUrl = env.links->facebook;
        SupportUrl = env.links->help;
        AccountDeletionUrl = env.links->accountdeletion;
        PrivacyUrl = env.links->privacy;
        TermsUrl = env.links->terms;
        AppReviewUrl = env.links->appReview;
    }
    if (env.invitation) {
        InvitationLinkUrl = env.invitation->invitationLinkUrl;
        InvitationImageUrl = env.invitation->imageUrl;
    }
    if (env.location) LocationTier = env.location->tier;
    FbLogPurchase = env.fbLogPurchase;
    SkipAnalytics = env.skipAnalytics;
    if (env.news) NewsIds = env.news->ids;
    if (env.ironSource) {
        IronSourceUserId = env.ironSource->userId;
        // emplace never overwrites: the pairs (a, 1) and (a, 2) leave a = 1 and log one warning.
        for (const auto& param : env.ironSource->offerwallCustomParams) {
            // One repeated optional parameter must not cost the player the whole environment.
            if (!IronSourceOfferwallParams.emplace(param.key, param.value).second) {
                Engine::Log::Warning("[MobileEnvironmentApi] Offerwall parameter listed twice, first value kept: " +
                                     param.key);
            }
        }
    }
    // Needs the dummies bound at the top: a method that the list does not name simply keeps its
    // dummy.
    if (env.methods) BindMethods(response.call, *env.methods);
}

// The braces around port make a list with that single port; parentheses would create a vector of
// that many zeros.
MobileEnvironmentApi::MobileEnvironmentApi(std::string address, std::int32_t port)
    : ServerAddress(std::move(address)), ServerPorts{port} {
    BindDummies();
}

// Gives every web method field a value. A new field needs a line here too, or it stays a null
// pointer whenever the server does not enable it. Fields that share a method name differ in their
// request type.
void MobileEnvironmentApi::BindDummies() {
    Dummy(HandlePaymentReceipt, PaymentHandleReceiptMethodName);
    Dummy(HandlePaymentReceiptDev, PaymentHandleReceiptDevMethodName);
    Dummy(RemapFacebookCreateTransaction, RemapCreateTransactionMethodName);
    Dummy(RemapAppleCreateTransaction, RemapCreateTransactionMethodName);
    Dummy(RemapGoogleGamesCreateTransaction, RemapCreateTransactionMethodName);
    Dummy(RemapCompleteTransaction, RemapCompleteTransactionMethodName);
    Dummy(NotificationRegisterDevice, NotificationRegisterDeviceMethodName);
    Dummy(RegisterMobileAttribution, RegisterMobileAttributionMethodName);
    Dummy(RegisterDesignEvent, RegisterEventMethodName);
    Dummy(RegisterErrorEvent, RegisterEventMethodName);
    Dummy(SendBackendUserReport, SendBackendUserReportMethodName);
    Dummy(SendWebReport, SendWebReportMethodName);
    Dummy(NewsGetData, NewsGetDataMethodName);
    Dummy(UtilDeleteAccount, UtilDeleteAccountMethodName);
}

// Walks the server's list and swaps in a real request for each known name. A repeated name only
// binds the same fields again, and an unknown one is logged and skipped, so a server that lists
// more methods does not stop the log-on.
void MobileEnvironmentApi::BindMethods(const std::string& url, const std::vector<std::string>& methods) {
    for (const std::string& name : methods) {
        if (name == PaymentHandleReceiptMethodName) {
            Real(HandlePaymentReceipt, url, PaymentHandleReceiptMethodName, true);
        } else if (name == PaymentHandleReceiptDevMethodName) {
            Real(HandlePaymentReceiptDev, url, PaymentHandleReceiptDevMethodName, true);
        } else if (name == RemapCreateTransactionMethodName) {
            // Sent as POST whatever the table says: the request carries a social token.
            Real(RemapFacebookCreateTransaction, url, RemapCreateTransactionMethodName, false);
            Real(RemapAppleCreateTransaction, url, RemapCreateTransactionMethodName, false);
            Real(RemapGoogleGamesCreateTransaction, url, RemapCreateTransactionMethodName, false);
        } else if (name == RemapCompleteTransactionMethodName) {
            Real(RemapCompleteTransaction, url, RemapCompleteTransactionMethodName, false);
        } else if (name == NotificationRegisterDeviceMethodName) {
            Real(NotificationRegisterDevice, url, NotificationRegisterDeviceMethodName, false);
        } else if (name == RegisterMobileAttributionMethodName) {
            Real(RegisterMobileAttribution, url, RegisterMobileAttributionMethodName, false);
        } else if (name == RegisterEventMethodName) {
            // One server method serves two fields, because design and error events have different
            // request records.
            Real(RegisterDesignEvent, url, RegisterEventMethodName, true);
            Real(RegisterErrorEvent, url, RegisterEventMethodName, true);
        } else if (name == SendBackendUserReportMethodName) {
            Real(SendBackendUserReport, url, SendBackendUserReportMethodName, false);
        } else if (name == SendWebReportMethodName) {
            Real(SendWebReport, url, SendWebReportMethodName, true);
        } else if (name == NewsGetDataMethodName) {
            Real(NewsGetData, url, NewsGetDataMethodName, false);
        } else if (name == UtilDeleteAccountMethodName) {
            Real(UtilDeleteAccount, url, UtilDeleteAccountMethodName, false);
        } else if (name == GetSharingDescriptionMethodName) {
            // Accepted: the method has no request of its own in this client.
        } else {
            Engine::Log::Warning("Unknown method: " + name);
        }
    }
}

}  // namespace Varko::Services
