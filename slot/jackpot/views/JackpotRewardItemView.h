#pragma once
// One slot of the jackpot's reward tray.

#include <cstdint>
#include <optional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class ParticleSystem;
class RichTextLabel;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Jackpot {

/// A reward of the tray: shown with its show animation, charged when the same kind is won again
/// (an item's count counts up to the sum, a bonus's badge counts its wins). Repainting is held back
/// while a count tween runs. Animator: bool "Visibility", triggers "Bubble" and "Charge", state
/// "hide"; its animations call `OnShowStop`, `OnBubbleStop` and `OnEffect`.
class JackpotRewardItemView final : public Framework::GameBehaviour {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;

    ENGINE_CLONEABLE(JackpotRewardItemView)

    JackpotRewardItemView();
    JackpotRewardItemView(const JackpotRewardItemView& other);

    [[nodiscard]] const std::optional<ItemOrBonus>& Reward() const { return itemOrBonus; }
    /// A different value marks the slot for repainting.
    void SetReward(std::optional<ItemOrBonus> value);
    [[nodiscard]] std::int32_t BonusAmount() const { return bonusAmount; }
    void SetBonusAmount(std::int32_t value);
    [[nodiscard]] Framework::Inventory::ItemOrBonusView* View() const;

    void UpdateItemState();
    bool Show();
    bool Hide();
    bool HideAnim();
    bool Bubble(const ItemOrBonus& unit);
    bool Charge(const ItemOrBonus& iob, float duration);
    Engine::Routine ShowAsync(ItemOrBonus iob, float duration);
    Engine::Routine BubbleAsync(ItemOrBonus unit);
    Engine::Routine ChargingAsync(ItemOrBonus unit, float duration);

    // Animation events.
    void OnShowStop();
    void OnBubbleStop();
    void OnEffect();
    /// Ends a count tween.
    void OnItemChange();

    Engine::Ref<Framework::Inventory::ItemOrBonusView> view;
    Engine::Ref<Engine::RichTextLabel> itemBonusCount;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> changeEffect;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override;

private:
    /// Counts the shown number from `from` to `to` over `duration` seconds, frame by frame.
    void TweenCount(std::int64_t from, std::int64_t to, float duration);
    void StepCount();

    std::int64_t countFrom = 0;
    std::int64_t countTo = 0;
    float countDuration = 0;
    float countElapsed = 0;
    bool counting = false;

    std::optional<ItemOrBonus> itemOrBonus;
    bool invalidItemState = false;
    bool fixItemState = false;
    bool isBubbleAnimation = false;
    bool isShowAnimation = false;
    std::int32_t bonusAmount = 1;
};

}  // namespace Varko::Jackpot
