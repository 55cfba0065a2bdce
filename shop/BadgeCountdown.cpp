/*
 * Watches a named countdown and starts the badge's bubbling once the whole seconds left drop to a
 * threshold. Follow sets the name and OnEnable subscribes to the timer registry; they may come in
 * either order, since each works out followedKey from what the other has stored. Update reads the
 * time left and then either bubbles or sleeps until the next second, and a registry change under
 * followedKey wakes it early.
 */
#include "shop/BadgeCountdown.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/Timers.h"
#include "engine/scene/GameObject.h"
#include "shop/IShopViewContext.h"

namespace Varko::Shop {

// Only the settings are copied. The name, the subscription and the bubbling state start fresh, so
// a clone follows nothing until Follow is called on it.
BadgeCountdown::BadgeCountdown(const BadgeCountdown& other)
    : GameBehaviour(other), timeRestForBubble(other.timeRestForBubble), timer(other.timer) {}

void BadgeCountdown::CloneCountdown(const Engine::CloneMap& map) { timer = map.Map(timer); }

void BadgeCountdown::DestroySelf() { Engine::Object::Destroy(&GetGameObject()); }

namespace {

Core::Timers* TimersOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->TimersOrNull() : nullptr;
}

}  // namespace

void BadgeCountdown::Follow(const std::string& timerName) {
    timerId = timerName;
    // The registry's revision does not tell that the name changed, so the cached lookup is dropped
    // here.
    foundIn = nullptr;
    followedKey = subscribedTo != nullptr && !timerId.empty() ? subscribedTo->GetTimerKey(timerId) : -1;
    if (Framework::TextFormatEntity* label = timer.Get(); label != nullptr && !timerId.empty()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::HHMMSS));
    }
    if (timerId.empty() || isBubblingOn) {
        PauseUpdates();
    } else {
        ResumeUpdates();
    }
}

void BadgeCountdown::OnEnable() {
    subscribedTo = TimersOrNull();
    if (subscribedTo == nullptr) return;
    followedKey = timerId.empty() ? -1 : subscribedTo->GetTimerKey(timerId);
    subscription = subscribedTo->changed().Subscribe([this](std::int64_t key) {
        if (key == followedKey && !isBubblingOn) ResumeUpdates();
    });
    if (!timerId.empty() && !isBubblingOn) ResumeUpdates();  // the countdown may have changed while it was off
}

void BadgeCountdown::OnDisable() {
    // The stored pointer is dereferenced only while it is still the installed registry; after a
    // replacement the old subscription is left alone.
    if (subscribedTo != nullptr && subscribedTo == TimersOrNull()) subscribedTo->changed().Unsubscribe(subscription);
    subscribedTo = nullptr;
    followedKey = -1;
}

void BadgeCountdown::Update() {
    if (timerId.empty()) {
        PauseUpdates();
        return;
    }
    const Core::Timers* timers = TimersOrNull();
    if (timers != foundIn || (timers != nullptr && timers->Revision() != foundAt)) {
        foundIn = timers;
        foundAt = timers != nullptr ? timers->Revision() : 0;
        found = timers != nullptr ? timers->FindOrNull(timerId) : nullptr;
    }
    const std::int64_t restMs = found != nullptr ? found->TimeRestMs() : 0;
    // Division rounds down: 2350 ms gives 2. The pause at the end is then 351 ms, which leaves
    // 1999 ms and gives 1 on the next look.
    const std::int64_t rest = restMs / 1000;
    // prevRestTime starts at 0, so a countdown already gone at the first look does not bubble,
    // while one that falls from 5 to 0 does if the threshold was not reached before.
    if (rest != prevRestTime && rest <= timeRestForBubble && !isBubblingOn) {
        isBubblingOn = true;
        prevRestTime = rest;
        StartBubble();
        PauseUpdates();  // bubbling never stops
        return;
    }
    prevRestTime = rest;
    // The whole seconds change next when the countdown crosses its next second; a gone or ended
    // one is looked at again each second (a new timer under the name wakes it at once).
    PauseUpdatesForRealtime(restMs > 0 ? double(restMs % 1000 + 1) / 1000.0 : 1.0);
}

}  // namespace Varko::Shop
