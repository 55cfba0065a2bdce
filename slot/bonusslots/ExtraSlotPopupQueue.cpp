/*
 * Queues one celebration pop-up when a listed bonus type has a new, active and unfinished bonus.
 * Change events and entering the screen both end in OnBanditBonusSlotChanged, where a flag holds
 * back further actions until the queued one has run. The holder, queue and factory are kept by
 * reference and must outlive this object.
 */
#include "slot/bonusslots/ExtraSlotPopupQueue.h"

#include <algorithm>

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonusslots/BonusSlotPopups.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Enums::BonusType;

/// Whether the holder has a running simple bonus of the type flagged new.
bool HasNewBonus(const Bonuses::BonusHolder& holder, BonusType type) {
    const std::vector<Bonuses::BonusAspectBase*>* list = nullptr;
    if (!holder.TryGetBonuses(type, list) || list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [](const Bonuses::BonusAspectBase* bonus) {
        const auto* simple = dynamic_cast<const Bonuses::BonusSimpleAspect*>(bonus);
        return simple != nullptr && simple->IsNew() && simple->Active() && !simple->Finished();
    });
}

}  // namespace

ExtraSlotPopupQueue::ExtraSlotPopupQueue(Bonuses::BonusHolder& holder, Core::ActionQueue& queue, Core::PopUpFactory& factory,
                                         std::vector<BanditBonusSlotInfo> bonusSlots)
    : holder(holder), queue(queue), factory(factory), bonusSlots(std::move(bonusSlots)) {}

bool ExtraSlotPopupQueue::Listed(BonusType bonusType) const {
    return std::any_of(bonusSlots.begin(), bonusSlots.end(), [bonusType](const BanditBonusSlotInfo& row) { return row.bonusType == bonusType; });
}

void ExtraSlotPopupQueue::OnBanditBonusSlotChanged(BonusType bonusType) {
    // A bonus stays new until the pop-up marks it read, so without the flag each further change
    // would queue another pop-up.
    if (extraSlotPopupAwait || !Listed(bonusType) || !HasNewBonus(holder, bonusType)) return;
    if (onQueued) onQueued();
    extraSlotPopupAwait = true;
    // The action may run after this object is gone. The weak pointer expires with it and is
    // checked before any member is touched.
    std::weak_ptr<bool> self = alive;
    queue.Enqueue(Core::ActionPriority::LOWEST, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, [this, self, bonusType] {
        if (self.expired()) return;
        // The flag goes either way: a bonus that ended while queued must not block the next one.
        extraSlotPopupAwait = false;
        if (holder.ContainsBonus(bonusType)) BonusSlotPopups::ShowBonusSlotPopup(factory);
    });
}

bool ExtraSlotPopupQueue::HasNewExtraSlot(BonusType& bonusType) const {
    for (const BanditBonusSlotInfo& row : bonusSlots) {
        if (HasNewBonus(holder, row.bonusType)) {
            bonusType = row.bonusType;
            return true;
        }
    }
    bonusType = BonusType::Premium;
    return false;
}

// One type is enough even if several are new, because the pop-up gathers all new symbols itself
// when it starts.
void ExtraSlotPopupQueue::CheckOnEnter() {
    BonusType bonusType = BonusType::Premium;
    if (HasNewExtraSlot(bonusType)) OnBanditBonusSlotChanged(bonusType);
}

}  // namespace Varko::Bandit
