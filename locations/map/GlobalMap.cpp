/*
 * Runs the world map: an endless horizontal strip of towns that can be dragged, thrown, focused
 * and entered. One value, `dragVal`, holds the scroll position; drags, throws and focus tweens
 * change it, and `ReposElements` then moves the background, slices, towns and waves to match.
 * `Awake` indexes the towns by location id, and `OnLocationUpdate` redraws one town from the
 * location manager. `OnStart` resets the view, refreshes the towns and then either focuses a town
 * or plays the opening of a newly unlocked one. While `focusing` is set, drags and further focus
 * requests are refused.
 */
#include "locations/map/GlobalMap.h"

#include <algorithm>
#include <cmath>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/map/IMapContext.h"
#include "locations/map/MapObject.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

namespace {
constexpr float kZoomSeconds = 0.5F;
constexpr float kEnterFocusSeconds = 0.4F;
// Shorter than the zoom and the focus, so the field is requested while both are still moving.
constexpr float kEnterDelaySeconds = 0.2F;
constexpr float kOpeningFocusSeconds = 0.7F;
constexpr const char* kNoEnergy = "noEnergy";

// Includes the start node itself and goes depth first, a parent before its children.
void CollectTowns(Engine::GameObject& node, std::vector<Engine::Ref<MapObject>>& out) {
    for (MapObject* town : node.GetComponents<MapObject>()) out.emplace_back(town);
    for (Engine::GameObject* child : node.Children()) CollectTowns(*child, out);
}

// Leaves out the start node: `ReposElements` moves that one with the drag, while the nodes below
// it are wrapped one by one.
void CollectTransforms(Engine::GameObject& node, std::vector<Engine::Ref<Engine::GameObject>>& out) {
    for (Engine::GameObject* child : node.Children()) {
        out.emplace_back(child);
        CollectTransforms(*child, out);
    }
}
}  // namespace

// Copies just what the template sets. Town lists, subscriptions, tweens and the opening's hold
// belong to one running map, so a copy starts without them.
GlobalMap::GlobalMap(const GlobalMap& other)
    : StageBehaviour(other),
      openingEffectTemplate(other.openingEffectTemplate),
      townsSlice(other.townsSlice),
      mapBack(other.mapBack),
      mapObjectsContainer(other.mapObjectsContainer),
      waveSlice(other.waveSlice),
      scaleCurve(other.scaleCurve),
      mapContainer(other.mapContainer),
      touchBlocker(other.touchBlocker),
      noEnergyHintArrow(other.noEnergyHintArrow) {}

GlobalMap::~GlobalMap() = default;

// Each reference taken over by the copy constructor passes through the clone map here; a new
// reference member needs a line in both places. `scaleCurve` is no reference and needs none.
void GlobalMap::OnCloned(const Engine::CloneMap& map) {
    openingEffectTemplate = map.Map(openingEffectTemplate);
    townsSlice = map.Map(townsSlice);
    mapBack = map.Map(mapBack);
    mapObjectsContainer = map.Map(mapObjectsContainer);
    waveSlice = map.Map(waveSlice);
    mapContainer = map.Map(mapContainer);
    touchBlocker = map.Map(touchBlocker);
    noEnergyHintArrow = map.Map(noEnergyHintArrow);
}

void GlobalMap::Awake() {
    context = InstalledBuildScreenContextOrNull();
    mapContext = InstalledMapContextOrNull();
    if (Engine::Renderer* back = mapBack.Get()) {
        back->MaterialInstance();
        // At least 1, because the width is a divisor in `ReposElements` and in the `fmod` of
        // `FocusOn`.
        backWidth = std::max(back->BoundsSize().x, 1.0F);
    }
    // The scale for towns off the screen is the curve's first key, or 1 when the curve has no
    // keys.
    baseScale = scaleCurve.Length() > 0 ? scaleCurve.Keys().front().value : 1.0F;
    if (Engine::GameObject* container = mapObjectsContainer.Get()) CollectTowns(*container, mapObjects);
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    for (const Engine::Ref<MapObject>& ref : mapObjects) {
        MapObject& town = *ref.Get();
        const std::int32_t id = locations != nullptr ? locations->GetLocationID(town.locationName) : -1;
        // A town the manager does not know gets just the last flag, the one `OnLocationUpdate`
        // fills from `CanSeeLocation`. It stays out of the dictionary, so it takes no clicks,
        // refreshes or focus from here, but it still scrolls with the others.
        if (id < 0) {
            town.UpdateView(false, false, false, false, false, false, false, false, false, true);
        } else if (mapObjectsDict.count(id) != 0) {
            // The first town found keeps the id. The later one is logged and gets neither a click
            // subscription nor an entry in the dictionary.
            Engine::Log::ErrorF("DUPLICATE CITIES ID {0}", id);
        } else {
            mapObjectsDict[id] = ref;
            town.evOnClick.Subscribe([this](const std::string& name) { OnLocationClick(name); });
            town.SetLocationId(id, locations->GetLocationIcon(id));
        }
    }
    if (Engine::GameObject* slice = waveSlice.Get()) CollectTransforms(*slice, waves);
}

