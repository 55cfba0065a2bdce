/*
 * Builds invitations from localised texts and the environment's link and hands them to the share
 * sheet, to Messenger by URL, or to the app-request function. The link is read from the
 * environment at each share, so a share after `Reset` goes out with an empty one.
 */
#include "services/invites/InviteManager.h"

#include "assets/localization/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/device/AndroidPackages.h"
#include "platform/share/ShareSheet.h"
#include "platform/social/FacebookSdk.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/logon/LogonHandler.h"

namespace Varko::Framework {

// The default functions look up the platform singletons when they are called, not while this
// object is built.
InviteManager::InviteManager(Localization::LocalizationManager& localization, Services::LogonHandler& logonHandler)
    : localization(localization),
      logonHandler(logonHandler),
      launchIntentQuery([](std::string_view packageName) {
          return Platform::AndroidPackages::Instance().HasLaunchIntent(packageName);
      }),
      appRequestSender([](const std::string& message, const std::vector<std::string>& filters) {
          Platform::FacebookSdk::Instance().AppRequest(message, filters);
      }) {}

InviteManager::~InviteManager() = default;

void InviteManager::Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> environment) {
    env = std::move(environment);
}

void InviteManager::Reset() { env.reset(); }

void InviteManager::NativeShare() {
    Platform::ShareRequest request;
    request.subject = localization.GetText("ui.invite.subject");
    // Nothing is put between text and link, so any space has to come from the localised text.
    request.text = localization.GetText("ui.invite.text") + InvitationLinkUrl();
    request.title = localization.GetText("ui.invite.title");
    Platform::ShareSheet::Instance().Share(std::move(request));
}

bool InviteManager::IsShareToMessengerAvailable() const {
    // Calling an empty `std::function` throws, so it is tested first.
    return launchIntentQuery && launchIntentQuery(MessengerPackage);
}

void InviteManager::ShareToMessenger() {
    // Both values are escaped because a raw '&' or '=' in the link would end the "link" parameter
    // early; "a&b" becomes "a%26b".
    Engine::Application::OpenURL("fb-messenger://share/?link=" + EscapeUrl(InvitationLinkUrl()) +
                                 "&app_id=" + EscapeUrl(Platform::FacebookSdk::Instance().AppId()));
}

// Answers from the log-in state `LogonHandler` has stored, not from the SDK's session.
bool InviteManager::IsFacebookAppRequestAvailable() { return logonHandler.IsFacebookLoggedIn(); }

void InviteManager::FacebookAppRequest() {
    const std::vector<std::string> filters{std::string(AppRequestFilter)};
    if (appRequestSender) {
        appRequestSender(std::string(AppRequestMessage), filters);
    } else {
        Engine::Log::Warning("[InviteManager] [FacebookAppRequest] no app-request service on this platform");
    }
}

std::string InviteManager::EscapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed; without the cast a byte such as 0xE9 would be negative and
        // index before `kHex`. As unsigned it splits into 0xE and 9 and gives "%E9".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string InviteManager::InvitationLinkUrl() const { return env ? env->InvitationLinkUrl : std::string(); }

}  // namespace Varko::Framework
