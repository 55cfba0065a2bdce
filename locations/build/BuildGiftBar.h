#pragma once
// The location's build progress with a marker at each threshold whose chest is still to come.

#include <cstdint>
#include <map>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Locations {

class LocationManager;

/// Counts in percent (`MAX_COUNT` is a full bar); the bar's width is the clamped share of
/// `baseWidth`. Follows the active location's updates and progress rewards while enabled and does
/// nothing while the location's item is missing. Main thread only.
class BuildGiftBar final : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(BuildGiftBar)
    static constexpr std::int32_t MAX_COUNT = 100;

    BuildGiftBar() = default;
    BuildGiftBar(const BuildGiftBar& other);

    float baseWidth = 1.0F;
    Engine::Ref<Engine::GameObject> barRectTransform;
    Engine::Ref<Engine::GameObject> markerTemplate;

    [[nodiscard]] const std::map<std::int32_t, Engine::Ref<Engine::GameObject>>& Prizes() const { return prizes; }
    [[nodiscard]] float BarWidth() const;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;

private:
    void PaintMarkers();
    void OnLocationUpdated(std::int32_t id);
    void OnProgressReward(std::int32_t location, std::int32_t percents);

    std::map<std::int32_t, Engine::Ref<Engine::GameObject>> prizes;
    LocationManager* locations = nullptr;
    Engine::SubscriptionId updatedId = 0;
    Engine::SubscriptionId rewardId = 0;
    std::int32_t locationId = -1;
};

}  // namespace Varko::Locations
