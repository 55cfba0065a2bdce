/*
 * Shows the active location's build progress as a bar and places a marker at each reward
 * threshold. The location is looked up once in Awake; enabling subscribes to its updates and
 * rewards and draws the current state, and disabling drops both subscriptions. Updates animate the
 * count inherited from the ticker, and Render turns that count into the bar's width. The marker
 * map ties rewards to updates: a reward takes its marker out, and an update repaints the markers
 * when the map's size no longer matches the location's thresholds.
 */
#include "locations/build/BuildGiftBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/model/LocationAspect.h"
#include "locations/model/LocationManager.h"

namespace Varko::Locations {

BuildGiftBar::BuildGiftBar(const BuildGiftBar& other)
    : ViewTicker(other), baseWidth(other.baseWidth), barRectTransform(other.barRectTransform), markerTemplate(other.markerTemplate) {}

void BuildGiftBar::OnCloned(const Engine::CloneMap& map) {
    // The base class maps its own references first; the two below belong to this class.
    ViewTicker::OnCloned(map);
    barRectTransform = map.Map(barRectTransform);
    markerTemplate = map.Map(markerTemplate);
}

void BuildGiftBar::Awake() {
    IBuildScreenContext* context = InstalledBuildScreenContextOrNull();
    locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    // Read only here, so the bar stays with this location even if another becomes active later.
    // Without a manager the id is -1.
    locationId = locations != nullptr ? locations->ActiveLocation() : -1;
}

void BuildGiftBar::OnEnable() {
    if (locations == nullptr) return;
    // The handlers capture a raw this, so they must not outlive the bar; OnDisable removes them
    // under the same null check.
    updatedId = locations->LocationUpdated.Subscribe([this](std::int32_t id) { OnLocationUpdated(id); });
    rewardId = locations->LocationProgressRewardRecieved.Subscribe(
        [this](std::int32_t location, std::int32_t percents, const auto&) { OnProgressReward(location, percents); });
    if (LocationAspect* aspect = locations->GetLocationOrNull(locationId)) {
        SetCount(aspect->CurrentProgressPercents());
        PaintMarkers();
    }
}

void BuildGiftBar::OnDisable() {
    if (locations == nullptr) return;
    locations->LocationUpdated.Unsubscribe(updatedId);
    locations->LocationProgressRewardRecieved.Unsubscribe(rewardId);
}

void BuildGiftBar::PaintMarkers() {
    // The old markers go first, since clearing the map alone would leave their objects in the
    // scene.
    for (auto& [threshold, marker] : prizes) {
        if (Engine::GameObject* shown = marker.Get()) Engine::Object::Destroy(shown);
    }
    prizes.clear();
    LocationAspect* aspect = locations != nullptr ? locations->GetLocationOrNull(locationId) : nullptr;
    Engine::GameObject* original = markerTemplate.Get();
    if (aspect == nullptr || original == nullptr) return;
    const std::vector<std::int32_t> thresholds = aspect->ProgressPercents();
    const int count = static_cast<int>(thresholds.size());
    for (int i = count - 1; i >= 0; --i) {
        const std::int32_t threshold = thresholds[static_cast<std::size_t>(i)];
        Engine::GameObject* marker = Engine::Object::Instantiate(*original, original->Parent());
        marker->SetActive(true);
        // The threshold is a percentage of the full bar: with a base width of 400, a marker for 25
        // stands at 100.
        marker->GetTransform().localPosition.x = baseWidth * 0.01F * static_cast<float>(threshold);
        prizes[threshold] = Engine::Ref<Engine::GameObject>(marker);
        // The highest threshold gets Image3 and lower ones count down, stopping at 0. Five
        // thresholds give 3, 2, 1, 0, 0 from the highest to the lowest.
        const int image = std::max(0, 3 - (count - 1 - i));
        const std::string look = "Image" + std::to_string(image);
        if (Engine::GameObject* child = marker->Find(look)) child->SetActive(true);
        Engine::Log::InfoF("[BuildGiftBar] [PaintMarkers] {0}% {1}", threshold, look);
    }
}

void BuildGiftBar::OnLocationUpdated(std::int32_t id) {
    LocationAspect* aspect = id == locationId && locations != nullptr ? locations->GetLocationOrNull(id) : nullptr;
    if (aspect == nullptr) return;
    // Compared with the count the ticker is heading for, so an update that brings no new progress
    // does not restart the animation.
    if (NewCount() != aspect->CurrentProgressPercents()) {
        AnimateCount(aspect->CurrentProgressPercents(), -1);
        if (auto* anim = GetComponent<Engine::Animator>()) anim->SetTrigger("Anim");
    }
    if (prizes.size() != aspect->ProgressPercents().size()) PaintMarkers();
}

void BuildGiftBar::OnProgressReward(std::int32_t location, std::int32_t percents) {
    if (location != locationId) return;
    const auto found = prizes.find(percents);
    if (found == prizes.end()) return;
    // Copied before the erase, which invalidates the iterator. Once out of the map, the marker can
    // play its hide animation without a repaint destroying it midway.
    Engine::Ref<Engine::GameObject> marker = found->second;
    prizes.erase(found);
    if (Engine::GameObject* shown = marker.Get()) {
        if (auto* anim = shown->GetComponent<Engine::Animator>()) anim->SetTrigger("Hide");
    }
}

float BuildGiftBar::BarWidth() const {
    // The clamp keeps the bar within its frame: with a base width of 400, a count of 25 gives 100
    // and a count of 130 gives 400.
    const double share = std::clamp(currentCount / static_cast<double>(MAX_COUNT), 0.0, 1.0);
    return static_cast<float>(share * static_cast<double>(baseWidth));
}

void BuildGiftBar::Render() {
    Engine::GameObject* bar = barRectTransform.Get();
    auto* rect = bar != nullptr ? bar->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Only the width follows the count; the height is read back and kept.
    rect->SetSizeDelta({BarWidth(), rect->SizeDelta().y});
}

}  // namespace Varko::Locations
