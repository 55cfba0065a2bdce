#pragma once
// The information window of a running bonus: title, text and the bonus's widget.

#include <string_view>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

class BonusAspectBase;
class BonusTemplateView;

/// Fills, after each change of its bonus, the title and the body with "ui.bonuses.<type>.title" and
/// "ui.bonuses.<type>" (type name in lower case), the factor, the percents and the duration (its
/// largest unit), and hands the bonus to its template view. Sits beside the window's view.
class BonusInfoPopup final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusInfoPopup)

    BonusInfoPopup() = default;
    BonusInfoPopup(const BonusInfoPopup& other);

    [[nodiscard]] BonusAspectBase* BonusAspect() const { return bonusAspect; }
    void SetBonusAspect(BonusAspectBase* aspect);
    void UpdateState();

    Engine::Ref<Framework::TextFormatEntity> bonusTitleFormat;
    Engine::Ref<Framework::TextFormatEntity> bonusTextFormat;
    Engine::Ref<BonusTemplateView> bonusTemplateView;
    Engine::Ref<Core::WindowBaseView> windowView;

    static constexpr std::string_view CONFIG_FIELD = "BonusInfoPopup";
    static constexpr std::string_view CONFIG_FIELD_EX = "BonusInfoPopupEx";
    static constexpr std::string_view COINS_BOOSTER_INFO = "HUD/Bonuses/CoinsBooster/CoinsBoosterInfo";
    static constexpr std::string_view SCORES_BOOSTER_INFO = "HUD/Bonuses/ScoresBooster/ScoresBoosterInfo";

    /// The configured `BonusInfoPopup` (from the shop's bonus view), bound and painted at once.
    static BonusInfoPopup* ShowBonusInfoPopup(Core::PopUpFactory& factory, BonusAspectBase* bonusAspect);
    /// The configured `BonusInfoPopupEx` (from a presentation), bound and painted at once.
    static BonusInfoPopup* ShowBonusInfoPopupEx(Core::PopUpFactory& factory, BonusAspectBase* bonusAspect);
    /// Queued (priority 0, no animation, no pop-ups): the coins booster's window.
    static void ShowCoinsBoosterInfo(Core::PopUpFactory& factory, BonusAspectBase* aspect);
    /// Queued the same way: the score booster's window (logged with the coins booster's tag).
    static void ShowScoresBoosterInfo(Core::PopUpFactory& factory, BonusAspectBase* aspect);
    /// Queued the same way when a template (registered path) is given: that window; else nothing.
    static void ShowBonusInfo(Core::PopUpFactory& factory, std::string_view popupTemplate);

    static void BuildTemplate(Engine::GameObject& root);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override { UpdateState(); }

private:
    static BonusInfoPopup* ShowConfigured(Core::PopUpFactory& factory, std::string_view tag, std::string_view field,
                                          BonusAspectBase* bonusAspect);
    static void QueueBundle(Core::PopUpFactory& factory, std::string_view tag, std::string_view path, BonusAspectBase* aspect);

    BonusAspectBase* bonusAspect = nullptr;
    bool invalidState = true;
};

}  // namespace Varko::Bonuses
