/*
 * Shows the running personal event on the slot screen and opens its information window on a press.
 * Enabling subscribes to the event's updates, and each update picks the symbol and the animator's
 * flag again from the event's current state. The event and the pop-up factory are looked up
 * through the view context at each use, so the sign does nothing harmful while either is absent.
 */
#include "slot/events/PersonalEventSign.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/features/IPersonalEvents.h"
#include "core/timers/TimerId.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/events/PersonalEventViewContext.h"

namespace Varko::Bandit {

// The subscriptions are left out on purpose: their callbacks capture the source's `this`, so a
// copy makes its own in `OnEnable`.
PersonalEventSign::PersonalEventSign(const PersonalEventSign& other)
    : Framework::GameBehaviour(other),
      textTimer(other.textTimer),
      eventImage(other.eventImage),
      itemSprites(other.itemSprites),
      animator(other.animator) {}

// The copied references still name the source's parts until they are mapped to the clone's; the
// sprites are plain shared assets and need no mapping.
void PersonalEventSign::OnCloned(const Engine::CloneMap& map) {
    textTimer = map.Map(textTimer);
    eventImage = map.Map(eventImage);
    animator = map.Map(animator);
}

void PersonalEventSign::Awake() {
    if (animator.Get() == nullptr) animator = Engine::Ref<Engine::Animator>(GetGameObject().GetComponent<Engine::Animator>());
    if (auto* timer = textTimer.Get()) {
        timer->SetFormatItem(Framework::TextFormatItem::FromTimerId("text", Core::TimerId::PersonalEvent, Util::TimerFormat::DHMorHMS));
    }
}

void PersonalEventSign::OnEnable() {
    if (Features::IPersonalEvents* events = PersonalEventsOrNull()) {
        subscriptions.Add(events->evPersonalEventUpdate(), [this] { UpdateState(); });
    }
    // Draws at once, since the event may have started or changed while the sign was disabled and
    // unsubscribed.
    UpdateState();
}

void PersonalEventSign::UpdateState() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    const bool running = events != nullptr && events->HasPersonalEvent();
    if (running) {
        if (auto* image = eventImage.Get()) image->SetSprite(GetSpriteOrNull(events->CollectedItem()));
    }
    // A running event without a time limit sets false, although its symbol is still updated above.
    if (auto* states = animator.Get()) states->SetBool("Enabled", running && events->IsTimed());
}

Engine::SpritePtr PersonalEventSign::GetSpriteOrNull(BrisenKovald::Enums::BanditSlot slot) const {
    if (itemSprites.empty()) return nullptr;
    if (const auto found = itemSprites.find(BrisenKovald::Enums::ToString(slot)); found != itemSprites.end() && found->second) {
        return found->second;
    }
    return Engine::Sprite::Create("White", 4, 4);
}

void PersonalEventSign::OnClick() {
    IPersonalEventViewContext* context = PersonalEventContextOrNull();
    if (Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr) {
        PersonalEventPopUps::ShowPersonalEventInfoPopup(*factory);
    }
}

}  // namespace Varko::Bandit
