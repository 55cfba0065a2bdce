#pragma once
// The environment of one log-on: game server, links, flags, and the enabled web methods.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/environment/IEnvironmentApi.h"
#include "services/web/WebRecords.h"
#include "services/web/WebRequest.h"

namespace Varko::Services {

struct LoginResponse;

/// What the log-in reply gave: the game server (host, TCP ports, log-in token), the resource
/// base address, the links of the settings screens, news ids, feature flags, and one web method
/// per field below, bound to the reply's "call" address when the reply enabled it and a dummy
/// (answers "E_ERROR" without traffic) otherwise.
///
/// `LoginToken` is a secret: it goes into the game-server log-in message and nowhere else.
class MobileEnvironmentApi final : public IEnvironmentApi {
public:
    template <typename Req, typename Rep>
    using Method = std::shared_ptr<const WebRequest<Req, Rep>>;

    static constexpr const char* PaymentHandleReceiptMethodName = "paymentHandleReceipt";
    static constexpr const char* PaymentHandleReceiptDevMethodName = "paymentHandleReceiptDev";
    static constexpr const char* RemapCreateTransactionMethodName = "remapCreateTransaction";
    static constexpr const char* RemapCompleteTransactionMethodName = "remapCompleteTransaction";
    static constexpr const char* NotificationRegisterDeviceMethodName = "notificationRegisterDevice";
    static constexpr const char* RegisterMobileAttributionMethodName = "utilRegisterMobileAttribution";
    static constexpr const char* RegisterEventMethodName = "utilRegisterEvent";
    static constexpr const char* SendBackendUserReportMethodName = "utilSendBackendUserReport";
    static constexpr const char* SendWebReportMethodName = "utilSendWebReport";
    static constexpr const char* GetSharingDescriptionMethodName = "sharingGetDescription";
    static constexpr const char* NewsGetDataMethodName = "newsGetData";
    static constexpr const char* UtilDeleteAccountMethodName = "utilDeleteAccount";

    /// From an "E_OK" reply that passed `IsCorrect`. Throws std::runtime_error when a "tcp:"
    /// entry is not a port number.
    explicit MobileEnvironmentApi(const LoginResponse& response);
    /// For a fixed game server: one port, empty texts, no news or offerwall parameters, both
    /// flags false and every web method a dummy.
    MobileEnvironmentApi(std::string address, std::int32_t port);

    /// Whether an "E_OK" reply has what the environment needs: `env` with `links` and `methods`,
    /// `user.profile.core.peerInfo` with a `host` and at least one port. When not, `missing`
    /// (if given) names the first missing part, never a value of the reply.
    [[nodiscard]] static bool IsCorrect(const LoginResponse& response, std::string* missing = nullptr);

    // Environment
    std::string ServerAddress;
    std::vector<std::int32_t> ServerPorts;
    std::string LoginToken;  ///< secret
    std::string ExternalResourcesBaseUrl;
    bool clearBundleCache = false;
    bool disableGyro = false;
    std::string CommunityUrl;
    std::string SupportUrl;
    std::string AccountDeletionUrl;
    std::string PrivacyUrl;
    std::string TermsUrl;
    std::string AppReviewUrl;
    std::string InvitationLinkUrl;
    std::string InvitationImageUrl;
    std::string LocationTier;
    bool FbLogPurchase = false;
    bool SkipAnalytics = false;
    Varko::Services::UserDesc UserDesc;
    std::vector<std::string> NewsIds;
    std::string IronSourceUserId;
    /// Key to value; a key listed twice keeps its first value.
    std::map<std::string, std::string> IronSourceOfferwallParams;

    // Web methods
    Method<PaymentReceipt, PaymentReceiptResponse> HandlePaymentReceipt;
    Method<PaymentReceipt, PaymentReceiptResponse> HandlePaymentReceiptDev;
    Method<RemapFacebookRequest, RemapResponse> RemapFacebookCreateTransaction;
    Method<RemapAppleRequest, RemapResponse> RemapAppleCreateTransaction;
    Method<RemapGoogleGamesRequest, RemapResponse> RemapGoogleGamesCreateTransaction;
    Method<RemapSelection, NoReplyBody> RemapCompleteTransaction;
    Method<NotificationRegisterDeviceRequest, NoReplyBody> NotificationRegisterDevice;
    Method<EmptyRequest, NoReplyBody> RegisterMobileAttribution;
    Method<GMARegisterDesignEventsRequest, NoReplyBody> RegisterDesignEvent;
    Method<GMARegisterErrorEventsRequest, NoReplyBody> RegisterErrorEvent;
    Method<BackendUserReportRequest, NoReplyBody> SendBackendUserReport;
    Method<WebReportRequest, NoReplyBody> SendWebReport;
    Method<NewsGetDataArgs, NewsGetDataResult> NewsGetData;
    Method<EmptyRequest, NoReplyBody> UtilDeleteAccount;

private:
    void BindDummies();
    void BindMethods(const std::string& callUrl, const std::vector<std::string>& methods);
};

}  // namespace Varko::Services
