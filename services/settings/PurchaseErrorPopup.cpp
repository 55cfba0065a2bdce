/*
 * Closing destroys the window, while the support button opens the environment's support address,
 * when an environment exists, and leaves the window showing.
 */
#include "services/settings/PurchaseErrorPopup.h"

#include "services/environment/MobileEnvironmentApi.h"
#include "services/settings/SettingsWindowLinks.h"

namespace Varko::Settings {

void PurchaseErrorPopup::OnCloseButtonClick() { HideAndDestroy(); }

void PurchaseErrorPopup::OnSupportButtonClick() {
    const auto& links = SettingsWindowLinks::Current();
    if (const auto* env = links.environment ? links.environment() : nullptr) SettingsWindowLinks::OpenUrl(env->SupportUrl);
}

}  // namespace Varko::Settings
