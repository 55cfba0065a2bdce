#pragma once
// One chip kind's stock against its capacity, drawn as a pile that fills up.

#include <cstdint>
#include <string>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Shuffle::View {

class ShuffleExtraChipsPile;

/// The drawn fill follows the animated counter (`VisualProgress`); below `highlightExtraChips`
/// of a full stock the missing chips are highlighted (in the lobby).
class ShuffleChipStockpileWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleChipStockpileWidget)
    ShuffleChipStockpileWidget() = default;
    ShuffleChipStockpileWidget(const ShuffleChipStockpileWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] Engine::GameObject* TopChip() const { return topChip.Get(); }
    void UpdateCount(std::int32_t newCount, std::int32_t newMaxCount);
    void ToggleActive(bool isActive);
    void ToggleHighlight(bool highlightEnabled) { canHighlightExtraChips = highlightEnabled; }
    void ApplyDelta(std::int32_t delta, bool skipAnimation, float overridenDuration = -1);
    void UpdateView();
    [[nodiscard]] float Progress() const;
    [[nodiscard]] float VisualProgress() const;
    [[nodiscard]] const std::string& CurrentAnimation() const { return currentAnimation; }
    [[nodiscard]] bool Highlighted() const { return highlighted; }

    Engine::Ref<Engine::GameObject> topChip;
    Util::SerializableEvent<float> updateProgressNormal{"updateProgressNormal"};
    /// The extra pile that follows the same progress, when set (a template's listeners reach the
    /// template's own objects in every copy, a reference is pointed into the copy).
    Engine::Ref<ShuffleExtraChipsPile> extraChipsPile;
    float fillEffectDurationInSec = 0.2F;
    float highlightExtraChips = 0.5F;
    float progressVisualCoef = 0.9F;
    Util::SerializableEvent<bool> showNormalChips{"showNormalChips"};
    Util::SerializableEvent<bool> showExtraChips{"showExtraChips"};
    Engine::Ref<Util::Components::TweenCounter> counter;
    Engine::Ref<Util::Components::TweenCounter> counterTotal;
    Engine::Ref<Engine::Animator> animator;
    std::string idleAnimation = "Idle";
    std::string needFillUpAnimation = "NeedFillUp";
    std::string disabledAnimation = "Disabled";

    // Set directly by the screen before a redraw.
    std::int32_t count = 0;
    std::int32_t maxCount = 0;
    bool canHighlightExtraChips = false;
    bool active = true;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { enabledNow = false; }
    void Update() override;

private:
    void RaiseProgress(float progress);
    void Draw(float progress);

    std::string currentAnimation;
    bool started = false;
    bool enabledNow = false;
    bool highlighted = false;
    float currentProgress = 0;
};

}  // namespace Varko::Shuffle::View
