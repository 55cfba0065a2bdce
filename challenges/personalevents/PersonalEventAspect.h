#pragma once
// The client mirror of the player's personal event: a reel symbol to collect and its prizes.

#include <cstdint>
#include <optional>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/timers/AspectTime.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::PersonalEvents {

class PersonalEventAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(PersonalEventAspect, personalEvent)

public:
    /// The event's style (the item's name).
    [[nodiscard]] const std::string& Style() const;
    /// The symbol being collected (`num1`).
    [[nodiscard]] BrisenKovald::Enums::BanditSlot CollectedItem() const;
    /// A prize is ready to be taken (the item's bit).
    [[nodiscard]] bool CanGetPrize() const;
    /// The count the next prize needs (`num4`).
    [[nodiscard]] std::int64_t NextLevelScores() const;
    /// The count collected (`num3`); full (`num4`) while a prize is ready.
    [[nodiscard]] std::int64_t Scores() const;
    /// The next level's prize: named numbers "type" (packed type) and "num".
    [[nodiscard]] BrisenKovald::Server::ItemUnit NextPrize() const;
    /// The final prize ("typeMax", "numMax"), when "typeMax" is not 0.
    [[nodiscard]] std::optional<BrisenKovald::Server::ItemUnit> LastPrizeOrNull() const;
    /// The end of a timed event ("timeTo", "duration"); none when "duration" is 0.
    [[nodiscard]] std::optional<Client::AspectGameTime> TimeOrNull() const;

    /// Takes the ready prize.
    void Collect();

    /// Logs the event's state, then tells the actor.
    void OnUpdate() override;
};

}  // namespace Varko::PersonalEvents
