#pragma once
// One page dot of the prize wheel's rules window.

#include <cstdint>
#include <functional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Image;
class Toggle;
}

namespace Varko::VarkoWheel::View {

/// The roulette being played shows `current`, those still ahead `active`, those passed
/// `inactive`; switching it on asks the window for its page.
class RouletteRulesToggle final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RouletteRulesToggle)
    RouletteRulesToggle() = default;
    RouletteRulesToggle(const RouletteRulesToggle& other)
        : GameBehaviour(other),
          image(other.image),
          inactive(other.inactive),
          current(other.current),
          active(other.active),
          animator(other.animator),
          toggle(other.toggle) {}
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateState(std::int32_t position, std::int32_t currentIndex, std::function<void(std::int32_t)> onChange);
    /// Bound to the toggle's change.
    void OnToggleChanged(bool on);
    void SetOn();
    [[nodiscard]] std::int32_t Index() const { return index; }

    Engine::Ref<Engine::Image> image;
    Engine::SpritePtr inactive;
    Engine::SpritePtr current;
    Engine::SpritePtr active;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Toggle> toggle;

protected:
    /// The toggle's change reaches `OnToggleChanged` while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId changeId = 0;
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onToggle;
};

}  // namespace Varko::VarkoWheel::View
