/*
 * Shows the player's shields as a row of icons, lit from the left up to the number owned.
 * RepaintShieldsAmount settles how many icons exist and where they stand; RefreshShields only
 * switches them on or off and records the lit number in paintedShields. Sync feeds it the player's
 * value under the bar-sync rule, OnAnimateCounter a relative change. The row has to have its right
 * length before it is lit, so OnEnable and OnShieldChanged adjust the amount before they call
 * Sync.
 */
#include "hud/bars/ShieldsBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "hud/HudViewContext.h"
#include "progression/player/PlayerData.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Hud {

// The measured width, the lit number and the subscription id are not copied; the clone's own Awake
// and OnEnable set them up again.
ShieldsBar::ShieldsBar(const ShieldsBar& other)
    : Framework::GameBehaviour(other), Effects::IShieldIcons(other), backs(other.backs), shields(other.shields), shieldContainer(other.shieldContainer) {}

void ShieldsBar::OnCloned(const Engine::CloneMap& map) {
    for (auto& back : backs) back = map.Map(back);
    for (auto& shield : shields) shield = map.Map(shield);
    shieldContainer = map.Map(shieldContainer);
}

void ShieldsBar::Awake() {
    // Empty references have to go first, because the width below dereferences the first and last
    // icon without a check.
    std::erase_if(shields, [](const Engine::Ref<Engine::GameObject>& icon) { return icon.Get() == nullptr; });
    if (shields.size() >= 2) {
        // The width comes from the icons as the scene placed them, so it must be read before
        // RepaintShieldsAmount adds, removes or moves one. Icons at x -60 and 60 give 120; with
        // fewer than two it stays 0.
        size = shields.back().Get()->GetTransform().localPosition.x - shields.front().Get()->GetTransform().localPosition.x;
    }
    if (IHudViewContext* context = HudContextOrNull()) playerData = context->PlayerOrNull();
    bars.SetEffects(Framework::Widgets::EffectSystemOrNull());
}

void ShieldsBar::OnEnable() {
    RepaintShieldsAmount();
    Sync();
    if (playerData != nullptr) {
        changeId = playerData->evShieldChanged.Subscribe([this](std::int32_t) { OnShieldChanged(); });
    }
    bars.Subscribe([this] { Sync(); }, [this](BarSync::ItemType type, std::int64_t delta, float) { OnAnimateCounter(type, delta); });
}

void ShieldsBar::OnDisable() {
    if (playerData != nullptr && changeId != 0) playerData->evShieldChanged.Unsubscribe(changeId);
    changeId = 0;
    bars.Unsubscribe();
}

void ShieldsBar::OnDestroy() { bars.Unsubscribe(); }

// Example: four backgrounds stand for 0, 1, 2 and 3 icons, so the capacity is 3.
int ShieldsBar::Capacity() const {
    // A background is drawn for each number of icons the bar can show, from none up.
    return backs.empty() ? static_cast<int>(shields.size()) : static_cast<int>(backs.size()) - 1;
}

