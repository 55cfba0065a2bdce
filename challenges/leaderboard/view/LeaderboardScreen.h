#pragma once
// The full-screen leaderboard: one board at a time, its tabs, the global or friends' mode and the
// player's own row pinned.

#include <memory>
#include <vector>

#include "challenges/leaderboard/LeaderboardCache.h"
#include "core/features/ILeaderboardScreen.h"
#include "core/features/LeaderboardId.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
class TextFormatEntity;
}

namespace Varko::Leaderboard {

class LeaderboardController;
class LeaderboardPlayerWidget;
class LeaderboardToggle;
class LeaderboardTypes;

/// Waiting (loader shown) from each request until the answer for the board and mode shown; answers
/// for another board or mode are ignored, so quick tab switches show only the last choice. Tabs
/// stay while another content covers the screen; the list is asked again on return.
class LeaderboardScreen final : public Framework::StageBehaviour, public Features::ILeaderboardScreen {
public:
    ENGINE_CLONEABLE(LeaderboardScreen)
    /// The pool of tabs made at once.
    static constexpr int TAB_POOL = 2;

    LeaderboardScreen();
    /// A copy starts without its lists and its board; it makes its lists when it wakes.
    LeaderboardScreen(const LeaderboardScreen& other);
    ~LeaderboardScreen() override;
    void OnCloned(const Engine::CloneMap& map) override;

    /// The first board is shown; one tab per board with a style, shown from two tabs on.
    void Init(const std::vector<Features::LeaderboardId>& ids) override;
    void SetLeaderboard(Features::LeaderboardId id);
    void SetTopFriends(bool value);
    /// Shows the loader and asks the leaderboards for the board and mode shown.
    void UpdateLeaderboard();
    void OnLeaderboardUpdated(Features::LeaderboardId id, bool friends, const Top& top);
    /// Bound to the Facebook log-in button.
    void OnLoginButton();

    [[nodiscard]] Features::LeaderboardId BoardId() const { return boardId; }
    [[nodiscard]] bool TopFriends() const { return topFriends; }
    /// The tabs made, in order.
    [[nodiscard]] std::vector<LeaderboardToggle*> Tabs() const;
    /// The rows bound last (null before the first answer), and the pinned own row's index.
    [[nodiscard]] std::shared_ptr<const std::vector<Score>> Rows() const;
    [[nodiscard]] int MyRowIndex() const;

    std::shared_ptr<const LeaderboardTypes> types;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    Engine::Ref<Engine::GameObject> loader;
    Engine::Ref<Framework::TextFormatEntity> description;
    Engine::Ref<LeaderboardToggle> toggleTemplate;
    Engine::Ref<Engine::GameObject> toggleContainer;
    Engine::Ref<Engine::GameObject> toggles;
    Engine::Ref<Engine::GameObject> loginToFacebook;

protected:
    void Awake() override;
    void OnStart() override;
    void OnSuspend() override;
    void OnRemovedFromStage() override;
    void OnDestroy() override;

private:
    struct List;
    struct TabPool;
    void Unsubscribe();

    std::unique_ptr<List> list;
    std::unique_ptr<TabPool> togglePool;
    LeaderboardController* leaderboards = nullptr;
    Engine::SubscriptionId updated = 0;
    Features::LeaderboardId boardId;
    bool hasBoard = false;
    bool topFriends = false;
};

}  // namespace Varko::Leaderboard
