#pragma once
// The code-built bonus widgets: the HUD's coin-bonus and gold-bonus boosters and the bonus widget
// table.

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Bundles {
class TemplateContainer;
}

namespace Varko::Bonuses {

class BonusViewTemplates final {
public:
    BonusViewTemplates() = delete;

    static constexpr const char* WIDGET_TEMPLATE = "Assets/Varko/HUD/Bonuses/Templates/BonusWidget.prefab";

    /// "CoinsBooster": the coin-bonus widget (factor ×, countdown), its animator ("Enabled",
    /// "Effect") and its button, which opens the booster's information window.
    static void BuildCoinsBooster(Engine::GameObject& root);
    /// The information window the gold booster's "ButtonGoldBoosterInfo" opens.
    static constexpr const char* GOLD_BOOSTER_INFO = "Assets/Varko/HUD/Bonuses/GoldBooster/GoldBoosterInfo";
    /// The tag the tournament's score effects find the score booster by.
    static constexpr const char* SCORES_TAG = "Varko/UI/ScoresBonus";

    /// "GoldBooster" (tag `GoldBooster::TAG`): the gold-bar bonus widget and its animator
    /// ("Enabled", "Effect"), and a `BonusPopupActivator` button that opens `GOLD_BOOSTER_INFO`.
    static void BuildGoldBooster(Engine::GameObject& root);
    /// "ScoresBooster" (tag `SCORES_TAG`): the score bonus widget, its animator and its button,
    /// which opens the booster's information window.
    static void BuildScoresBooster(Engine::GameObject& root);
    /// Registers the bonus widget and the two booster information windows.
    static void RegisterTemplates();
    /// The bundle paths of the booster information windows.
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// A widget table with one row per bonus type name, each the code-built widget.
    [[nodiscard]] static std::shared_ptr<Framework::Bundles::TemplateContainer> WidgetTable();
};

}  // namespace Varko::Bonuses