// Null for an unknown id as well as for a town whose object has gone, so callers need a single
// check.
MapObject* GlobalMap::TownOrNull(std::int32_t id) const {
    const auto found = mapObjectsDict.find(id);
    return found != mapObjectsDict.end() ? found->second.Get() : nullptr;
}

void GlobalMap::OnEnable() {
    StageBehaviour::OnEnable();
    // Without a context nothing is counted and `counted` stays false, so `OnDisable` has nothing
    // to take back.
    if (context == nullptr) return;
    if (Core::Counters* counters = context->CountersOrNull()) {
        counters->Increment(Core::CounterID::NumGlobalMap, 1);
        watchedCounters = counters;
        // `Update` pauses itself when idle, so a change in the number of open pop-ups has to wake
        // it; otherwise the towns would not be refreshed after the last pop-up closes.
        popUpsWatch = counters->evChanged.Subscribe([this](Core::CounterID counter) {
            if (counter == Core::CounterID::NumActivePopUps) ResumeUpdates();
        });
    }
    ResumeUpdates();  // the pop-ups may have changed while it was off
    counted = true;
    if (auto* screenTime = context->ScreenTimeOrNull()) screenTime->EnterMetric(Framework::GameTimeMetric::global_map);
}

void GlobalMap::OnDisable() {
    // The stored pointer is compared with the context's current counters before it is used, so the
    // unsubscribe goes to the object that gave out the subscription, and is skipped if the context
    // now has another one.
    if (watchedCounters != nullptr && context != nullptr && watchedCounters == context->CountersOrNull()) {
        watchedCounters->evChanged.Unsubscribe(popUpsWatch);
    }
    watchedCounters = nullptr;
    // `counted` pairs this with `OnEnable`: the counter and the screen time metric are undone just
    // when they were entered.
    if (context != nullptr && counted) {
        if (auto* screenTime = context->ScreenTimeOrNull()) screenTime->ExitMetric(Framework::GameTimeMetric::global_map);
        if (Core::Counters* counters = context->CountersOrNull()) counters->Decrement(Core::CounterID::NumGlobalMap, 1);
    }
    counted = false;
    StageBehaviour::OnDisable();
}

void GlobalMap::OnAddedToStage() {
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (locations == nullptr) return;
    // The handle is kept for `OnRemovedFromStage`, and `subscribed` records that it is valid.
    updatedId = locations->LocationUpdated.Subscribe([this](std::int32_t id) { OnLocationUpdate(id); });
    subscribed = true;
}

void GlobalMap::OnRemovedFromStage() {
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (subscribed && locations != nullptr) locations->LocationUpdated.Unsubscribe(updatedId);
    subscribed = false;
    // An opening still waiting for its turn releases what it holds.
    ReleaseOpening();
}

void GlobalMap::OnSuspend() { focusTween.reset(); }

void GlobalMap::SetBlocker(bool on) {
    if (Engine::GameObject* blocker = touchBlocker.Get()) blocker->SetActive(on);
}

// Repositioning ------------------------------------------------------------------------------------

