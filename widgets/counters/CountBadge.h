#pragma once
// A badge that shows how many things wait for the player: its object shown while there are any,
// its label with their number. The menu's event badge and the reward boxes' counter are ones.

#include <cstdint>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class TextLabel;
}

namespace Varko::Framework {

/// A derived badge counts in `OnUpdateState` and hands the count to `ShowCount`; the state is
/// redrawn whenever the badge is enabled. Main thread only.
class CountBadge : public Util::Components::StateComponent {
public:
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::TextLabel> counterText;

protected:
    CountBadge() = default;
    /// A copy starts without the derived badge's subscriptions.
    CountBadge(const CountBadge& other) : StateComponent(other), counter(other.counter), counterText(other.counterText) {}

    void OnEnable() override;
    /// `counter` is active for a count above zero; `counterText` shows the count.
    void ShowCount(std::int64_t count);
};

}  // namespace Varko::Framework
