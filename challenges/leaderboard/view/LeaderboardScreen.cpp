/*
 * Keeps the visible rows in step with the last board and mode chosen. A tab or mode change stores
 * the choice and calls `UpdateLeaderboard`, which swaps the list for the loader and sends a
 * request. The answer comes back through the subscribed event to `OnLeaderboardUpdated`, which
 * fills the list if it still matches the choice. `Init` can make tabs only after `Awake` has made
 * their pool, and answers are heard only between `OnStart` and `OnSuspend`.
 */
#include "challenges/leaderboard/view/LeaderboardScreen.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/leaderboard/ILeaderboardViewContext.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "challenges/leaderboard/view/LeaderboardPlayerWidget.h"
#include "challenges/leaderboard/view/LeaderboardToggle.h"
#include "challenges/leaderboard/view/LeaderboardTypes.h"
#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/lists/WidgetListWithPool.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Varko::Leaderboard {

struct LeaderboardScreen::List final : Framework::ScrollableWidgetList<Score, LeaderboardPlayerWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

struct LeaderboardScreen::TabPool final : Framework::WidgetListWithPool<LeaderboardToggle, Features::LeaderboardId> {
    using WidgetListWithPool::WidgetListWithPool;
};

// Defaulted here, where `List` and `TabPool` are complete, because the `unique_ptr` members need
// the full types to destroy them.
LeaderboardScreen::LeaderboardScreen() = default;
LeaderboardScreen::~LeaderboardScreen() = default;

// The subscription id is left at 0 as well, so a copy never unsubscribes the listener of its
// source.
LeaderboardScreen::LeaderboardScreen(const LeaderboardScreen& other)
    : StageBehaviour(other),
      ILeaderboardScreen(other),
      types(other.types),
      scroll(other.scroll),
      loader(other.loader),
      description(other.description),
      toggleTemplate(other.toggleTemplate),
      toggleContainer(other.toggleContainer),
      toggles(other.toggles),
      loginToFacebook(other.loginToFacebook) {}

void LeaderboardScreen::OnCloned(const Engine::CloneMap& map) {
    scroll = map.Map(scroll);
    loader = map.Map(loader);
    description = map.Map(description);
    toggleTemplate = map.Map(toggleTemplate);
    toggleContainer = map.Map(toggleContainer);
    toggles = map.Map(toggles);
    loginToFacebook = map.Map(loginToFacebook);
}

void LeaderboardScreen::Awake() {
    StageBehaviour::Awake();
    leaderboards = InstalledLeaderboardOrNull();
    if (LeaderboardToggle* tab = toggleTemplate.Get()) togglePool = std::make_unique<TabPool>(*tab, toggleContainer.Get(), TAB_POOL);
    if (auto* settings = scroll.Get()) list = std::make_unique<List>(*settings, true);
}

void LeaderboardScreen::Init(const std::vector<Features::LeaderboardId>& ids) {
    if (ids.empty()) {
        Engine::Log::Warning("[LeaderboardScreen] [Init] no leaderboards");
        return;
    }
    // Chosen before a tab is switched on: the first tab then reports a board already shown, and
    // `SetLeaderboard` returns without a request, which is left to `OnStart`. If the front board
    // has no style, the first tab belongs to a later board and moves the screen to it.
    boardId = ids.front();
    hasBoard = true;
    std::vector<LeaderboardToggle*> made;
    if (togglePool) made = togglePool->Set(ids);
    if (!made.empty()) {
        if (Engine::Toggle* first = made.front()->toggle.Get()) first->SetIsOn(true);
    }
    if (Engine::GameObject* row = toggles.Get()) row->SetActive(made.size() >= 2);
}

void LeaderboardScreen::OnStart() {
    StageBehaviour::OnStart();
    // An id of 0 means not subscribed, so a repeated start adds no second listener. Subscribing
    // comes before the request so that an answer raised during that call is heard.
    if (leaderboards != nullptr && updated == 0) {
        updated = leaderboards->EvLeaderboardUpdated.Subscribe(
            [this](Features::LeaderboardId id, bool friends, const Top& top) { OnLeaderboardUpdated(id, friends, top); });
    }
    UpdateLeaderboard();
}

