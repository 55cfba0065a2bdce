/*
 * Turns the publisher SDK's later answer about the agreement page into a single run of a stored
 * callback. `CheckGDPR` settles the locale, stores the callback and sets the delegate, then either
 * accepts at once or asks the SDK to show a page. The delegate holds only a weak reference to
 * `self`, so an answer reaches the handler only while it exists. Acceptance is passed back to the
 * SDK before the callback runs; an error quits the application.
 */
#include "services/publisher/GDPRHandler.h"

#include <algorithm>
#include <cctype>

#include "popups/context/GameLinks.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/publisher/Kvol.h"

namespace Varko::KVOL {

namespace {

bool g_editor = false;

constexpr std::size_t kMaxLocaleLength = 16;

// The lambda takes `unsigned char` because `std::isalnum` is undefined for negative values, which
// a byte of a non-ASCII character may have as plain `char`. Dots and slashes fail the test, so
// "../x" cannot change the folder of the page.
bool IsPlainLocale(const std::string& locale) {
    if (locale.empty() || locale.size() > kMaxLocaleLength) return false;
    return std::all_of(locale.begin(), locale.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

}  // namespace

void GDPRHandler::SetEditorMode(bool editor) { g_editor = editor; }

GDPRHandler::GDPRHandler(std::int32_t appId) : appId(appId), self(std::make_shared<GDPRHandler*>(this)) {}

GDPRHandler::~GDPRHandler() = default;

void GDPRHandler::CheckGDPR(const std::string& requested, std::function<void()> callback) {
    Engine::Log::Info("[GDPRHandler][CheckGDPR] locale: " + requested);
    std::string locale = requested;
    if (!IsPlainLocale(locale)) {
        // Names the locale without echoing more than a bounded part of it.
        Engine::Log::Error("[GDPRHandler][CheckGDPR] Unexpected locale: '" + locale.substr(0, 64) + "'");
        locale = defaultGDPRLocale;
    }
    // Stored before the delegate is set, so that an answer arriving at once already finds it.
    callbackOnGDPRAccepted = std::move(callback);

    auto& sdk = Platform::Publisher::Kvol::Instance();
    std::weak_ptr<GDPRHandler*> alive = self;
    sdk.GdprSetDelegate(Platform::Publisher::GdprDelegate{
        [alive](bool withAdvertising) {
            if (auto owner = alive.lock()) (*owner)->OnUserHasAcceptedGDPR(withAdvertising);
        },
        [alive] {
            if (auto owner = alive.lock()) (*owner)->OnGDPRError();
        }});
    sdk.GdprSetOnlyForEU(false);

    if (g_editor) {
        OnUserHasAcceptedGDPR(true);
        return;
    }
    const std::string appIdText = std::to_string(appId);
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
            // The locale "de" gives "GDPR/android/de/gdpr.html".
            sdk.GdprShowAgreementFromFile(appIdText, Engine::Format(GDPR_FILE_PATH_ANDROID, locale));
            break;
        case Engine::RuntimePlatform::IPhonePlayer:
            sdk.GdprShowAgreementFromFile(appIdText, Engine::Format(GDPR_FILE_PATH_IOS, locale));
            break;
        default: break;
    }
}

void GDPRHandler::OnUserHasAcceptedGDPR(bool withAdvertising) {
    Engine::Log::Info("[GDPRHandler][OnUserHasAcceptedGDPR]");
    Platform::Publisher::Kvol::Instance().GdprUserAccepted(withAdvertising, true, std::to_string(appId));
    // Once: a repeated answer of the SDK does not run the start-up's continuation twice.
    std::function<void()> callback = std::move(callbackOnGDPRAccepted);
    // A moved-from `std::function` has an unspecified state, so it is emptied explicitly. This
    // happens before the call: a callback that starts a new `CheckGDPR` keeps the one it stores.
    callbackOnGDPRAccepted = nullptr;
    if (callback) callback();
}

void GDPRHandler::OnGDPRError() {
    Engine::Log::Error("[GDPRHandler][OnGDPRError]");
    Core::GameLinks::Quit();
}

}  // namespace Varko::KVOL
