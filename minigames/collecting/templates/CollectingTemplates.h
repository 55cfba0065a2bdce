#pragma once
// The code-built templates of the collect minigame: its screen and its offer pop-up, which the
// collect configuration asset names.

namespace Engine {
class GameObject;
}

namespace Varko::Collecting::Templates {

struct CollectingTemplates final {
    CollectingTemplates() = delete;

    static constexpr const char* ScreenPath = "Assets/Varko/Collecting/Templates/CollectingMinigame";
    static constexpr const char* OfferPopupPath = "Assets/Varko/Collecting/Templates/CollectingOfferPopup";
    /// Labels of the offer's ladder.
    static constexpr int LadderSteps = 3;

    /// Registers (or replaces) both templates at their paths.
    static void RegisterAll();
    /// The screen with its touch dispatcher and every view; the boxes' touches, the OK buttons
    /// and the restart buttons bound to the screen.
    static void BuildScreen(Engine::GameObject& root);
    /// The window with the total, the ladder's labels and progress, and the buttons
    /// "ButtonWatch", "ButtonBuy" (with its price) and "ButtonComplete".
    static void BuildOfferPopup(Engine::GameObject& root);
    /// The JSON of the configuration asset naming both templates.
    [[nodiscard]] static const char* ConfigJson();
};

}  // namespace Varko::Collecting::Templates