void GlobalMap::Wrap(Engine::GameObject& object) const {
    // The test uses the world position but the correction goes to the local one. With a width of
    // 20, an object at world x = 11 moves back by 20 and reappears at -9 if its parents are
    // unscaled. One call shifts by one width at most, so an object further out needs several
    // calls.
    const float world = TransformSpace::WorldPosition(object).x;
    float& local = object.GetTransform().localPosition.x;
    if (world < -backWidth / 2) {
        local += backWidth;
    } else if (world > backWidth / 2) {
        local -= backWidth;
    }
}

void GlobalMap::ReposElements() {
    // The offset is counted in whole textures: a drag of a full `backWidth` gives -1, which on a
    // repeating texture looks the same as 0.
    if (Engine::Renderer* back = mapBack.Get()) back->MaterialInstance().SetTextureOffset("_MainTex", {-dragVal / backWidth, 0});
    if (Engine::GameObject* slice = townsSlice.Get()) slice->GetTransform().localPosition.x = dragVal;
    if (Engine::GameObject* slice = waveSlice.Get()) slice->GetTransform().localPosition.x = dragVal;
    const Engine::Camera* camera = Engine::Camera::Main();
    for (const Engine::Ref<MapObject>& ref : mapObjects) {
        MapObject* town = ref.Get();
        if (town == nullptr) continue;
        Wrap(town->GetGameObject());
        // Without a usable camera the towns are still wrapped but keep their last scale.
        if (camera == nullptr || camera->PixelWidth() <= 0) continue;
        const float width = static_cast<float>(camera->PixelWidth());
        const float x = camera->WorldToScreenPoint(TransformSpace::WorldPosition(town->GetGameObject())).x;
        // The curve runs over the screen from 0 at the left edge to 1 at the right. On a screen
        // 1000 pixels wide, a town at x = 250 is scaled by the curve's value at 0.25.
        town->SetScale(x < 0 || x > width ? baseScale : scaleCurve.Evaluate(x / width));
    }
    for (const Engine::Ref<Engine::GameObject>& wave : waves) {
        if (Engine::GameObject* shown = wave.Get()) Wrap(*shown);
    }
}

// Drag and throw -----------------------------------------------------------------------------------

float GlobalMap::PointerWorldX(float screenX) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera the screen coordinate stands in for the world one, so a drag then moves the
    // map one unit per pixel.
    return camera != nullptr ? camera->ScreenToWorldPoint({screenX, 0, 0}).x : screenX;
}

void GlobalMap::OnDragDelegate(const Engine::PointerEventData& data) {
    if (focusing) return;
    // The first event of a drag fixes the base, which may lie in the middle of a throw. `Update`
    // leaves the throw alone while `isdrag` is set.
    if (!isdrag) {
        isdrag = true;
        dragBase = dragVal;
    }
    // Computed from the whole way since the press rather than added up per event, so rounding
    // errors do not pile up during a long drag.
    dragVal = dragBase + (PointerWorldX(data.position.x) - PointerWorldX(data.pressPosition.x));
    dragWatcher.Tick(Engine::Time::DeltaTime(), dragVal);
    ReposElements();
}

void GlobalMap::OnEndDragDelegate(const Engine::PointerEventData& /*data*/) {
    if (focusing) return;
    isdrag = false;
    dragBase = dragVal;
    throwSpeed = dragWatcher.GetThrow();
    // The braking is proportional to the speed, so the duration is fixed: a throw above the limit
    // stops after about 1 s, a slower one after about 0.5 s. A fast throw at speed 12 loses 12 per
    // second and covers roughly 6 units.
    stopSpeed = std::abs(throwSpeed) > THROW_LIMIT ? std::abs(throwSpeed) : 2 * std::abs(throwSpeed);
    dragWatcher.Flush();
    ResumeUpdates();  // the throw runs from the next update
}

void GlobalMap::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (!focusing && !isdrag && throwSpeed != 0) {
        const float sign = throwSpeed > 0 ? 1.0F : -1.0F;
        throwSpeed -= sign * stopSpeed * dt;
        // A step that overshoots zero flips the sign, which ends the throw; without this check the
        // map would start to roll back. With speed 0.1, braking 12 and a frame of 0.016 s, the
        // result of -0.092 becomes 0.
        if ((throwSpeed > 0 ? 1.0F : -1.0F) != sign || throwSpeed == 0) {
            dragBase = dragVal;
            throwSpeed = 0;
        }
        dragVal += throwSpeed * dt;
        ReposElements();
    }
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    if (counters == nullptr) return;
    const std::int64_t popUps = counters->GetValue(Core::CounterID::NumActivePopUps);
    // The towns are redrawn when the count has changed to zero, so closing one of two pop-ups does
    // not refresh them yet.
    if (popUps != popupcounter) {
        popupcounter = popUps;
        if (popUps == 0) RefreshCities();
    }
    // No throw runs: until a drag ends or the open pop-ups change, the next updates do nothing.
    if (throwSpeed == 0 && watchedCounters == counters) PauseUpdates();
}

