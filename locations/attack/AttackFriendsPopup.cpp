/*
 * Fills a scrollable list with the friends of the installed context and swaps it for a notice when
 * there are none. `Start` builds the list, `Show` fills it, and between `OnEnable` and `OnDisable`
 * each change of the friends repaints it.
 */
#include "locations/attack/AttackFriendsPopup.h"

#include <vector>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/scene/GameObject.h"
#include "locations/attack/AttackFriendWidget.h"
#include "locations/attack/IAttackScreenContext.h"
#include "services/friends/FacebookFriends.h"

namespace Varko::Locations {

namespace {
Services::FacebookFriends* FriendsOrNull() {
    IAttackScreenContext* context = InstalledAttackScreenContextOrNull();
    return context != nullptr ? context->FacebookFriendsOrNull() : nullptr;
}
}  // namespace

struct AttackFriendsPopup::FriendList final : Framework::ScrollableWidgetList<Services::FacebookFriend, AttackFriendWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

// Defined here because `FriendList` is complete only in this file, which the `unique_ptr` needs
// for its destructor.
AttackFriendsPopup::AttackFriendsPopup() = default;
// Copies just the scene references; a clone builds its own list and makes its own subscription.
AttackFriendsPopup::AttackFriendsPopup(const AttackFriendsPopup& other)
    : WindowBaseView(other), scroll(other.scroll), noFriendsInfo(other.noFriendsInfo) {}
AttackFriendsPopup::~AttackFriendsPopup() = default;

void AttackFriendsPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    scroll = map.Map(scroll);
    noFriendsInfo = map.Map(noFriendsInfo);
}

void AttackFriendsPopup::Start() {
    if (auto* behaviour = scroll.Get()) list = std::make_unique<FriendList>(*behaviour, false);
    WindowBaseView::Start();
}

void AttackFriendsPopup::Show() {
    UpdateView();
    WindowBaseView::Show();
}

// Without a context or friends object the list counts as empty. `list` is still null before
// `Start`, and then only the two objects are switched.
void AttackFriendsPopup::UpdateView() {
    Services::FacebookFriends* friends = FriendsOrNull();
    auto shown = std::make_shared<std::vector<Services::FacebookFriend>>();
    // The rows get a copy, so a later change of the friends reaches them only through another
    // `UpdateView`.
    if (friends != nullptr) *shown = friends->Friends;
    if (list) list->Set(shown, 0, -1, 0.5F);
    if (Engine::GameObject* info = noFriendsInfo.Get()) info->SetActive(shown->empty());
    if (auto* behaviour = scroll.Get()) behaviour->GetGameObject().SetActive(!shown->empty());
}

void AttackFriendsPopup::OnEnable() {
    WindowBaseView::OnEnable();
    subscribed = FriendsOrNull();
    if (subscribed != nullptr) subscription = subscribed->changed().Subscribe([this](std::int64_t) { UpdateView(); });
}

void AttackFriendsPopup::OnDisable() {
    // The remembered pointer is used only if the context still returns the same object; one that
    // was replaced may be gone.
    if (subscribed != nullptr && subscribed == FriendsOrNull()) subscribed->changed().Unsubscribe(subscription);
    subscribed = nullptr;
    WindowBaseView::OnDisable();
}

void AttackFriendsPopup::OnDestroy() {
    if (list) list->Dispose();
    list.reset();
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::Locations
