#pragma once
// One place of a wheel's reward strip.

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}
namespace Varko::Util::UI {
class CounterView;
}

namespace Varko::VarkoWheel::View {

/// Shows one win ("Visibility", until `OnShowStop`) or adds a second one of the same type to it
/// ("Bubble" counting up to the total, until `OnBubbleStop`; the icon keeps the old amount until
/// `OnItemChange`). Shared by both wheels' strips.
class VarkoWheelRewardItemView final : public Engine::Component {
public:
    ENGINE_CLONEABLE(VarkoWheelRewardItemView)
    /// Registers the animation events.
    VarkoWheelRewardItemView();
    VarkoWheelRewardItemView(const VarkoWheelRewardItemView& other)
        : Component(other),
          itemOrBonusView(other.itemOrBonusView),
          animator(other.animator),
          changeEffect(other.changeEffect),
          counterView(other.counterView) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& ItemOrBonus() const { return itemOrBonus; }
    /// A different value repaints at once (unless frozen).
    void SetItemOrBonus(const BrisenKovald::Server::ItemOrBonus& value);
    [[nodiscard]] bool Glow() const;
    void SetGlow(bool on);
    [[nodiscard]] Engine::GameObject* IconTransformOrNull() const;
    void UpdateState();
    bool Show();
    bool Hide();
    Engine::Routine ShowAsync(BrisenKovald::Server::ItemOrBonus value);
    bool Bubble(const BrisenKovald::Server::ItemOrBonus& total);
    Engine::Routine BubbleAsync(BrisenKovald::Server::ItemOrBonus total);
    /// Forgets the shown win and hides the place.
    void Clear();

    // Animation events.
    void OnShowStop() { isAnimation = false; }
    void OnBubbleStop() { isAnimation = false; }
    void OnItemChange();
    void OnEffect();

    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> changeEffect;
    Engine::Ref<Util::UI::CounterView> counterView;

protected:
    void Update() override { UpdateState(); }

private:
    Engine::Routine WaitForAnimation();

    BrisenKovald::Server::ItemOrBonus itemOrBonus = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool invalidItemState = false;
    bool fixItemState = false;
    bool isAnimation = false;
};

}  // namespace Varko::VarkoWheel::View
