/*
 * Shows one prize in a dialog and plays its animations around the opening and the closing. Init
 * hands the prize to the view and starts a short routine for the "Show" state, and OnClick hides
 * the dialog and plays "Effect". Enabling and disabling keep a shared counter of open prize
 * dialogs in balance.
 */
#include "progression/achievements/view/AchievementRewardPopup.h"

#include <memory>

#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Achievements {

namespace {

// Both parameters are taken by value because the routine outlives the call that started it. The
// animator is tested again after the wait, since the dialog may be gone by then.
Engine::Routine PlayLater(Engine::Ref<Engine::Animator> animator, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (auto* alive = animator.Get()) alive->Play("Show");
}

Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

}  // namespace

void AchievementRewardPopup::OnCloned(const Engine::CloneMap& map) {
    DialogWindowView::OnCloned(map);
    prizePic = map.Map(prizePic);
}

void AchievementRewardPopup::Init(const BrisenKovald::Server::ItemOrBonus& prize) {
    auto* view = prizePic.Get();
    if (view == nullptr) return;
    view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(prize));
    if (auto* animator = view->GetGameObject().GetComponent<Engine::Animator>()) StartRoutine(PlayLater(animator, 0.2F));
}

void AchievementRewardPopup::OnClick() {
    HideAndDestroy();
    // Played after the hide has been requested; if the prize view no longer exists, nothing
    // happens.
    PlayPrize("Effect");
}

void AchievementRewardPopup::PlayPrize(const char* state) {
    if (auto* view = prizePic.Get()) {
        if (auto* animator = view->GetGameObject().GetComponent<Engine::Animator>()) animator->Play(state);
    }
}

void AchievementRewardPopup::OnEnable() {
    DialogWindowView::OnEnable();
    if (Core::Counters* counters = CountersOrNull()) {
        counters->Increment(Core::CounterID::NumPrizePopups, 1);
        // Set only when the increment took place. If counters were missing at enabling but present
        // at disabling, an unconditional decrement would lower the count by one too many.
        counted = true;
    }
}

void AchievementRewardPopup::OnDisable() {
    if (counted) {
        if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumPrizePopups, 1);
        counted = false;
    }
    DialogWindowView::OnDisable();
}

}  // namespace Varko::Achievements
