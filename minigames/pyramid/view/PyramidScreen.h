#pragma once
// The friends pyramid screen: one list of invited friends per tier, collect-all and the counters.

#include <memory>
#include <vector>

#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/pyramid/view/PyramidFriendWidget.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::Pyramid {

class PyramidController;
class PyramidFriendAspect;
class PyramidScreenCounter;

/// Built from the pyramid's friends at every start (friends created while it is shown appear at
/// the next start; rows are not re-sorted after updates) and dropped at every suspension. A tap
/// or collect-all acts on a friend; its update repaints the row (a removal hides it) and flies
/// the collected units into the counter of that resource. Collect-all acts on the first
/// collectable friend at once and on each next one `collectDelay` + `scrollToDuration` after the
/// previous friend's update, until none is left. Main thread only.
class PyramidScreen final : public Framework::StageBehaviour {
public:
    PyramidScreen();
    PyramidScreen(const PyramidScreen& other);
    ~PyramidScreen() override;
    PyramidScreen& operator=(const PyramidScreen&) = delete;
    ENGINE_CLONEABLE(PyramidScreen)

    void CollectAllClick();
    void InviteClick();
    void InfoClick();
    void UpdateButtons();
    void OnUpdated(PyramidFriendAspect& aspect, bool removed);
    void OnFriendHided(std::size_t tier, const PyramidFriendInfoPtr& model);

    [[nodiscard]] bool CollectAll() const { return collectAll; }
    /// The models of a tier, in the list's order.
    [[nodiscard]] const std::vector<PyramidFriendInfoPtr>& Friends(std::size_t tier) const;
    [[nodiscard]] std::size_t TierCount() const { return friends.size(); }
    /// The row widget that shows the model now, or null.
    [[nodiscard]] PyramidFriendWidget* WidgetOf(const PyramidFriendInfoPtr& model) const;

    void OnCloned(const Engine::CloneMap& map) override;

    // Authored
    Engine::Ref<Engine::GameObject> emptyPyramid;
    Engine::Ref<Engine::GameObject> pyramidWithFriends;
    std::vector<Engine::Ref<Framework::ScrollableWidgetListBehaviour>> friendScrollInfos;
    std::vector<Engine::Ref<Engine::GameObject>> friendScrollEmpty;
    Engine::Ref<Engine::Button> collectAllButton;
    Engine::Ref<Engine::Button> inviteButton;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Animator> toolTip;
    Engine::Ref<PyramidScreenCounter> energyCountTicker;
    Engine::Ref<PyramidScreenCounter> goldCountTicker;
    Engine::Ref<PyramidScreenCounter> cardCountTicker;
    float collectDelay = 2;
    float scrollToDuration = 0.3F;

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    struct RowList;
    struct Found {
        std::size_t tier = 0;
        int index = -1;
    };

    /// The first tier (and index) whose list holds a collectable friend; index -1 for none.
    [[nodiscard]] Found FirstCollectable() const;
    /// The next collectable friend, scrolled to the middle of its list; null for none.
    PyramidFriendInfoPtr PrepareForCollect();
    void CollectFirst(const PyramidFriendInfoPtr& model);
    Engine::Routine CollectNext();

    std::vector<std::shared_ptr<std::vector<PyramidFriendInfoPtr>>> friends;
    std::vector<std::unique_ptr<RowList>> friendLists;
    PyramidController* subscribed = nullptr;
    Engine::SubscriptionId updatedId = 0;
    Engine::SubscriptionId collectAllId = 0;
    Engine::SubscriptionId inviteId = 0;
    Engine::SubscriptionId infoId = 0;
    Engine::RoutineHandle collectStep;
    bool collectAll = false;
};

}  // namespace Varko::Pyramid