// Focus ---------------------------------------------------------------------------------------------

bool GlobalMap::FocusOn(std::int32_t id, float time, std::function<void()> onCompleteOrNull) {
    MapObject* town = TownOrNull(id);
    // Refused while another focus runs or when the id has no town. `onCompleteOrNull` is not
    // called then, so a caller that waits for it must check the result.
    if (focusing || town == nullptr) return false;
    throwSpeed = 0;
    // Brings the scroll value into the range from 0 up to, but not including, the width: with
    // width 20, -5 becomes 15. The last test catches a tiny negative value whose sum rounds up to
    // the width itself.
    dragVal = std::fmod(dragVal, backWidth);
    if (dragVal < 0) dragVal += backWidth;
    if (dragVal >= backWidth) dragVal = 0;
    dragBase = dragVal;
    // Towns go back to their base places and are wrapped again for the reduced scroll value. The
    // target must be read after that, because wrapping may have moved the town by a whole width.
    for (const Engine::Ref<MapObject>& ref : mapObjects) {
        if (MapObject* each = ref.Get()) each->MoveToBasePos();
    }
    ReposElements();
    const float target = -town->GetGameObject().GetTransform().localPosition.x;
    focusing = true;
    const Engine::Ref<GlobalMap> self(this);
    // `focusing` is cleared before `done` runs, so the callback can itself start a new focus
    // without being refused.
    const auto finish = [self, done = std::move(onCompleteOrNull)] {
        GlobalMap* map = self.Get();
        if (map == nullptr) return;
        map->focusing = false;
        map->focusTween.reset();
        if (done) done();
    };
    // With no duration the callback runs inside this call, before the caller sees the result.
    if (time <= 0) {
        SetDragVal(target);
        ReposElements();
        finish();
        return true;
    }
    auto tween = Engine::TweenManager::Default().Float(dragVal, target, time, [self](float value) {
        if (GlobalMap* map = self.Get()) {
            map->SetDragVal(value);
            map->ReposElements();
        }
    });
    tween->SetEase(Engine::Ease::OutQuart);
    // Ties the tween to the map's life; the callbacks check the reference as well.
    tween->SetTargetAlive([self] { return static_cast<bool>(self); });
    tween->OnComplete(finish);
    focusTween = tween;
    return true;
}

std::int32_t GlobalMap::FocusTarget() const {
    const LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (locations == nullptr) return -1;
    // An unfinished last location wins. Otherwise the first hit in the order broken, uncompleted,
    // rewarded is taken, negative meaning none: results of -1, 4 and 2 give 4. With no hit it is
    // the last location again.
    if (!locations->IsLastLocationCompleted()) return locations->LastLocation();
    for (const std::int32_t found :
         {locations->FindFirstBrokenLocation(), locations->FindFirstUncompletedLocation(), locations->FindFirstRewardedLocation()}) {
        if (found >= 0) return found;
    }
    return locations->LastLocation();
}

void GlobalMap::FocusSomewhwere() {
    SetBlocker(false);
    // A target of -1, returned without a location manager, has no town, so `FocusOn` refuses it
    // and the map stays where it is.
    FocusOn(FocusTarget(), 0, nullptr);
}

// Towns ---------------------------------------------------------------------------------------------

bool GlobalMap::CanUpgradeArrow(std::int32_t id) const {
    const LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    // Being drawn for a hint is not enough: the upgrade must still be possible when the town is
    // redrawn.
    return currentUpgradesForShow.count(id) != 0 && locations != nullptr && locations->CanUpgrade(id);
}