void LeaderboardScreen::SetLeaderboard(Features::LeaderboardId id) {
    // `hasBoard` is tested too, since the first id chosen may equal the default `boardId`.
    if (hasBoard && id == boardId) return;
    boardId = id;
    hasBoard = true;
    UpdateLeaderboard();
}

void LeaderboardScreen::SetTopFriends(bool value) {
    // Mode toggles report their state again whenever they are enabled; this test keeps such
    // repeats from sending requests.
    if (value == topFriends) return;
    Engine::Log::InfoF("[LeaderboardScreen] [SetTopFriends] {0}", value ? "friends" : "world");
    topFriends = value;
    UpdateLeaderboard();
}

void LeaderboardScreen::UpdateLeaderboard() {
    if (Engine::GameObject* waiting = loader.Get()) waiting->SetActive(true);
    if (auto* settings = scroll.Get()) settings->GetGameObject().SetActive(false);
    const LeaderboardStyle* style = types != nullptr ? types->GetStyle(boardId.Type()) : nullptr;
    if (Framework::TextFormatEntity* text = description.Get()) {
        text->GetGameObject().SetActive(style != nullptr);
        text->SetFormatItem(Framework::TextFormatItem::FromTextId("text", style != nullptr ? style->descriptionId : std::string()));
    }
    if (!hasBoard || leaderboards == nullptr) return;
    leaderboards->RequestLeaderboard(boardId, topFriends);
}

void LeaderboardScreen::OnLeaderboardUpdated(Features::LeaderboardId id, bool friends, const Top& top) {
    if (!hasBoard || id != boardId || friends != topFriends) return;
    if (Engine::GameObject* waiting = loader.Get()) waiting->SetActive(false);
    if (auto* settings = scroll.Get()) settings->GetGameObject().SetActive(true);
    // The list gets its own copy of the rows, so it does not depend on `top` once the event is
    // over.
    if (list) list->Set(std::make_shared<const std::vector<Score>>(top.rows), 0, top.selfIndex, 0.5F);
    if (Engine::GameObject* login = loginToFacebook.Get()) {
        ILeaderboardViewContext* context = InstalledLeaderboardContextOrNull();
        // Decided only when an answer is accepted, so the button keeps its earlier state while the
        // loader shows. Without a context it is hidden.
        login->SetActive(topFriends && context != nullptr && !context->IsFacebookLoggedIn());
    }
}

void LeaderboardScreen::OnLoginButton() {
    if (ILeaderboardViewContext* context = InstalledLeaderboardContextOrNull()) context->LoginToFacebook();
}

std::vector<LeaderboardToggle*> LeaderboardScreen::Tabs() const {
    std::vector<LeaderboardToggle*> tabs;
    if (togglePool) togglePool->ForEach([&](LeaderboardToggle& tab) { tabs.push_back(&tab); });
    return tabs;
}

std::shared_ptr<const std::vector<Score>> LeaderboardScreen::Rows() const { return list ? list->GetModel() : nullptr; }

int LeaderboardScreen::MyRowIndex() const { return list ? list->MyItemIndex() : -1; }

// Zeroing the id makes a second call do nothing, as when a suspended screen is destroyed.
void LeaderboardScreen::Unsubscribe() {
    if (leaderboards != nullptr && updated != 0) leaderboards->EvLeaderboardUpdated.Unsubscribe(updated);
    updated = 0;
}

void LeaderboardScreen::OnSuspend() {
    // Done before the list is emptied, so no later answer fills it again while the screen is
    // covered.
    Unsubscribe();
    if (list) list->Reset();
    StageBehaviour::OnSuspend();
}

void LeaderboardScreen::OnRemovedFromStage() {
    if (list) list->Dispose();
    if (togglePool) togglePool->Dispose();
    StageBehaviour::OnRemovedFromStage();
}

void LeaderboardScreen::OnDestroy() {
    Unsubscribe();
    StageBehaviour::OnDestroy();
}

}  // namespace Varko::Leaderboard
