/*
 * Keeps the current personal event and time bonus as two pointers that the client's actor
 * callbacks set and clear, and answers queries from them with fallback values when there is none.
 * Aspect updates set the matching timers and then tell listeners through the updated event. Bandit
 * notifications are decoded apart from the aspects and passed on as a won item and a bonus. The
 * time bonus offer goes through the action queue, so its conditions are tested both on request and
 * on execution.
 */
#include "challenges/personalevents/PersonalEventsManager.h"

#include <memory>

#include "challenges/personalevents/PersonalEventAspect.h"
#include "challenges/personalevents/PersonalEventTimeBonusAspect.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::PersonalEvents {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

// The callbacks registered below hold this manager's pointer, so it has to live for as long as the
// client may call them.
PersonalEventsManager::PersonalEventsManager(Client::ServerClient& client, Core::Timers& timers,
                                             Core::PopUpFactory* popUpFactory, Core::ActionQueue& actionQueue)
    : timers(timers), popUpFactory(popUpFactory), actionQueue(actionQueue), timeContext(client.TimeContext()) {
    client.RegisterActor<PersonalEventAspect>([this](Client::ActorBuilder<PersonalEventAspect>& actor) {
        actor.OnCreate([this](PersonalEventAspect* a) { OnPersonalEventAdded(a); })
            .OnUpdate([this](PersonalEventAspect* a) { OnPersonalEventUpdated(a); })
            .OnRemove([this](PersonalEventAspect* a) { OnPersonalEventRemoved(a); });
    });
    client.RegisterActor<PersonalEventTimeBonusAspect>([this](Client::ActorBuilder<PersonalEventTimeBonusAspect>& actor) {
        actor.OnCreate([this](PersonalEventTimeBonusAspect* a) { OnPersonalEventTimeBonusAdded(a); })
            .OnUpdate([this](PersonalEventTimeBonusAspect* a) { OnPersonalEventTimeBonusUpdated(a); })
            .OnRemove([this](PersonalEventTimeBonusAspect* a) { OnPersonalEventTimeBonusRemoved(a); });
    });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

Enums::BanditSlot PersonalEventsManager::CollectedItem() const {
    // The fallback is an ordinary symbol, so the result alone does not tell whether an event
    // exists.
    return eventAspect != nullptr ? eventAspect->CollectedItem() : Enums::BanditSlot::Attack;
}

ItemUnit PersonalEventsManager::NextPrize() const { return eventAspect != nullptr ? eventAspect->NextPrize() : ItemUnit::EMPTY; }

// Without an event this is 1 while Scores is 0, so a ratio of the two is 0 and never divides by
// zero.
std::int64_t PersonalEventsManager::NextLevelScores() const { return eventAspect != nullptr ? eventAspect->NextLevelScores() : 1; }

std::int64_t PersonalEventsManager::Scores() const { return eventAspect != nullptr ? eventAspect->Scores() : 0; }

bool PersonalEventsManager::CanGetPrize() const { return eventAspect != nullptr && eventAspect->CanGetPrize(); }

bool PersonalEventsManager::IsTimed() const { return eventAspect != nullptr && eventAspect->TimeOrNull().has_value(); }

std::optional<ItemUnit> PersonalEventsManager::LastPrizeOrNull() const {
    return eventAspect != nullptr ? eventAspect->LastPrizeOrNull() : std::nullopt;
}

std::optional<Client::AspectGameTime> PersonalEventsManager::TimeOrNull() const {
    return eventAspect != nullptr ? eventAspect->TimeOrNull() : std::nullopt;
}

void PersonalEventsManager::Collect() {
    if (eventAspect != nullptr) eventAspect->Collect();
}

bool PersonalEventsManager::TimeBonusHasPrize() const {
    // A time bonus can exist with an empty prize, which counts here as having none.
    return timeBonusAspect != nullptr && !timeBonusAspect->NextPrize().IsEmpty();
}

bool PersonalEventsManager::CanShowTimeBonusOffer() const {
    // Differs from HasTimeBonus only in the shown flag, so at most one of them is true: the bonus
    // is first offered and counts as held only once the flag is set.
    return !timeBonusOfferShown && eventAspect != nullptr && TimeBonusHasPrize();
}

bool PersonalEventsManager::HasTimeBonus() const { return eventAspect != nullptr && timeBonusOfferShown && TimeBonusHasPrize(); }

// HasTimeBonus being true guarantees that the pointer is set.
ItemOrBonus PersonalEventsManager::TimeBonus() const { return HasTimeBonus() ? timeBonusAspect->NextPrize() : ItemOrBonus::EMPTY; }

void PersonalEventsManager::TryShowTimeBonusOffer() {
    if (!CanShowTimeBonusOffer()) return;
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, [this] {
        // The queue may run this later, when the event or the bonus has gone or the flag has been
        // set, so the conditions are tested again.
        if (CanShowTimeBonusOffer()) ShowBanditBonusBarOfferPopup();
    });
}

