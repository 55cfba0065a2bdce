#include "shop/BadgeCountdown.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/Timers.h"
#include "engine/scene/GameObject.h"
#include "shop/IShopViewContext.h"

namespace Varko::Shop {

BadgeCountdown::BadgeCountdown(const BadgeCountdown& other)
    : GameBehaviour(other), timeRestForBubble(other.timeRestForBubble), timer(other.timer) {}

void BadgeCountdown::CloneCountdown(const Engine::CloneMap& map) { timer = map.Map(timer); }

void BadgeCountdown::DestroySelf() { Engine::Object::Destroy(&GetGameObject()); }

void BadgeCountdown::Follow(const std::string& timerName) {
    timerId = timerName;
    foundIn = nullptr;
    if (Framework::TextFormatEntity* label = timer.Get(); label != nullptr && !timerId.empty()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::HHMMSS));
    }
    if (timerId.empty() || isBubblingOn) {
        PauseUpdates();
    } else {
        ResumeUpdates();
    }
}

void BadgeCountdown::Update() {
    if (timerId.empty()) {
        PauseUpdates();
        return;
    }
    IShopViewContext* context = InstalledShopContextOrNull();
    const Core::Timers* timers = context != nullptr ? context->TimersOrNull() : nullptr;
    if (timers != foundIn || (timers != nullptr && timers->Revision() != foundAt)) {
        foundIn = timers;
        foundAt = timers != nullptr ? timers->Revision() : 0;
        found = timers != nullptr ? timers->FindOrNull(timerId) : nullptr;
    }
    const std::int64_t rest = (found != nullptr ? found->TimeRestMs() : 0) / 1000;
    if (rest != prevRestTime && rest <= timeRestForBubble && !isBubblingOn) {
        isBubblingOn = true;
        StartBubble();
        PauseUpdates();  // bubbling never stops
    }
    prevRestTime = rest;
}

}  // namespace Varko::Shop
