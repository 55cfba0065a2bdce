#pragma once
// One running shop bonus in the shop window, sliding in and out.

#include "core/features/IBonusHolder.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"
#include "widgets/KeyedEvent.h"

#include <optional>

namespace Engine {
class Animator;
}
namespace Varko::Framework::Inventory {
class BonusView;
}

namespace Varko::Shop::View {

/// `Show`/`Hide` set the animator bool "Visibility" and mark an animation as running; the
/// animation's end calls `OnAnimationStop`, which raises `DoneEvent` once the view is hidden.
class ShopBonusView final : public Framework::GameBehaviour {
public:
    /// Registers the animation event its animations call by name.
    ShopBonusView();
    ShopBonusView(const ShopBonusView& other) : GameBehaviour(other), animator(other.animator), bonusView(other.bonusView) {}
    ENGINE_CLONEABLE(ShopBonusView)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The bonus type of its bonus view; 0 without one.
    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const;
    [[nodiscard]] const std::optional<Features::BonusInfo>& Bonus() const { return bonus; }
    void SetBonus(std::optional<Features::BonusInfo> value);
    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    bool Show();
    bool Hide();
    void OnAnimationStop();
    [[nodiscard]] bool IsShowAnimation() const { return isShowAnimation; }
    Engine::Routine WaitAnimationAsync();
    /// The view's button: opens the information window of the running bonus it shows.
    void ShowBonusInfoPopup();

    Framework::KeyedEvent<ShopBonusView&> DoneEvent;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::BonusView> bonusView;

private:
    bool isShowAnimation = false;
    std::optional<Features::BonusInfo> bonus;
};

}  // namespace Varko::Shop::View