bool GlobalMap::CanSpeedupByAds(std::int32_t id) const {
    const LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    return speedupByAdsSignsForShow.count(id) != 0 && locations != nullptr && locations->CanSpeedupByAds(id);
}

void GlobalMap::RenewTownIconNotificationsFilter() {
    currentUpgradesForShow.clear();
    speedupByAdsSignsForShow.clear();
    const LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (locations == nullptr) return;
    std::vector<std::int32_t> upgrades;
    std::vector<std::int32_t> adverts;
    for (const auto& [id, town] : mapObjectsDict) {
        // Towns upgraded in this session, not yet built or with a waiting reward are no
        // candidates, so the upgrade arrows go to towns with nothing else to report.
        if (locations->CanUpgrade(id) && !locations->WasUpgradeThisSession(id) && locations->IsBuiltLocation(id) &&
            !locations->HasRewardForLocation(id)) {
            upgrades.push_back(id);
        }
        if (locations->CanSpeedupByAds(id)) adverts.push_back(id);
    }
    const auto draw = [](std::vector<std::int32_t>& candidates, std::set<std::int32_t>& chosen) {
        // Draws without repeats, since each pick leaves the candidates. With fewer candidates than
        // `HINT_TOWNS` all of them are chosen.
        while (chosen.size() < HINT_TOWNS && !candidates.empty()) {
            const auto r = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
            chosen.insert(candidates[r]);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(r));
        }
    };
    draw(upgrades, currentUpgradesForShow);
    draw(adverts, speedupByAdsSignsForShow);
}

void GlobalMap::OnLocationUpdate(std::int32_t id) {
    MapObject* town = TownOrNull(id);
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    // Updates that arrive while the map is off are dropped; `OnStart` refreshes all indexed towns
    // later.
    if (town == nullptr || locations == nullptr || !IsActiveAndEnabled()) return;
    Core::Counters* counters = context->CountersOrNull();
    // When a town with an arrow has just been upgraded with an upgrade window open, the hints are
    // drawn again. This town is no longer a candidate, so its arrow can pass to another one.
    if (counters != nullptr && counters->GetValue(Core::CounterID::NumLocationUpgradeWindows) > 0 && CanUpgradeArrow(id) &&
        locations->WasUpgradeThisSession(id)) {
        RenewTownIconNotificationsFilter();
    }
    bool canEnter = locations->CanEnterLocation(id);
    const bool isLast = locations->IsLastLocation(id);
    // Recognises a newly unlocked town: it is the last location, still has its start bonus, has a
    // predecessor on the map and its view was not last so far. It is drawn as not enterable for
    // now, and `OnStart` reads `haveJustUnlocked` to play its opening. `IsLast` has to be asked
    // before `UpdateView` passes on the new state.
    if (isLast && locations->LocationHasStartBonus(id) && TownOrNull(id - 1) != nullptr && !town->IsLast()) {
        haveJustUnlocked = id;
        canEnter = false;
    }
    FieldItemManager* items = context->FieldItemManagerOrNull();
    Features::IPlayerData* player = context->FeaturePlayerDataOrNull();
    const std::int64_t coins = player != nullptr ? player->GetConsumableItemCount(static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins)) : 0;
    town->UpdateView(isLast, canEnter, locations->IsDamagedLocation(id), locations->IsBuiltLocation(id),
                     locations->HasRewardForLocation(id), items != nullptr && items->HaveSomethingToBuildOrFix(id, coins),
                     CanUpgradeArrow(id), !locations->CanUpgrade(id), CanSpeedupByAds(id), locations->CanSeeLocation(id));
}

void GlobalMap::RefreshCities() {
    std::vector<std::int32_t> ids;
    // The ids are copied first, so the loop does not walk the dictionary while the updates run.
    for (const auto& [id, town] : mapObjectsDict) ids.push_back(id);
    for (const std::int32_t id : ids) OnLocationUpdate(id);
}

