#pragma once
// The player's personal event on the slot machine and the time bonus that may ride on it.

#include <cstdint>
#include <optional>

#include "core/features/IPersonalEvents.h"
#include "core/timers/AspectTime.h"
#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}  // namespace Varko::Core

namespace Varko::PersonalEvents {

class PersonalEventAspect;
class PersonalEventTimeBonusAspect;

/// Follows at most one personal-event item and one time-bonus item, publishes their ends as the
/// timers `PersonalEvent` and `PersonalEventTimeBonus`, forwards the server's prize notifications
/// and offers each new time bonus once. The server owns every count and prize. Made once by the
/// game context (row 35, getter `PersonalEvents`); it has no reset of its own: the items' removal
/// clears it. Main thread only.
class PersonalEventsManager final : public Features::IPersonalEvents {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;

    /// Registers, in order: the actor of the event item, the actor of the time-bonus item and the
    /// notification handler. The factory may be null (the offer then opens nothing).
    PersonalEventsManager(Client::ServerClient& client, Core::Timers& timers, Core::PopUpFactory* popUpFactory,
                          Core::ActionQueue& actionQueue);
    PersonalEventsManager(const PersonalEventsManager&) = delete;
    PersonalEventsManager& operator=(const PersonalEventsManager&) = delete;

    [[nodiscard]] bool HasPersonalEvent() const override { return eventAspect != nullptr; }
    [[nodiscard]] BrisenKovald::Enums::BanditSlot CollectedItem() const override;
    [[nodiscard]] BrisenKovald::Server::ItemUnit NextPrize() const override;
    [[nodiscard]] std::int64_t NextLevelScores() const override;
    [[nodiscard]] std::int64_t Scores() const override;
    [[nodiscard]] bool CanGetPrize() const override;
    /// The event's final prize, when it has one.
    [[nodiscard]] std::optional<BrisenKovald::Server::ItemUnit> LastPrizeOrNull() const override;
    [[nodiscard]] bool IsTimed() const override;
    /// The end of a timed event on the game clock.
    [[nodiscard]] std::optional<Client::AspectGameTime> TimeOrNull() const;
    void Collect() override;

    [[nodiscard]] bool TimeBonusOfferShown() const override { return timeBonusOfferShown; }
    void SetTimeBonusOfferShown(bool shown) override { timeBonusOfferShown = shown; }
    [[nodiscard]] bool CanShowTimeBonusOffer() const override;
    [[nodiscard]] bool HasTimeBonus() const override;
    [[nodiscard]] BrisenKovald::Server::ItemOrBonus TimeBonus() const override;
    void TryShowTimeBonusOffer() override;
    [[nodiscard]] Engine::Event<>& evPersonalEventUpdate() override { return updated; }
    [[nodiscard]] Engine::Event<const ItemOrBonus&, const ItemOrBonus&>& evPersEventPrizeRecieved() override {
        return prizeReceived;
    }

    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

private:
    void OnPersonalEventAdded(PersonalEventAspect* aspect);
    void OnPersonalEventUpdated(PersonalEventAspect* aspect);
    void OnPersonalEventRemoved(PersonalEventAspect* aspect);
    void OnPersonalEventTimeBonusAdded(PersonalEventTimeBonusAspect* aspect);
    void OnPersonalEventTimeBonusUpdated(PersonalEventTimeBonusAspect* aspect);
    void OnPersonalEventTimeBonusRemoved(PersonalEventTimeBonusAspect* aspect);
    /// The time bonus's prize, or none without a time-bonus item or with an empty prize.
    [[nodiscard]] bool TimeBonusHasPrize() const;
    /// "Bandit/_Common/BanditBonusBarOffer".
    void ShowBanditBonusBarOfferPopup();

    PersonalEventAspect* eventAspect = nullptr;
    Core::Timers& timers;
    Core::PopUpFactory* popUpFactory;
    Core::ActionQueue& actionQueue;
    const BrisenKovald::Server::ITimeContext& timeContext;
    PersonalEventTimeBonusAspect* timeBonusAspect = nullptr;
    bool timeBonusOfferShown = false;
    Engine::Event<> updated;
    Engine::Event<const ItemOrBonus&, const ItemOrBonus&> prizeReceived;
};

}  // namespace Varko::PersonalEvents
