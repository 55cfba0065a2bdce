#pragma once
// What the slot machine and its views read of the personal event.

#include <cstdint>
#include <optional>

#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::Features {

/// The slot machine's personal event: collect one reel symbol, win the level's prize when the
/// scores reach the level's total; a time bonus may add an extra prize, offered once. The personal
/// events implement it; until they exist the game context holds one without an event, whose
/// values are the neutral ones named below. Main thread only.
class IPersonalEvents {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;
    using ItemUnit = BrisenKovald::Server::ItemUnit;

    virtual ~IPersonalEvents() = default;

    /// An event item is mirrored.
    [[nodiscard]] virtual bool HasPersonalEvent() const = 0;
    /// The symbol being collected (`Attack` without an event).
    [[nodiscard]] virtual BanditSlot CollectedItem() const = 0;
    /// The level's prize (`ItemUnit::EMPTY` without an event).
    [[nodiscard]] virtual ItemUnit NextPrize() const = 0;
    /// The level's score total (1 without an event).
    [[nodiscard]] virtual std::int64_t NextLevelScores() const = 0;
    /// Scores collected (0 without an event).
    [[nodiscard]] virtual std::int64_t Scores() const = 0;
    /// The event runs against a clock (its timer `PersonalEvent`); false without an event.
    [[nodiscard]] virtual bool IsTimed() const { return false; }
    /// The prize of the event's last level, or none (none without an event).
    [[nodiscard]] virtual std::optional<ItemUnit> LastPrizeOrNull() const { return std::nullopt; }
    /// A prize is ready to be taken.
    [[nodiscard]] virtual bool CanGetPrize() const = 0;
    /// Sends the action that takes the prize (nothing without an event).
    virtual void Collect() = 0;

    /// An event exists, its time-bonus offer was shown and the time bonus has a prize.
    [[nodiscard]] virtual bool HasTimeBonus() const = 0;
    /// The time bonus's prize while `HasTimeBonus`, else `ItemOrBonus::EMPTY`.
    [[nodiscard]] virtual ItemOrBonus TimeBonus() const = 0;
    /// Set by the offer window when it opens; cleared by each new time bonus.
    [[nodiscard]] virtual bool TimeBonusOfferShown() const = 0;
    virtual void SetTimeBonusOfferShown(bool shown) = 0;
    [[nodiscard]] virtual bool CanShowTimeBonusOffer() const = 0;
    /// Queues the time-bonus offer when it may be shown.
    virtual void TryShowTimeBonusOffer() = 0;

    /// Raised on each update or removal of the event or time-bonus item.
    [[nodiscard]] virtual Engine::Event<>& evPersonalEventUpdate() = 0;
    /// Raised with the prize and the extra prize of each prize notification.
    [[nodiscard]] virtual Engine::Event<const ItemOrBonus&, const ItemOrBonus&>& evPersEventPrizeRecieved() = 0;
};

}  // namespace Varko::Features
