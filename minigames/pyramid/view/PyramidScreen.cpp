/*
 * Runs a screen of friend rows on top of one set of shared models. The stage callbacks come in
 * pairs: OnAddedToStage makes the row lists and OnRemovedFromStage disposes them, while OnStart
 * fills those lists and OnSuspend empties them, so the same lists can serve several visits.
 * `friends` and `friendLists` run in parallel, both indexed by tier, and the row list of a tier is
 * handed the same vector that `friends` holds. A collect goes out through a row or its model, and
 * the answer comes back through EvUpdated to OnUpdated, which repaints or hides the row and starts
 * the next collect-all step.
 */
#include "minigames/pyramid/view/PyramidScreen.h"

#include <algorithm>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "minigames/pyramid/view/PyramidScreenCounter.h"

namespace Varko::Pyramid {

struct PyramidScreen::RowList final : Framework::ScrollableWidgetList<PyramidFriendInfoPtr, PyramidFriendWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

namespace {

// A static, because Friends() returns a reference that must stay valid after the call, even for a
// tier that does not exist.
const std::vector<PyramidFriendInfoPtr>& NoFriends() {
    static const std::vector<PyramidFriendInfoPtr> none;
    return none;
}

// Compares addresses, not contents, so a model from an earlier start is not found even if it
// stands for the same friend. Gives -1 when absent.
int IndexOf(const std::vector<PyramidFriendInfoPtr>& list, const PyramidFriendInfo* model) {
    const auto found = std::find_if(list.begin(), list.end(), [model](const PyramidFriendInfoPtr& entry) { return entry.get() == model; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

// Defaulted here and not in the header, because destroying `friendLists` needs the full definition
// of RowList, which only this file has.
PyramidScreen::PyramidScreen() = default;
PyramidScreen::~PyramidScreen() = default;

// Copies the authored fields only. Models, lists, subscriptions and the collect-all state start
// empty, since a clone that shared them would act on the original's rows and listeners.
PyramidScreen::PyramidScreen(const PyramidScreen& other)
    : StageBehaviour(other),
      emptyPyramid(other.emptyPyramid),
      pyramidWithFriends(other.pyramidWithFriends),
      friendScrollInfos(other.friendScrollInfos),
      friendScrollEmpty(other.friendScrollEmpty),
      collectAllButton(other.collectAllButton),
      inviteButton(other.inviteButton),
      infoButton(other.infoButton),
      toolTip(other.toolTip),
      energyCountTicker(other.energyCountTicker),
      goldCountTicker(other.goldCountTicker),
      cardCountTicker(other.cardCountTicker),
      collectDelay(other.collectDelay),
      scrollToDuration(other.scrollToDuration) {}

// The copied references still point at the original's objects until they are mapped to their
// counterparts in the clone. A new authored reference has to be added both here and in the copy
// constructor.
void PyramidScreen::OnCloned(const Engine::CloneMap& map) {
    StageBehaviour::OnCloned(map);
    emptyPyramid = map.Map(emptyPyramid);
    pyramidWithFriends = map.Map(pyramidWithFriends);
    for (auto& scroll : friendScrollInfos) scroll = map.Map(scroll);
    for (auto& marker : friendScrollEmpty) marker = map.Map(marker);
    collectAllButton = map.Map(collectAllButton);
    inviteButton = map.Map(inviteButton);
    infoButton = map.Map(infoButton);
    toolTip = map.Map(toolTip);
    energyCountTicker = map.Map(energyCountTicker);
    goldCountTicker = map.Map(goldCountTicker);
    cardCountTicker = map.Map(cardCountTicker);
}

void PyramidScreen::OnAddedToStage() {
    StageBehaviour::OnAddedToStage();
    for (const auto& scroll : friendScrollInfos) {
        // A missing list keeps its tier's place, so tiers stay the lists' indices.
        friendLists.push_back(scroll.Get() != nullptr ? std::make_unique<RowList>(*scroll.Get(), false) : nullptr);
    }
}

void PyramidScreen::OnRemovedFromStage() {
    for (auto& list : friendLists) {
        if (list) list->Dispose();
    }
    friendLists.clear();
    StageBehaviour::OnRemovedFromStage();
}

void PyramidScreen::OnStart() {
    StageBehaviour::OnStart();
    // Loops over pointers to the references, so none is copied. Each start sets the counters back
    // to zero, which makes them count one visit.
    for (const auto* ticker : {&energyCountTicker, &goldCountTicker, &cardCountTicker}) {
        if (PyramidScreenCounter* counter = ticker->Get()) counter->SetCount(0);
    }
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    subscribed = context != nullptr ? context->PyramidOrNull() : nullptr;
    if (subscribed != nullptr) {
        updatedId = subscribed->EvUpdated.Subscribe([this](PyramidFriendAspect& aspect, bool removed) { OnUpdated(aspect, removed); });
    }
    if (Engine::Button* button = collectAllButton.Get()) collectAllId = button->OnClick().AddListener([this] { CollectAllClick(); });
    if (Engine::Button* button = inviteButton.Get()) inviteId = button->OnClick().AddListener([this] { InviteClick(); });
    if (Engine::Button* button = infoButton.Get()) infoId = button->OnClick().AddListener([this] { InfoClick(); });

    friends.clear();
    bool any = false;
    // The number of lists decides the number of tiers: with three lists, a friend whose SubLevel()
    // is 3 gets no model. Without a controller the tiers are still created, but empty, so the
    // indices below stay valid.
    for (std::size_t tier = 0; tier < friendLists.size(); ++tier) {
        auto models = std::make_shared<std::vector<PyramidFriendInfoPtr>>();
        if (subscribed != nullptr) {
            for (PyramidFriendAspect* aspect : subscribed->Friends()) {
                if (aspect->SubLevel() == static_cast<std::int32_t>(tier)) models->push_back(std::make_shared<PyramidFriendInfo>(aspect));
            }
        }
        // Descending by CompareTo: the model that compares greater comes first.
        std::sort(models->begin(), models->end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) > 0; });
        any = any || !models->empty();
        friends.push_back(std::move(models));
    }
    SetActive(pyramidWithFriends, any);
    if (Engine::Button* button = infoButton.Get()) button->GetGameObject().SetActive(any);
    SetActive(emptyPyramid, !any);

    // Needs the models of every tier, so it stands between the loop that builds them and the loop
    // that fills the lists.
    const Found first = FirstCollectable();
    if (Engine::Button* button = collectAllButton.Get()) button->GetGameObject().SetActive(first.index >= 0);
    for (std::size_t tier = 0; tier < friendLists.size(); ++tier) {
        if (tier < friendScrollEmpty.size()) SetActive(friendScrollEmpty[tier], friends[tier]->empty());
        if (RowList* list = friendLists[tier].get()) {
            // At most one tier gets 0 here. If the first collectable friend is in tier 1, that
            // list is set with 0 and the others with -1.
            const bool scroll = first.index >= 0 && first.tier == tier;
            list->Set(friends[tier], scroll ? 0 : -1, -1, 0.5F);
        }
    }
}

void PyramidScreen::OnSuspend() {
    // Uses the stored pointer instead of asking the context again, so the id goes back to the
    // controller that issued it.
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(updatedId);
    subscribed = nullptr;
    if (Engine::Button* button = collectAllButton.Get()) button->OnClick().RemoveListener(collectAllId);
    if (Engine::Button* button = inviteButton.Get()) button->OnClick().RemoveListener(inviteId);
    if (Engine::Button* button = infoButton.Get()) button->OnClick().RemoveListener(infoId);
    collectAllId = inviteId = infoId = 0;
    // The step must stop before the models are dropped, or it would wake up later and continue a
    // collect-all that belongs to the finished visit.
    StopRoutine(collectStep);
    collectAll = false;
    for (auto& list : friendLists) {
        if (list) list->Reset();
    }
    friends.clear();
    StageBehaviour::OnSuspend();
}

const std::vector<PyramidFriendInfoPtr>& PyramidScreen::Friends(std::size_t tier) const {
    return tier < friends.size() ? *friends[tier] : NoFriends();
}

// Finds the tier by searching for the model, since a model does not carry its position. Null has
// several causes: the model is gone, its tier has no list, or the list has no widget for that
// index.
PyramidFriendWidget* PyramidScreen::WidgetOf(const PyramidFriendInfoPtr& model) const {
    for (std::size_t tier = 0; tier < friends.size() && tier < friendLists.size(); ++tier) {
        const int index = IndexOf(*friends[tier], model.get());
        if (index >= 0) return friendLists[tier] ? friendLists[tier]->GetWidget(index) : nullptr;
    }
    return nullptr;
}

PyramidScreen::Found PyramidScreen::FirstCollectable() const {
    for (std::size_t tier = 0; tier < friends.size(); ++tier) {
        const auto& list = *friends[tier];
        const auto found = std::find_if(list.begin(), list.end(), [](const PyramidFriendInfoPtr& model) { return model->Collectable(); });
        if (found != list.end()) return {tier, static_cast<int>(found - list.begin())};
    }
    return {};
}

void PyramidScreen::UpdateButtons() {
    if (Engine::Button* button = collectAllButton.Get()) button->GetGameObject().SetActive(FirstCollectable().index >= 0);
}

// The flag is set first because CollectFirst clears it again when nothing is collectable. While it
// stays set, OnUpdated keeps the chain going.
void PyramidScreen::CollectAllClick() {
    collectAll = true;
    CollectFirst(PrepareForCollect());
}

PyramidFriendInfoPtr PyramidScreen::PrepareForCollect() {
    const Found found = FirstCollectable();
    if (found.index < 0) return nullptr;
    if (found.tier < friendLists.size() && friendLists[found.tier]) {
        friendLists[found.tier]->ScrollTo(found.index, 0.5F, scrollToDuration);
    }
    return (*friends[found.tier])[static_cast<std::size_t>(found.index)];
}

// A null model ends collect-all. Otherwise the row is clicked as a tap would do, and a friend
// without a widget is acted on directly through its model, so a missing row does not break the
// chain.
void PyramidScreen::CollectFirst(const PyramidFriendInfoPtr& model) {
    if (!model) {
        collectAll = false;
        return;
    }
    if (PyramidFriendWidget* widget = WidgetOf(model)) {
        widget->Click();
    } else {
        model->Action();
    }
}

// With the default times, the next friend is chosen and scrolled to after 2 seconds and acted on
// at 2.3 seconds. Choosing after the first wait lets the previous result settle; the shared
// pointer keeps the model alive during the second.
Engine::Routine PyramidScreen::CollectNext() {
    co_await Engine::WaitForSeconds(collectDelay);
    const PyramidFriendInfoPtr next = PrepareForCollect();
    co_await Engine::WaitForSeconds(scrollToDuration);
    CollectFirst(next);
}

void PyramidScreen::InviteClick() {
    if (auto* context = Minigames::InstalledMinigamesContextOrNull()) context->NavigateToPyramidInvite();
}

void PyramidScreen::InfoClick() {
    if (Engine::Animator* animator = toolTip.Get()) animator->SetTrigger("Show");
}

void PyramidScreen::OnUpdated(PyramidFriendAspect& aspect, bool removed) {
    for (std::size_t tier = 0; tier < friends.size(); ++tier) {
        auto& list = *friends[tier];
        const auto found = std::find_if(list.begin(), list.end(), [&aspect](const PyramidFriendInfoPtr& model) { return model->Aspect() == &aspect; });
        if (found == list.end()) continue;
        // A copy of the shared pointer, because OnFriendHided may erase the list's own entry while
        // this method still needs the model.
        const PyramidFriendInfoPtr model = *found;
        const int index = static_cast<int>(found - list.begin());
        // Read together with the bonus before UpdateState(), which may replace both. They decide
        // below whether units fly: only for a model that was waiting in state Bonus or New.
        const bool waited = model->WaitUpdate() && (model->State() == PyramidFriendState::Bonus || model->State() == PyramidFriendState::New);
        const BrisenKovald::Server::ItemOrBonus earlier = model->Bonus();
        model->UpdateState();
        RowList* rows = tier < friendLists.size() ? friendLists[tier].get() : nullptr;
        // Fetched before the row is hidden, so the hide animation and the flying units still have
        // their widget.
        PyramidFriendWidget* widget = rows != nullptr ? rows->GetWidget(index) : nullptr;
        if (removed) {
            // The aspect goes with its item: the model keeps only what it took.
            model->Detach();
            if (rows != nullptr) {
                Engine::Ref<PyramidScreen> self(this);
                // The callback holds a reference it can test and the model instead of an index:
                // the screen may be gone by then, or earlier rows removed. After a suspension
                // OnFriendHided finds no such model and does nothing.
                rows->Hide(index, list.size() > 1, [self, tier, model](const auto&) {
                    if (PyramidScreen* screen = self.Get()) screen->OnFriendHided(tier, model);
                });
            } else {
                OnFriendHided(tier, model);
            }
            if (widget != nullptr) widget->HideAnimation();
        } else if (widget != nullptr) {
            widget->UpdateState();
        }
        if (widget != nullptr && waited && earlier.IsItem() && earlier.ItemType() == widget->fxItemType) {
            widget->InstantiateFx(GetGameObject(), earlier.ItemCount());
        }
        if (collectAll) {
            // Any friend's update restarts the wait, so at most one step is pending. Two updates
            // one second apart lead to one collect, timed from the second.
            StopRoutine(collectStep);
            collectStep = StartRoutine(CollectNext());
        }
        UpdateButtons();
        // Leaves at the first match. This also matters after a removal without a row list, where
        // the erase has made `found` invalid.
        return;
    }
}

void PyramidScreen::OnFriendHided(std::size_t tier, const PyramidFriendInfoPtr& model) {
    if (tier >= friends.size()) return;
    auto& list = *friends[tier];
    const int index = IndexOf(list, model.get());
    if (index < 0) return;
    // The model leaves the vector before its view is removed, both with the same index, so rows
    // and models line up again afterwards.
    list.erase(list.begin() + index);
    if (tier < friendLists.size() && friendLists[tier]) friendLists[tier]->RemoveView(index);
    if (list.empty() && tier < friendScrollEmpty.size()) SetActive(friendScrollEmpty[tier], true);
}

}  // namespace Varko::Pyramid
