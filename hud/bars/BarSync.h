#pragma once
// The rule every HUD bar follows to stay in step with the rewards that fly into it.

#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace Varko::Effects {
class EffectSystem;
}

namespace Varko::Hud {

/// A bar takes the model's value only while the effect hub does not block the bars and its own
/// counter is not counting (`Allowed`); it tries on enable, on the model's change event, on the
/// hub's unblock and when its own count ends. A counter request of the hub for the bar's item type
/// moves the bar's target by its delta; server changes that arrive meanwhile are taken by the sync
/// at the end of the count. This class holds a bar's two subscriptions to the hub. Main thread only.
class BarSync final {
public:
    using ItemType = BrisenKovald::Enums::ItemType;
    using CounterHandler = std::function<void(ItemType, std::int64_t, float)>;

    BarSync() = default;
    explicit BarSync(Effects::EffectSystem* effects) : effects(effects) {}
    BarSync(const BarSync& other) : effects(other.effects) {}
    BarSync& operator=(const BarSync&) = delete;
    ~BarSync() { Unsubscribe(); }

    void SetEffects(Effects::EffectSystem* value) { effects = value; }
    [[nodiscard]] Effects::EffectSystem* Effects() const { return effects; }

    /// The hub does not block the bars (no hub: never blocked) and the bar does not count.
    [[nodiscard]] bool Allowed(bool animating) const;
    [[nodiscard]] bool Blocked() const;

    /// `onUnblock` on `evBarUnblock`, `onCounter` (may be empty) on `evSetCounter`.
    void Subscribe(std::function<void()> onUnblock, CounterHandler onCounter);
    void Unsubscribe();

private:
    Effects::EffectSystem* effects = nullptr;
    Engine::SubscriptionId unblockId = 0;
    Engine::SubscriptionId counterId = 0;
};

}  // namespace Varko::Hud
