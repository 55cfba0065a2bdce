#pragma once
// The slot screen's queue of the pop-up that celebrates a newly granted extra reel symbol.

#include <functional>
#include <memory>
#include <vector>

#include "server/protocol/Enums.h"
#include "slot/reels/BanditConfig.h"

namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
}

namespace Varko::Bandit {

/// Owned by the main slot screen: a new, running extra-symbol bonus of a type the slot
/// configuration lists queues one bonus-slot pop-up at the lowest priority (no animation, pop-up
/// or minigame running); while one is queued, further changes queue nothing. Main thread only.
class ExtraSlotPopupQueue final {
public:
    /// Called when a pop-up is queued (the screen stops auto-spin).
    using Queued = std::function<void()>;

    ExtraSlotPopupQueue(Bonuses::BonusHolder& holder, Core::ActionQueue& queue, Core::PopUpFactory& factory,
                        std::vector<BanditBonusSlotInfo> bonusSlots);
    ExtraSlotPopupQueue(const ExtraSlotPopupQueue&) = delete;
    ExtraSlotPopupQueue& operator=(const ExtraSlotPopupQueue&) = delete;

    /// The holder's change of a bonus type.
    void OnBanditBonusSlotChanged(BrisenKovald::Enums::BonusType bonusType);
    /// The first listed bonus type with an active bonus flagged new; false and `Premium` when none.
    [[nodiscard]] bool HasNewExtraSlot(BrisenKovald::Enums::BonusType& bonusType) const;
    /// On entering the screen: queues the pop-up of a new extra symbol, if any.
    void CheckOnEnter();

    [[nodiscard]] bool ExtraSlotPopupAwait() const { return extraSlotPopupAwait; }

    Queued onQueued;

private:
    [[nodiscard]] bool Listed(BrisenKovald::Enums::BonusType bonusType) const;

    Bonuses::BonusHolder& holder;
    Core::ActionQueue& queue;
    Core::PopUpFactory& factory;
    std::vector<BanditBonusSlotInfo> bonusSlots;
    bool extraSlotPopupAwait = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Bandit
