#pragma once
// The data-protection agreement that the start-up waits for before anything else of the
// publisher SDK starts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Varko::KVOL {

/// Shows the publisher SDK's agreement page for the player's locale and runs the callback once
/// the player has accepted; a failure of the SDK quits the application (there is no retry).
/// Made by the start-up for the consent step only. Main thread only.
class GDPRHandler final {
public:
    static constexpr const char* defaultGDPRLocale = "en";
    static constexpr const char* GDPR_FILE_PATH_ANDROID = "GDPR/android/{0}/gdpr.html";
    static constexpr const char* GDPR_FILE_PATH_IOS = "Data/Raw/GDPR/ios/{0}/gdpr.html";

    /// The style of `GDPRHandleDelegate`: what the SDK calls back.
    struct GDPRHandleDelegate {
        std::function<void(bool withAdvertising)> onGdprAccepted;
        std::function<void()> onGdprError;
    };

    /// `appId`: `ServicesConfig.KVOLAppId`.
    explicit GDPRHandler(std::int32_t appId);
    ~GDPRHandler();
    GDPRHandler(const GDPRHandler&) = delete;
    GDPRHandler& operator=(const GDPRHandler&) = delete;

    /// A locale that is empty, blank or not a plain language tag (letters, digits, '-', '_';
    /// at most 16 characters) shows the "en" page: the locale becomes part of a file path.
    /// The callback runs once, after acceptance (at once in the development mode).
    void CheckGDPR(const std::string& locale, std::function<void()> callback);

    /// The development mode stands for the engine's editor: the agreement counts as accepted
    /// without being shown. Off unless switched on.
    static void SetEditorMode(bool editor);

private:
    void OnUserHasAcceptedGDPR(bool withAdvertising);
    void OnGDPRError();

    std::function<void()> callbackOnGDPRAccepted;
    std::int32_t appId;
    /// Answers of the SDK that arrive after the handler is gone find this expired.
    std::shared_ptr<GDPRHandler*> self;
};

}  // namespace Varko::KVOL
