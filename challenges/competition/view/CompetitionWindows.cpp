/*
 * Fills the competition's windows and small views from the installed `CompetitionManager` and
 * passes presses back to it. The offer and the result read the manager once in `Show`, so they do
 * not follow later changes while open. The badge and the switch go through a
 * `CompetitionFollower`, which draws them on enable and again on each `EvUpdated` until disable. A
 * missing manager is a normal case: the windows still open and close, and the small views take
 * their inactive state.
 */
#include "challenges/competition/view/CompetitionWindows.h"

#include <memory>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/competition/CompetitionAspect.h"
#include "challenges/competition/CompetitionConfig.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/competition/view/CompetitionWidget.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Competition::View {

namespace Inventory = Framework::Inventory;

namespace {
/// The rewards as a view's pack; empty without any.
Inventory::ItemOrBonusPack PackOf(const std::vector<BrisenKovald::Server::ItemOrBonus>* rewards) {
    auto pack = std::make_shared<std::vector<Inventory::ItemOrBonusPtr>>();
    // Each reward is copied, so the pack does not depend on the manager's list staying as it is.
    // The result is not null even for null `rewards`, which lets callers test `empty()` directly.
    if (rewards != nullptr) {
        for (const auto& reward : *rewards) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
    }
    return pack;
}
}  // namespace

// Offer ------------------------------------------------------------------------------------------

void CompetitionOffer::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    widget = map.Map(widget);
    text = map.Map(text);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
}

void CompetitionOffer::Show() {
    WindowBaseView::Show();
    CompetitionManager* manager = Challenges::InstalledCompetitionOrNull();
    if (manager == nullptr) return;
    if (auto* label = text.Get()) {
        // Early in the race every team hears the start text; later the leaders and the others differ.
        const std::string& id = manager->ShowStartOffer() ? startTextId : manager->IsWining() ? winingTextId : losingTextId;
        label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", id));
    }
    if (auto* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(PackOf(manager->RewardsOrNull()));
        pack->UpdateState();
    }
}

void CompetitionOffer::OnShowed() {
    WindowBaseView::OnShowed();
    ShowHistory();
}

void CompetitionOffer::ShowHistory() {
    if (auto* race = widget.Get()) race->ShowHistory();
}

void CompetitionOffer::OnClick() {
    if (CompetitionManager* manager = Challenges::InstalledCompetitionOrNull()) manager->NavigateToCompetition();
    HideAndDestroy();
}

// Result -----------------------------------------------------------------------------------------

void CompetitionResult::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
    noReward = map.Map(noReward);
    // The copy constructor copies this reference too; clearing it makes the clone open its own
    // popup instead of delivering into the source's.
    deliveryPopup = nullptr;
}

void CompetitionResult::Show() {
    WindowBaseView::Show();
    CompetitionManager* manager = Challenges::InstalledCompetitionOrNull();
    // No manager and no rewards both end as an empty pack, which hides the pack view and shows
    // `noReward` in its place.
    const Inventory::ItemOrBonusPack pack = PackOf(manager != nullptr ? manager->CupRewardsOrNull() : nullptr);
    if (auto* view = itemOrBonusPackView.Get()) {
        view->GetGameObject().SetActive(!pack->empty());
        if (!pack->empty()) {
            view->SetPack(pack);
            view->UpdateState();
        }
    }
    if (auto* none = noReward.Get()) none->SetActive(pack->empty());
}

void CompetitionResult::OnClick() {
    // The views were filled from copies in `Show`, so delivery does not read the manager's rewards
    // after the claim.
    if (CompetitionManager* manager = Challenges::InstalledCompetitionOrNull()) manager->Claim();
    if (auto* pack = itemOrBonusPackView.Get()) {
        for (Inventory::ItemOrBonusView* view : pack->ItemOrBonusViews()) Deliver(view);
    }
    HideAndDestroy();
}