void ShieldsBar::RepaintShieldsAmount() {
    int wanted = playerData != nullptr ? playerData->ShieldsMax() : static_cast<int>(shields.size());
    // The maximum is the server's number: one icon each past what the bar can draw would only
    // pile up objects (a huge value would never finish).
    const int capacity = Capacity();
    if (wanted > capacity) {
        if (!excessLogged) {
            excessLogged = true;
            Engine::Log::Warning(fmt::format("[ShieldsBar] [RepaintShieldsAmount] ShieldsMax {0} above the {1} icons the bar can show", wanted, capacity));
        }
        wanted = capacity;
    }
    // Stops at one icon, because the growth below copies the first. With a maximum of 0 one icon
    // therefore remains in the list, and RefreshShields can still switch it off.
    while (static_cast<int>(shields.size()) > wanted && shields.size() >= 2) {
        if (Engine::GameObject* last = shields.back().Get()) Engine::Object::Destroy(last);
        shields.pop_back();
    }
    if (!shields.empty()) {
        Engine::GameObject* first = shields.front().Get();
        while (first != nullptr && static_cast<int>(shields.size()) < wanted) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*first, shieldContainer.Get());
            // A copy may come from a lit icon; switching it off keeps it from showing as an owned
            // shield before RefreshShields has decided.
            copy->SetActive(false);
            shields.emplace_back(copy);
        }
    }
    const int n = static_cast<int>(shields.size());
    if (n >= 2) {
        for (int i = 0; i < n; ++i) {
            if (Engine::GameObject* icon = shields[static_cast<std::size_t>(i)].Get()) {
                // Spreads the icons around the centre, with the index as depth. A size of 120 and
                // 4 icons give a step of 40, so x runs -60, -20, 20, 60. The division needs n of
                // at least 2.
                icon->GetTransform().localPosition = {size / static_cast<float>(n - 1) * static_cast<float>(i) - size / 2, 0,
                                                      static_cast<float>(i)};
            }
        }
    } else if (n == 1) {
        // The spread needs two icons; a single one sits in the middle.
        if (Engine::GameObject* icon = shields.front().Get()) icon->GetTransform().localPosition = {0, 0, 0};
    }
    for (std::size_t k = 0; k < backs.size(); ++k) {
        if (Engine::GameObject* back = backs[k].Get()) back->SetActive(static_cast<int>(k) == n);
    }
}

void ShieldsBar::RefreshShields(int count) {
    const int n = static_cast<int>(shields.size());
    for (int i = 0; i < n; ++i) {
        // Example with 3 icons: a count of 2 lights indexes 0 and 1; a count of 5 lights all three
        // and is recorded as 3.
        if (Engine::GameObject* icon = shields[static_cast<std::size_t>(i)].Get()) icon->SetActive(i < count);
    }
    // Never below 0: a shield effect flies to the icon of this index.
    paintedShields = std::clamp(count, 0, n);
}

void ShieldsBar::Sync() {
    if (playerData == nullptr || !bars.Allowed(isAnimating)) return;
    RefreshShields(playerData->Shield());
}

void ShieldsBar::OnShieldChanged() {
    // The comparison uses the capped maximum. Against the raw one, a maximum above the capacity
    // would differ on every change and lay out the row each time.
    if (playerData != nullptr && static_cast<int>(shields.size()) != std::min(playerData->ShieldsMax(), Capacity())) RepaintShieldsAmount();
    Sync();
}

void ShieldsBar::OnAnimateCounter(BarSync::ItemType type, std::int64_t delta) {
    if (type != BarSync::ItemType::shield) return;
    isAnimating = true;
    // Counts from the number lit now, not from the player's value, and clamps in 64 bits before
    // narrowing to int: 2 lit of 3 with a delta of 4 gives 3.
    const std::int64_t target = std::clamp<std::int64_t>(static_cast<std::int64_t>(paintedShields) + delta, 0,
                                                         static_cast<std::int64_t>(shields.size()));
    RefreshShields(static_cast<int>(target));
    isAnimating = false;
}

Engine::Vector3 ShieldsBar::GetGlobalPos(int index) const {
    if (IsDestroyRequested()) return {};
    // References that have gone empty are left out, so the index runs over the live icons only.
    // With three of them, index 7 gives the third and -1 the first.
    std::vector<const Engine::GameObject*> icons;
    for (const auto& shield : shields) {
        if (const Engine::GameObject* icon = shield.Get()) icons.push_back(icon);
    }
    if (icons.empty()) return Framework::Inventory::TransformSpace::WorldPosition(GetGameObject());
    const int at = std::clamp(index, 0, static_cast<int>(icons.size()) - 1);
    return Framework::Inventory::TransformSpace::WorldPosition(*icons[static_cast<std::size_t>(at)]);
}

}  // namespace Varko::Hud
