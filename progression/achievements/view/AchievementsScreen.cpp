/*
 * Builds one row model per described achievement at start and keeps those models current while the
 * screen runs. The list widget exists from being added to the stage until removal, while models
 * and subscriptions are set up at start and the subscriptions end at suspend. List updates go to
 * the matching model; a confirmed claim opens a dialog and mutes the rows through
 * `achievementRewardPopupActive` until it closes.
 */
#include "progression/achievements/view/AchievementsScreen.h"

#include <algorithm>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/Log.h"
#include "progression/achievements/AchievementAspect.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/view/AchievementPopUps.h"
#include "progression/achievements/view/AchievementViews.h"
#include "progression/achievements/view/AchievementWidget.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Achievements {

using BrisenKovald::Enums::AchievementId;

struct AchievementsScreen::RowList final : Framework::ScrollableWidgetList<AchievementWidgetModelPtr, AchievementWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

AchievementsScreen::AchievementsScreen() = default;
// Copies only the scroll reference and the descriptions; the list, models and subscriptions start
// empty, since `list` has a single owner and the ids belong to the source.
AchievementsScreen::AchievementsScreen(const AchievementsScreen& other) : StageBehaviour(other), scroll(other.scroll), descs(other.descs) {}
AchievementsScreen::~AchievementsScreen() = default;

void AchievementsScreen::OnCloned(const Engine::CloneMap& map) { scroll = map.Map(scroll); }

void AchievementsScreen::OnAddedToStage() {
    // Made before the base call, so anything the base triggers there already finds the list.
    // Without a scroll behaviour `list` stays null, which is why its other uses check it.
    if (auto* behaviour = scroll.Get()) list = std::make_unique<RowList>(*behaviour, false);
    StageBehaviour::OnAddedToStage();
}

void AchievementsScreen::OnRemovedFromStage() {
    if (list) list->Dispose();
    list.reset();
    StageBehaviour::OnRemovedFromStage();
}

void AchievementsScreen::OnStart() {
    StageBehaviour::OnStart();
    subscribed = AchievementsOrNull();
    models.clear();
    if (subscribed != nullptr) {
        changedId = subscribed->EvUpdated.Subscribe([this](AchievementId id) { OnChanged(id); });
        claimedId = subscribed->EvRewardClaimed.Subscribe(
            [this](AchievementId id, std::int32_t level, const BrisenKovald::Server::ItemOrBonus& reward) { OnRewardClaimed(id, level, reward); });
        for (AchievementAspect* achievement : subscribed->Entries()) {
            const AchievementDescription* desc = descs.Get(achievement->AchievementId());
            // An achievement without a description gets no row, because the model needs one; the
            // error names it and the remaining rows are still built.
            if (desc == nullptr) {
                Engine::Log::ErrorF("[AchievementsScreen] [OnStart] Desc not found {0}", BrisenKovald::Enums::ToString(achievement->AchievementId()));
                continue;
            }
            models.push_back(std::make_shared<AchievementWidgetModel>(achievement, subscribed->GetReward(achievement->AchievementId()), *desc));
        }
    }
    // The list receives its own vector, but the pointers in it are shared with `models`, so a
    // reward set on a model here reaches the row that shows it.
    if (list) list->Set(std::make_shared<const std::vector<AchievementWidgetModelPtr>>(models), 0, -1, 0.5F);
}

void AchievementsScreen::OnSuspend() {
    if (subscribed != nullptr) {
        subscribed->EvUpdated.Unsubscribe(changedId);
        subscribed->EvRewardClaimed.Unsubscribe(claimedId);
    }
    subscribed = nullptr;
    if (list) list->Reset();
    StageBehaviour::OnSuspend();
}

void AchievementsScreen::OnRewardClaimed(AchievementId, std::int32_t, const BrisenKovald::Server::ItemOrBonus& reward) {
    auto* context = Tutorial::ProgressionContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (factory == nullptr) return;
    // Set only once a factory is known. Without a dialog nothing would clear the flag, and the
    // rows would stay muted.
    achievementRewardPopupActive = true;
    // The dialog may outlive the screen, so the callback holds a reference it can test instead of
    // `this`.
    Engine::Ref<AchievementsScreen> self = this;
    AchievementPopUps::ShowAchievementRewardPopup(*factory, reward, [self] {
        AchievementsScreen* screen = self.Get();
        if (screen == nullptr) return;
        screen->achievementRewardPopupActive = false;
        for (const auto& model : screen->models) model->ForceUpdate();
    });
}

void AchievementsScreen::OnChanged(AchievementId id) {
    AchievementList* achievements = AchievementsOrNull();
    for (const auto& model : models) {
        if (model->Aspect == nullptr) continue;
        // A removed achievement is no longer among the entries: its row forgets it.
        if (achievements != nullptr) {
            const auto& entries = achievements->Entries();
            // Compares addresses only, without reading through `Aspect`, so this has to come
            // before the call to `AchievementId()` below.
            if (std::find(entries.begin(), entries.end(), model->Aspect) == entries.end()) {
                model->Aspect = nullptr;
                model->SetReward(nullptr, true);
                continue;
            }
        }
        if (model->Aspect->AchievementId() != id) continue;
        // The new reward is stored at once even while the dialog is open; only the event is held
        // back. When the dialog closes, `ForceUpdate` makes the row show the stored value.
        model->SetReward(achievements != nullptr ? achievements->GetReward(id) : nullptr, achievementRewardPopupActive);
        return;
    }
}

}  // namespace Varko::Achievements
