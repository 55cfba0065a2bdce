/*
 * Builds one button per available locale from a template and switches the game to the chosen one.
 * Start fills the list, and each button's listener leads to OnLanguageChoose, which changes the
 * language if needed and closes the popup.
 */
#include "services/settings/LanguageChosePopup.h"

#include <set>

#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/settings/SettingsWindowLinks.h"

namespace Varko::Settings {

void LanguageChosePopup::Start() {
    WindowBaseView::Start();
    auto* localization = SettingsWindowLinks::Current().localization;
    if (!localization || !LanguageBtnTemplate) return;
    const auto& current = localization->Locale();
    std::set<std::string> listed;
    for (const auto& mapping : localization->LanguageMappings()) {
        const auto& locale = mapping.Locale();
        // Several system languages can map to one locale; the first gets the button and later ones
        // are skipped, as are mappings without a locale.
        if (!locale || !listed.insert(locale->id).second) continue;
        auto* copy = Engine::Object::Instantiate(*LanguageBtnTemplate, LanguageBtnTemplate->Parent());
        if (!copy) continue;
        copy->SetActive(true);
        for (auto* child : copy->Children()) {
            if (auto* label = child->GetComponent<Framework::TextFormatEntity>()) {
                label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", locale->NameTextId()));
            }
            // A child with an image acts as the selection mark, visible just on the current
            // locale's button.
            if (child->GetComponent<Engine::Image>()) child->SetActive(current && current->id == locale->id);
        }
        if (auto* button = copy->GetComponent<Engine::Button>()) {
            Engine::Ref<LanguageChosePopup> self(this);
            const auto language = mapping.Language();
            // The listener runs long after this loop, so it holds its own copy of the id.
            const std::string id = locale->id;
            button->OnClick().AddListener([self, language, id] {
                if (self) self->OnLanguageChoose(language, id);
            });
        }
    }
}

void LanguageChosePopup::OnLanguageChoose(Framework::Localization::SystemLanguage language, const std::string& localeId) {
    // Ignores further taps once the popup is closing.
    if (Hiding()) return;
    auto& links = SettingsWindowLinks::Current();
    auto* localization = links.localization;
    const auto& current = localization ? localization->Locale() : nullptr;
    // Choosing the current locale only closes the popup, without a restart.
    if (localization && (!current || current->id != localeId)) {
        localization->UseLanguage(language);
        // The language is set first, so the restart begins with the new one.
        if (links.restartForLanguageSwitch) links.restartForLanguageSwitch();
    }
    HideAndDestroy();
}

}  // namespace Varko::Settings
