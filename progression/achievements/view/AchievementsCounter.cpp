/*
 * Shows how many achievement rewards wait on a badge and keeps it in step with the achievement
 * list. Enabling paints once and then subscribes; each later update of any achievement repaints
 * from the list's own count, so no number is kept here. Disabling ends the subscription.
 */
#include "progression/achievements/view/AchievementsCounter.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/view/AchievementViews.h"

namespace Varko::Achievements {

void AchievementsCounter::OnCloned(const Engine::CloneMap& map) {
    counter = map.Map(counter);
    counterText = map.Map(counterText);
}

void AchievementsCounter::OnEnable() {
    Repaint();
    subscribed = AchievementsOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvUpdated.Subscribe([this](BrisenKovald::Enums::AchievementId) { Repaint(); });
}

// Uses the list remembered at enable time instead of asking for it again, so the id goes back to
// the list that issued it.
void AchievementsCounter::OnDisable() {
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
}

void AchievementsCounter::Repaint() {
    AchievementList* list = AchievementsOrNull();
    const std::int32_t count = list != nullptr ? list->RewardsCount() : 0;
    if (auto* badge = counter.Get()) badge->SetActive(count > 0);
    if (auto* text = counterText.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", count, 0));
}

}  // namespace Varko::Achievements
