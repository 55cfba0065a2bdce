/*
 * Picks one running extra-symbol bonus and paints its countdown and symbol on the badge. Awake
 * caches the registry and the animator; OnEnable subscribes to the registry, and its events pass
 * through OnBonusEvent into UpdateView. UpdateView walks the configured slots, keeps those that
 * are on the machine with a running bonus, and sorts them by end time. The entry painted last is
 * remembered, so the text and the sprite are touched only when another bonus type comes first.
 */
#include "slot/bonuses/views/BanditExtraSlotBadge.h"

#include <algorithm>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "slot/bonusslots/BonusSlotPopups.h"
#include "slot/reels/BanditSymbols.h"

namespace Varko::Bonuses {

BanditExtraSlotBadge::BanditExtraSlotBadge(const BanditExtraSlotBadge& other)
    : Framework::GameBehaviour(other),
      banditSlotsConfig(other.banditSlotsConfig),
      banditConfig(other.banditConfig),
      timer(other.timer),
      image(other.image) {}

// The copy constructor leaves both references pointing at the source's objects; mapping them makes
// the clone paint its own text and image.
void BanditExtraSlotBadge::OnCloned(const Engine::CloneMap& map) {
    timer = map.Map(timer);
    image = map.Map(image);
}

void BanditExtraSlotBadge::Awake() {
    IBonusViewContext* context = BonusContextOrNull();
    bonusHolder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
    animator = GetComponent<Engine::Animator>();
}

void BanditExtraSlotBadge::Start() {
    if (animator != nullptr) animator->Play("Show");
}

void BanditExtraSlotBadge::OnEnable() {
    if (bonusHolder != nullptr) {
        removedId = bonusHolder->evRemoved.Subscribe([this](BrisenKovald::Enums::BonusType type) { OnBonusEvent(type); });
        changedId = bonusHolder->evChanged.Subscribe([this](BrisenKovald::Enums::BonusType type) { OnBonusEvent(type); });
    }
    // Events raised while the badge was disabled were not received, so the view is computed afresh
    // on enabling.
    UpdateView();
}

void BanditExtraSlotBadge::OnDisable() {
    if (bonusHolder != nullptr) {
        bonusHolder->evRemoved.Unsubscribe(removedId);
        bonusHolder->evChanged.Unsubscribe(changedId);
    }
    removedId = 0;
    changedId = 0;
}

// The registry reports bonuses of other kinds too; a type without a configured slot cannot alter
// the badge, so it skips the recomputation.
void BanditExtraSlotBadge::OnBonusEvent(BrisenKovald::Enums::BonusType type) {
    const bool listed = std::any_of(banditConfig.BonusSlots.begin(), banditConfig.BonusSlots.end(),
                                    [type](const Bandit::BanditBonusSlotInfo& entry) { return entry.bonusType == type; });
    if (listed) UpdateView();
}

void BanditExtraSlotBadge::UpdateView() {
    if (bonusHolder == nullptr) return;
    IBonusViewContext* context = BonusContextOrNull();
    const std::vector<BrisenKovald::Enums::BanditSlot> onMachine =
        context != nullptr ? context->MainBanditSlots() : std::vector<BrisenKovald::Enums::BanditSlot>{};

    std::vector<BonusSimpleAspect*> counting;
    for (const Bandit::BanditBonusSlotInfo& entry : banditConfig.BonusSlots) {
        // The configuration may list symbols the current machine does not use. Without a context
        // the machine's list is empty, so no entry passes and the badge hides.
        if (std::find(onMachine.begin(), onMachine.end(), entry.type) == onMachine.end()) continue;
        BonusSimpleAspect* simple = nullptr;
        if (!bonusHolder->TryGetOneBonus(entry.bonusType, simple) || simple == nullptr) continue;
        if (!simple->Active() || simple->Finished() || bonusHolder->IsNewInSession(simple)) continue;
        counting.push_back(simple);
    }
    if (animator != nullptr) animator->SetBool("showed", !counting.empty());
    if (counting.empty()) return;
    const auto endOf = [](const BonusSimpleAspect* aspect) {
        const auto time = aspect->Timer();
        return time != nullptr ? time->TimeTo : 0;
    };
    // Ascending end times put the bonus that runs out first in front. The sort is stable, so ties
    // keep the configured order: ends of 500, 300 and 300 select the second configured entry.
    std::stable_sort(counting.begin(), counting.end(),
                     [&](const BonusSimpleAspect* a, const BonusSimpleAspect* b) { return endOf(a) < endOf(b); });
    const BonusSimpleAspect* first = counting.front();
    // The countdown is bound to a timer id rather than to a fixed text, so it needs no rebinding
    // while the same type stays in front.
    if (bonus.has_value() && bonus->bonusType == first->BonusType()) return;
    const auto entry = std::find_if(banditConfig.BonusSlots.begin(), banditConfig.BonusSlots.end(),
                                    [&](const Bandit::BanditBonusSlotInfo& row) { return row.bonusType == first->BonusType(); });
    if (entry == banditConfig.BonusSlots.end()) return;
    bonus = *entry;
    if (Framework::TextFormatEntity* text = timer.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", first->TimerId(), Util::TimerFormat::DHMorHMS));
    }
    if (Engine::Image* icon = image.Get()) {
        icon->SetSprite(Bandit::BanditSymbols::GetSlotSprite(entry->type, {&banditSlotsConfig.baseSlotSprites}));
    }
}

void BanditExtraSlotBadge::OnClick() {
    IBonusViewContext* context = BonusContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (factory == nullptr) return;
    Bandit::BonusSlotPopups::ShowBonusSlotInfo(*factory);
}

}  // namespace Varko::Bonuses
