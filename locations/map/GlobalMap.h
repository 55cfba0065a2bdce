#pragma once
// The world map, the game's home screen: an endless strip of towns, one per location.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "locations/map/DragWatcher.h"

namespace Engine {
class GameObject;
class Renderer;
class Tween;
struct PointerEventData;
}

namespace Varko::Core {
class Counters;
}

namespace Varko::Locations {

class IBuildScreenContext;
class IMapContext;
class MapObject;

/// Scrolls under drags and throws without end (the background repeats; a town or wave leaving one
/// half of the strip moves one strip width to the other), scales each town by its screen x,
/// draws each town's state, routes taps, centres the location that needs attention on every
/// start and plays the opening of a newly unlocked location, which ends by entering it.
/// The opening holds one `NumImportantAnimations` count and the touch blocker, released exactly
/// once even when its focus is refused or the screen goes first. Counted in `NumGlobalMap` while
/// enabled. Main thread only.
class GlobalMap final : public Framework::StageBehaviour {
public:
    ENGINE_CLONEABLE(GlobalMap)
    static constexpr std::int32_t NONE = -100;
    static constexpr float THROW_LIMIT = 2000.0F;
    static constexpr std::size_t HINT_TOWNS = 4;

    GlobalMap() = default;
    GlobalMap(const GlobalMap& other);
    GlobalMap& operator=(const GlobalMap&) = delete;
    ~GlobalMap() override;

    Engine::Ref<Engine::GameObject> openingEffectTemplate;
    Engine::Ref<Engine::GameObject> townsSlice;
    Engine::Ref<Engine::Renderer> mapBack;
    Engine::Ref<Engine::GameObject> mapObjectsContainer;
    Engine::Ref<Engine::GameObject> waveSlice;
    Engine::AnimationCurve scaleCurve;
    Engine::Ref<Engine::GameObject> mapContainer;
    Engine::Ref<Engine::GameObject> touchBlocker;
    /// The "noEnergy" hint marker; may be empty.
    Engine::Ref<Engine::GameObject> noEnergyHintArrow;

    /// False (nothing runs, the callback never) while another focus runs or without a town.
    bool FocusOn(std::int32_t id, float time, std::function<void()> onCompleteOrNull);
    void FocusSomewhwere();
    [[nodiscard]] std::int32_t FocusTarget() const;
    void EnterLocation(std::int32_t id, std::function<void()> onEnter);
    void AnimateOpening();
    void RefreshCities();
    void OnLocationUpdate(std::int32_t locationId);
    void OnLocationClick(const std::string& locationName);
    void RenewTownIconNotificationsFilter();
    [[nodiscard]] bool CanUpgradeArrow(std::int32_t id) const;
    [[nodiscard]] bool CanSpeedupByAds(std::int32_t id) const;
    void ReposElements();
    void OnDragDelegate(const Engine::PointerEventData& data);
    void OnEndDragDelegate(const Engine::PointerEventData& data);

    [[nodiscard]] float DragVal() const { return dragVal; }
    void SetDragVal(float value) { dragVal = dragBase = value; }
    [[nodiscard]] float BackWidth() const { return backWidth; }
    [[nodiscard]] float ThrowSpeed() const { return throwSpeed; }
    [[nodiscard]] float StopSpeed() const { return stopSpeed; }
    [[nodiscard]] bool Focusing() const { return focusing; }
    [[nodiscard]] std::int32_t HaveJustUnlocked() const { return haveJustUnlocked; }
    [[nodiscard]] MapObject* TownOrNull(std::int32_t id) const;
    [[nodiscard]] const std::set<std::int32_t>& UpgradeTowns() const { return currentUpgradesForShow; }
    [[nodiscard]] DragWatcher& Watcher() { return dragWatcher; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    void Wrap(Engine::GameObject& object) const;
    void SetBlocker(bool on);
    void ReleaseOpening();
    [[nodiscard]] float PointerWorldX(float screenX) const;

    IBuildScreenContext* context = nullptr;
    IMapContext* mapContext = nullptr;
    std::map<std::int32_t, Engine::Ref<MapObject>> mapObjectsDict;
    std::vector<Engine::Ref<MapObject>> mapObjects;
    std::vector<Engine::Ref<Engine::GameObject>> waves;
    std::set<std::int32_t> currentUpgradesForShow;
    std::set<std::int32_t> speedupByAdsSignsForShow;
    std::shared_ptr<Engine::Tween> focusTween;
    DragWatcher dragWatcher;
    Engine::SubscriptionId updatedId = 0;
    // While enabled: the counters whose open pop-ups' changes wake the map resting between throws.
    Core::Counters* watchedCounters = nullptr;
    Engine::SubscriptionId popUpsWatch = 0;
    std::int64_t popupcounter = 0;
    float backWidth = 1.0F;
    float dragVal = 0;
    float dragBase = 0;
    float throwSpeed = 0;
    float stopSpeed = 0;
    float baseScale = 1.0F;
    std::int32_t haveJustUnlocked = NONE;
    bool isdrag = false;
    bool focusing = false;
    bool firstStart = true;
    bool subscribed = false;
    bool counted = false;
    /// The opening's count and blocker are held (released once).
    std::shared_ptr<bool> openingHeld;
};

}  // namespace Varko::Locations
