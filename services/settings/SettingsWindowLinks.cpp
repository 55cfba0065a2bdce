/*
 * Keeps one links object, created with empty members on first use, so settings windows share
 * whatever was set through Current.
 */
#include "services/settings/SettingsWindowLinks.h"

#include "engine/Application.h"

namespace Varko::Settings {

SettingsWindowLinks& SettingsWindowLinks::Current() {
    static SettingsWindowLinks links;
    return links;
}

void SettingsWindowLinks::OpenUrl(const std::string& url) {
    if (!url.empty()) Engine::Application::OpenWebURL(url);
}

}  // namespace Varko::Settings
