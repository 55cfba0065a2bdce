/*
 * Keeps the badge total in step with four sources. Exposing subscribes to each source that exists,
 * their events merely invalidate the state, and OnUpdateState adds all counts afresh, so no
 * running total can drift.
 */
#include "hud/menu/MainMenuEventCounter.h"

#include "core/features/IMenuFeatures.h"
#include "core/features/IVarkoBoxController.h"
#include "hud/menu/MenuViewContext.h"
#include "progression/achievements/AchievementList.h"
#include "progression/journal/JournalList.h"

namespace Varko::Hud {

void MainMenuEventCounter::OnExpose() {
    StateComponent::OnExpose();
    // Kept so that OnDispose unsubscribes through the same context, even if a lookup would answer
    // differently by then.
    subscribed = MenuContextOrNull();
    if (subscribed == nullptr) return;
    // The callbacks capture this, so the subscriptions must end before the component does.
    if (auto* source = subscribed->MenuVarkoBoxOrNull()) boxes = source->EvUpdated.Subscribe([this](const Features::VarkoBoxUpdate&) { InvalidateState(); });
    if (auto* source = subscribed->MenuAchievementsOrNull()) {
        achievements = source->EvUpdated.Subscribe([this](BrisenKovald::Enums::AchievementId) { InvalidateState(); });
    }
    if (auto* source = subscribed->MenuJournalOrNull()) journal = source->EvUpdated.Subscribe([this] { InvalidateState(); });
    if (auto* source = subscribed->PyramidBonusesOrNull()) pyramid = source->EvUpdated.Subscribe([this] { InvalidateState(); });
}

// Asks the remembered context for each source again and skips one that is gone.
void MainMenuEventCounter::OnDispose() {
    if (subscribed != nullptr) {
        if (auto* source = subscribed->MenuVarkoBoxOrNull()) source->EvUpdated.Unsubscribe(boxes);
        if (auto* source = subscribed->MenuAchievementsOrNull()) source->EvUpdated.Unsubscribe(achievements);
        if (auto* source = subscribed->MenuJournalOrNull()) source->EvUpdated.Unsubscribe(journal);
        if (auto* source = subscribed->PyramidBonusesOrNull()) source->EvUpdated.Unsubscribe(pyramid);
    }
    subscribed = nullptr;
    StateComponent::OnDispose();
}

// A missing source adds nothing: 2 boxes, 3 journal entries, 1 reward and no pyramid source show
// 6. Without a context the total is 0.
void MainMenuEventCounter::OnUpdateState() {
    IMenuViewContext* context = MenuContextOrNull();
    std::int64_t total = 0;
    if (context != nullptr) {
        if (auto* source = context->MenuVarkoBoxOrNull()) total += source->AvailableBoxCount();
        if (auto* source = context->MenuJournalOrNull()) total += source->NewEntries();
        if (auto* source = context->MenuAchievementsOrNull()) total += source->RewardsCount();
        if (auto* source = context->PyramidBonusesOrNull()) total += source->BonusCount();
    }
    ShowCount(total);
}

}  // namespace Varko::Hud