void GlobalMap::OnLocationClick(const std::string& locationName) {
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (locations == nullptr) return;
    const std::int32_t id = locations->GetLocationID(locationName);
    // A locked town shows a pop-up, an unfinished one is entered at once, and a finished one
    // offers its defence bonus pop-up, from which it can be entered. A finished town without a
    // bonus timer does not react.
    if (!locations->CanEnterLocation(id)) {
        if (mapContext != nullptr) mapContext->ShowLockedLocationPopup();
        return;
    }
    if (!locations->IsBuiltLocation(id)) {
        EnterLocation(id, nullptr);
        return;
    }
    const Client::GameTimer* timer = locations->LocationTimeToDefendedBonusOrNull(id);
    if (timer == nullptr || mapContext == nullptr) return;
    // The timer is set before the pop-up that waits on it is shown.
    if (Core::Timers* timers = mapContext->TimersOrNull()) timers->Set(Core::TimerId::LocationDefendedBonusAwait, *timer);
    const Engine::Ref<GlobalMap> self(this);
    mapContext->ShowDefendedLocationBonusAwaitPopup(id, [self, id] {
        if (GlobalMap* map = self.Get()) map->EnterLocation(id, nullptr);
    });
}

void GlobalMap::EnterLocation(std::int32_t id, std::function<void()> onEnter) {
    MapObject* town = TownOrNull(id);
    // Without a town nothing starts: the blocker stays as it was and `onEnter` is not called.
    if (town == nullptr) return;
    SetBlocker(true);
    // The container doubles in size, so the town's height doubles too, and moving the container by
    // -2 * y brings it back to the middle. A town at y = 3 ends up at 6 - 6 = 0.
    const float y = town->GetGameObject().GetTransform().localPosition.y;
    if (Engine::GameObject* container = mapContainer.Get()) {
        const Engine::Ref<Engine::GameObject> zoomed(container);
        auto move = Engine::Tween::LocalMoveY([zoomed] { return zoomed ? zoomed->GetTransform().localPosition : Engine::Vector3{}; },
                                              [zoomed](Engine::Vector3 value) {
                                                  if (Engine::GameObject* node = zoomed.Get()) node->GetTransform().localPosition = value;
                                              },
                                              -2 * y, kZoomSeconds);
        auto scale = Engine::Tween::Scale([zoomed] { return zoomed ? zoomed->GetTransform().localScale : Engine::Vector3{}; },
                                          [zoomed](Engine::Vector3 value) {
                                              if (Engine::GameObject* node = zoomed.Get()) node->GetTransform().localScale = value;
                                          },
                                          Engine::Vector3{2, 2, 2}, kZoomSeconds);
        move->SetEase(Engine::Ease::InCirc);
        scale->SetEase(Engine::Ease::InCirc);
        auto sequence = Engine::TweenManager::Default().CreateSequence();
        sequence->Append(move);
        // Joined rather than appended, so the move and the scale run together with the same
        // easing.
        sequence->Join(scale);
    }
    // The result is not needed: if the focus is refused, the zoom and the entry still go on.
    FocusOn(id, kEnterFocusSeconds, nullptr);
    const Engine::Ref<GlobalMap> self(this);
    IBuildScreenContext* installed = context;
    IMapContext* map = mapContext;
    // A tween used purely as a timer. Its end works with the contexts and the id, not with the
    // map, so the entry completes even if the map has gone by then.
    auto delay = Engine::TweenManager::Default().Float(0, 1, kEnterDelaySeconds, [](float) {});
    delay->OnComplete([installed, map, id, done = std::move(onEnter)] {
        LocationManager* locations = installed != nullptr ? installed->LocationManagerOrNull() : nullptr;
        if (locations != nullptr) {
            // The start bonus is taken before the location is activated and the field is opened.
            // `onEnter` comes last, once the navigation has been requested.
            if (locations->LocationHasStartBonus(id)) locations->LocationTakeBonus(id);
            locations->ActivateLocation(id);
        }
        if (map != nullptr) map->NavigateToField();
        if (done) done();
    });
}

// Opening -------------------------------------------------------------------------------------------

void GlobalMap::ReleaseOpening() {
    // Does nothing when no hold exists or it has been given back, so the several paths that end an
    // opening can all call it without lowering the counter twice.
    if (!openingHeld || !*openingHeld) return;
    *openingHeld = false;
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr) {
        counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
    }
    SetBlocker(false);
}

