#pragma once
// One chip kind's free chips during a round, and its bet button.

#include <cstdint>
#include <functional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Shuffle::View {

/// The button is pressable exactly while the round is active and a free chip is left.
class ChipWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChipWidget)
    ChipWidget() = default;
    /// A copy has no bet callback.
    ChipWidget(const ChipWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void Toggle(bool roundActive);
    /// Shows `count` at once.
    void SetCount(std::int32_t count);
    /// The free count changes by `delta`; the counter animates over the duration (negative: its
    /// default).
    void ApplyDelta(std::int32_t delta, float durationInSec = -1);
    void SetBetCallback(std::function<void()> callback) { doBet = std::move(callback); }
    /// The press.
    void DoBet();
    void PlayBubbleFX();
    void ToggleHighlight(bool highlighted);

    [[nodiscard]] std::int32_t Count() const { return currentChipsCount; }
    [[nodiscard]] bool Pressable() const;

    Engine::Ref<Util::Components::TweenCounter> counter;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;
    std::string animatorHighlightNormalParameter = "HighlightedNormal";
    std::string animatorTriggerBubble = "Bubble";

private:
    void UpdateState();

    std::function<void()> doBet;
    bool isRoundActive = false;
    std::int32_t currentChipsCount = 0;
};

}  // namespace Varko::Shuffle::View
