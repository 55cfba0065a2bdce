#pragma once
// The personal event's progress bar: the symbol collected, the scores towards the level's total,
// the level's prize and the time bonus's extra prize.

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class Animator;
class RectTransform;
class RichTextLabel;
}
namespace Varko::Features {
class IPersonalEvents;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Bandit {

class BanditSlotView;

/// Shows min(count, total) "/" total and a fill of `barWid` × min(count, total) / total; a total
/// of 0 draws an empty fill and "0/0". A count above the total logs one error per bar. While a
/// level change is animated (`UpdateViewAnimated`, until the prize has flown into the bar) counts
/// set meanwhile are ignored; the routine's score is shown at its end. Animator parameters:
/// bools "ExtraBonus" and "Hide", triggers "NewBonus" and "AddSome".
class BonusBar final : public ViewTicker {
public:
    ENGINE_CLONEABLE(BonusBar)

    /// The slot screen's bar carries it; the prize windows find the bar by it.
    static constexpr const char* TAG = "Varko/UI/EventBar";
    /// The bar on screen (the object tagged `TAG` carrying one), or null.
    [[nodiscard]] static BonusBar* OnScreenOrNull();

    BonusBar();
    BonusBar(const BonusBar& other);

    /// Repaints for a level.
    void UpdateView(BrisenKovald::Enums::BanditSlot collectingType, const BrisenKovald::Server::ItemUnit& nextBonus,
                    std::int64_t total);
    /// Animates the move to the next level; ends once the prize has flown into the bar (the
    /// "NewBonus" animation calls `BonusFlyToBar`).
    Engine::Routine UpdateViewAnimated(BrisenKovald::Enums::BanditSlot collectingType,
                                       BrisenKovald::Server::ItemUnit nextBonus, std::int64_t total,
                                       std::int64_t newScore);
    void SetCount(std::int64_t count) override;
    /// Fires "AddSome" when the new target is above the current one.
    void AnimateCount(std::int64_t count, float animTime) override;
    /// Hides both prize views.
    void HideBonus();

    // Bound in the template: the info button and the bar's animation events.
    void OnInfoClick();
    void BonusFlyToBar();
    void AnimateExtraBonus();
    void RecieveFullBonus();

    [[nodiscard]] BrisenKovald::Enums::BanditSlot CollectingType() const { return collectingType; }
    [[nodiscard]] std::int64_t TotalCount() const { return totalCount; }
    [[nodiscard]] bool Animated() const { return animated; }
    /// An extra prize was drawn at the last icon reset.
    [[nodiscard]] bool ExtraBonusPainted() const { return extraBonusPainted; }

    Engine::Ref<Engine::RichTextLabel> textField;
    Engine::Ref<Engine::RectTransform> bar;
    Engine::Ref<BanditSlotView> collectImage;
    /// The bar's flying prize group.
    Engine::Ref<Engine::GameObject> bonusTransform;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> nextBonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> extraBonusView;
    Engine::Ref<ViewTicker> extraBonusViewTicker;
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Render() override;

private:
    void ResetIcons(BrisenKovald::Enums::BanditSlot type, const BrisenKovald::Server::ItemUnit& next);
    void LogOverTotal(const char* message, std::int64_t count);

    std::int64_t totalCount = 0;
    float barWid = 0;
    BrisenKovald::Enums::BanditSlot collectingType = BrisenKovald::Enums::BanditSlot::Attack;
    bool animated = false;
    std::int64_t animatedScore = 0;
    bool errOnce = false;
    bool extraBonusPainted = false;
};

}  // namespace Varko::Bandit