void GlobalMap::AnimateOpening() {
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (counters == nullptr || queue == nullptr) return;
    // An earlier opening still waiting gives up its hold: each opening holds exactly one.
    ReleaseOpening();
    counters->Increment(Core::CounterID::NumImportantAnimations, 1);
    SetBlocker(true);
    openingHeld = std::make_shared<bool>(true);
    // The queued steps share this flag with the map. Comparing it with `openingHeld` tells them
    // whether their opening is still the current one, so a late callback cannot release the hold
    // of a newer opening.
    const std::shared_ptr<bool> held = openingHeld;
    const std::int32_t id = haveJustUnlocked;
    const Engine::Ref<GlobalMap> self(this);
    // Waits in the queue for the condition on `NumNavigationTasks`, so the focus does not begin
    // while the navigation is busy.
    queue->Enqueue(0, Core::CounterQuery{Core::PopUpFactory::Below1(Core::CounterID::NumNavigationTasks)}, [self, id, held, counters] {
        GlobalMap* map = self.Get();
        if (map == nullptr) {
            // With the map gone nobody else can give back the hold, so the counter is lowered
            // directly, unless the flag says this has been done.
            if (*held) counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
            *held = false;
            return;
        }
        const Engine::Ref<GlobalMap> again(map);
        const bool accepted = map->FocusOn(id, kOpeningFocusSeconds, [again, id, held] {
            GlobalMap* focused = again.Get();
            MapObject* town = focused != nullptr ? focused->TownOrNull(id) : nullptr;
            // The town may vanish during the focus. The opening then ends here and frees the
            // blocker, provided it is still the current one.
            if (town == nullptr) {
                if (focused != nullptr && focused->openingHeld == held) focused->ReleaseOpening();
                return;
            }
            Engine::GameObject* effect = nullptr;
            // The effect is optional; the bubble animation and the entry follow without it too.
            if (Engine::GameObject* original = focused->openingEffectTemplate.Get()) {
                effect = Engine::Object::Instantiate(*original, &town->GetGameObject());
                effect->SetActive(true);
            }
            const Engine::Ref<Engine::GameObject> effectRef(effect);
            town->AnimateBubble([again, id, held, effectRef] {
                GlobalMap* opened = again.Get();
                if (opened == nullptr) return;
                // The hold lasts until the entry has requested the navigation, so the map stays
                // blocked from the first focus up to that point.
                opened->EnterLocation(id, [again, held] {
                    GlobalMap* entered = again.Get();
                    if (entered != nullptr && entered->openingHeld == held) entered->ReleaseOpening();
                });
                if (Engine::GameObject* shown = effectRef.Get()) Engine::Object::Destroy(shown);
                opened->haveJustUnlocked = NONE;
            });
        });
        // A refused focus never runs its callback, so the hold has to be released here or the map
        // would stay blocked.
        if (!accepted) {
            Engine::Log::WarningF("[GlobalMap] [AnimateOpening] focus on {0} refused", id);
            if (map->openingHeld == held) map->ReleaseOpening();
        }
    });
}

void GlobalMap::OnStart() {
    SetBlocker(false);
    // Cleared before `RefreshCities`, which may set it again through `OnLocationUpdate`; the
    // branch below depends on that fresh value.
    haveJustUnlocked = NONE;
    if (Engine::GameObject* container = mapContainer.Get()) {
        // Undoes the zoom and shift that `EnterLocation` leaves on the container.
        container->GetTransform().localPosition = {0, 0, 0};
        container->GetTransform().localScale = {1, 1, 1};
    }
    // Must come before the refresh, because the town views read the hint sets drawn here.
    RenewTownIconNotificationsFilter();
    RefreshCities();
    if (haveJustUnlocked < 0) {
        FocusSomewhwere();
        // The first start passes without an offer; later ones trigger it, unless an opening plays
        // instead.
        if (firstStart) {
            firstStart = false;
        } else if (mapContext != nullptr) {
            mapContext->TriggerOffer(Features::OfferTrigger::EnterMap);
        }
    } else {
        AnimateOpening();
    }
    if (Engine::GameObject* marker = noEnergyHintArrow.Get(); marker != nullptr && mapContext != nullptr) {
        Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
        // Without a hints service the arrow is hidden.
        mapContext->SetHintObjectShown(*marker, hints != nullptr && hints->CheckHintActive(kNoEnergy));
    }
}

}  // namespace Varko::Locations