void CompetitionResult::Deliver(Inventory::ItemOrBonusView* view) {
    if (view == nullptr || !view->ItemOrBonus() || view->IconTransformOrNull() == nullptr) return;
    // The first view with something to deliver opens the popup and the rest share it, so a result
    // without rewards opens none.
    if (deliveryPopup.Get() == nullptr) {
        auto* context = Challenges::InstalledChallengesContextOrNull();
        Core::PopUpFactory* factory = context != nullptr ? context->ChallengesPopUpFactoryOrNull() : nullptr;
        if (factory == nullptr) return;
        deliveryPopup = Inventory::ItemOrBonusDeliveryPopup::Show(*factory);
        if (auto* popup = deliveryPopup.Get()) popup->BlockBars();
    }
    if (auto* popup = deliveryPopup.Get()) popup->DeliverToHud(view->ItemOrBonus(), *view->IconTransformOrNull());
    view->GetGameObject().SetActive(false);
}

// Badge ------------------------------------------------------------------------------------------

void CompetitionBadge::OnCloned(const Engine::CloneMap& map) {
    badge = map.Map(badge);
    animator = map.Map(animator);
}

// `Stop` comes first because it needs the old manager to unsubscribe from. `update` is called
// before it is moved into the subscription, and also without a manager, so that the view can draw
// its inactive state; it then hears nothing until the next `Follow`.
void CompetitionFollower::Follow(std::function<void()> update) {
    Stop();
    manager = Challenges::InstalledCompetitionOrNull();
    update();
    if (manager != nullptr) updated = manager->EvUpdated.Subscribe(std::move(update));
}

void CompetitionFollower::Stop() {
    // An id of 0 means no subscription, so a second `Stop` does nothing.
    if (manager != nullptr && updated != 0) manager->EvUpdated.Unsubscribe(updated);
    updated = 0;
}

void CompetitionBadge::OnEnable() {
    // The callback captures `this`, so `OnDisable` has to end the subscription before the badge
    // goes away.
    follower.Follow([this] { UpdateState(); });
}

void CompetitionBadge::OnDisable() { follower.Stop(); }

void CompetitionBadge::UpdateState() {
    CompetitionManager* manager = follower.Manager();
    const CompetitionTeamConfig* config = manager != nullptr ? manager->GetMyTeamConfig(competitionCup) : nullptr;
    if (auto* image = badge.Get()) image->SetSprite(config != nullptr ? (isBig ? config->badgeBig : config->badge) : nullptr);
    const bool visible = config != nullptr && manager->IsActive();
    // With an animator, showing and hiding is left to its `show` flag and the image's object is
    // not switched; without one the object itself is switched and the attention state has no
    // display.
    if (auto* animation = animator.Get()) {
        animation->SetBool("show", visible);
        animation->SetBool("attention", manager != nullptr && manager->CanShowOffer());
    } else if (auto* image = badge.Get()) {
        image->GetGameObject().SetActive(visible);
    }
}

void CompetitionBadge::OnClick() {
    if (CompetitionManager* manager = follower.Manager()) manager->ShowOffer();
}

// Switch view ------------------------------------------------------------------------------------

void CompetitionView::OnEnable() {
    follower.Follow([this] { UpdateState(); });
}

void CompetitionView::OnDisable() { follower.Stop(); }

void CompetitionView::UpdateState() {
    CompetitionManager* manager = follower.Manager();
    // A running competition of another kind counts as inactive here: the first event then carries
    // false and the second true. Both are raised on every update, even when nothing changed, so
    // listeners must bear repeats.
    const bool active = manager != nullptr && manager->IsActive() && manager->Kind() == kind;
    competitionActive.Invoke(active);
    competitionInactive.Invoke(!active);
    if (bindings.active) bindings.active(GetGameObject(), active);
    if (bindings.inactive) bindings.inactive(GetGameObject(), !active);
}

void CompetitionView::OnClick() {
    if (CompetitionManager* manager = follower.Manager()) manager->ShowOffer();
}

namespace {
// The notice may be destroyed or begin to hide during the wait, so its reference is looked up
// again afterwards and a notice already hiding is left alone.
Engine::Routine HideNoticeAfter(Engine::Ref<TeamPlaceNotice> notice, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (auto* alive = notice.Get(); alive != nullptr && !alive->Hiding()) alive->HideAndDestroy();
}
}  // namespace

void TeamPlaceNotice::OnShowed() {
    WindowBaseView::OnShowed();
    StartRoutine(HideNoticeAfter(this, showDelay));
}

}  // namespace Varko::Competition::View
