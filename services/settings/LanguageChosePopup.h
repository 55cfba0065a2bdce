#pragma once
// The language chooser: one button per locale; choosing another locale restarts the game.

#include <string>

#include "assets/localization/SystemLanguage.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Settings {

/// Lists each locale once (the first mapping of a locale id wins), with the mark on the current
/// one. Choosing the current locale only closes the window.
class LanguageChosePopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(LanguageChosePopup)
    void OnCloned(const Engine::CloneMap& map) override {
        WindowBaseView::OnCloned(map);
        LanguageBtnTemplate = map.Map(LanguageBtnTemplate);
    }

    Engine::Ref<Engine::GameObject> LanguageBtnTemplate;

    void OnLanguageChoose(Framework::Localization::SystemLanguage language, const std::string& localeId);

protected:
    void Start() override;
};

}  // namespace Varko::Settings