void PersonalEventsManager::ShowBanditBonusBarOfferPopup() {
    Core::PopUpFactory::LogShow("ShowBanditBonusBarOfferPopup");
    // A missing factory and a missing template end the same way: a warning is logged and no window
    // opens.
    Engine::GameObject* original =
        popUpFactory != nullptr ? popUpFactory->GetBundleTemplateOrNull("Bandit/_Common/BanditBonusBarOffer") : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning("[PopUpFactory] [ShowBanditBonusBarOfferPopup] the window is missing from this client");
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

void PersonalEventsManager::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    // The payload is read as a bandit prize below, so other notification types must leave here.
    if (type != Enums::NotificationType::PersonalEventBandit) return;
    Engine::Log::Info("[PersonalEventsManager] [HandleNotification] NotificationType.PersonalEventBandit");
    const auto prize = BrisenKovald::Protocol::Notifications::PersonalEventBanditNotify::Read(notify);
    const ItemOrBonus itemWon(ItemUnit::FromPackedType(prize.prize.packedType, prize.prize.count), std::nullopt);
    // A reward of 0 means no bonus; listeners then get EMPTY as the second argument beside the
    // item won.
    const ItemOrBonus bonusWon = prize.bonusReward == 0 ? ItemOrBonus::EMPTY : ItemOrBonus::Unpack(prize.bonusReward);
    prizeReceived.Invoke(itemWon, bonusWon);
}

void PersonalEventsManager::OnPersonalEventAdded(PersonalEventAspect* aspect) {
    // A newly added event replaces the one held before. Its timer is left to the update handler,
    // and listeners are not told yet.
    eventAspect = aspect;
    Engine::Log::Info("[PersonalEventsManager] [OnPersonalEventAdded] " + aspect->ToString());
}

void PersonalEventsManager::OnPersonalEventUpdated(PersonalEventAspect* aspect) {
    // An event that has been replaced can still report updates; ignoring them keeps it from
    // overwriting the current event's timer.
    if (aspect != eventAspect) return;
    if (const auto time = aspect->TimeOrNull()) {
        // The timer gets its own copy of the time, made anew on each update, so a changed end or
        // duration takes effect here.
        timers.Set(Core::TimerId::PersonalEvent,
                   Client::GameTimer(std::make_shared<Client::AspectGameTime>(*time), timeContext));
        Engine::Log::InfoF("[PersonalEventsManager] Timer PersonalEvent: {0} ms left", timers.GetTimeRestMs(Core::TimerId::PersonalEvent));
    } else {
        // Covers an event that was timed earlier and no longer is; its old timer would otherwise
        // keep running.
        timers.Unset(Core::TimerId::PersonalEvent);
    }
    updated.Invoke();
}

void PersonalEventsManager::OnPersonalEventRemoved(PersonalEventAspect* aspect) {
    Engine::Log::Info("[PersonalEventsManager] [OnPersonalEventRemoved] " + aspect->ToString());
    // If a newer event has already taken the pointer, removing the older one must not clear it.
    if (aspect == eventAspect) eventAspect = nullptr;
    timers.Unset(Core::TimerId::PersonalEvent);
    // Sent after the pointer is settled, so listeners that query the manager no longer see the
    // removed event.
    updated.Invoke();
}

void PersonalEventsManager::OnPersonalEventTimeBonusAdded(PersonalEventTimeBonusAspect* aspect) {
    timeBonusAspect = aspect;
    timeBonusOfferShown = false;  // each new time bonus is offered once
}

void PersonalEventsManager::OnPersonalEventTimeBonusUpdated(PersonalEventTimeBonusAspect* aspect) {
    // As with the event, only the bonus currently held may set the timer.
    if (aspect != timeBonusAspect) return;
    // The time is not optional here, so the timer is set on each accepted update, even with an end
    // of 0.
    timers.Set(Core::TimerId::PersonalEventTimeBonus,
               Client::GameTimer(std::make_shared<Client::AspectGameTime>(aspect->Time()), timeContext));
    Engine::Log::InfoF("[PersonalEventsManager] Timer PersonalEventTimeBonus: {0} ms left",
                       timers.GetTimeRestMs(Core::TimerId::PersonalEventTimeBonus));
    updated.Invoke();
}

void PersonalEventsManager::OnPersonalEventTimeBonusRemoved(PersonalEventTimeBonusAspect* aspect) {
    // Cleared before listeners are told, so TimeBonus already gives EMPTY when they ask; a newer
    // bonus stays in place.
    if (aspect == timeBonusAspect) timeBonusAspect = nullptr;
    updated.Invoke();
}

}  // namespace Varko::PersonalEvents
