#pragma once
// The full-screen list of the competition's best players, with the player's own row pinned.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/features/ICompetitionTop.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::Competition {
class CompetitionManager;
}

namespace Varko::Competition::View {

class CompetitionPlayerWidget;

/// Lives on the navigation stack and leaves itself as soon as the competition stops being
/// active.
class CompetitionTopScreen final : public Framework::StageBehaviour {
public:
    ENGINE_CLONEABLE(CompetitionTopScreen)
    /// How many rows' avatars are loaded before the screen shows.
    static constexpr std::size_t kVisibleRows = 10;

    CompetitionTopScreen();
    /// A copy starts without its list; it makes its own when it wakes.
    CompetitionTopScreen(const CompetitionTopScreen& other);
    ~CompetitionTopScreen() override;

    /// Fills the list from the first row, the player's own row pinned.
    void Init(CompetitionManager& competition, const std::vector<Features::CompetitionPlayerInfo>& top);
    /// The user ids of the first rows, in list order.
    [[nodiscard]] static std::vector<std::int64_t> GetVisibleUserIds(const std::vector<Features::CompetitionPlayerInfo>& top);
    void OnStateChanged();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    /// Set in the template; the screen does not depend on it.
    std::int32_t preloadUserCount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    struct List;
    /// Fills the list with `rows` from the first row, the player's own row pinned.
    void Fill();

    std::unique_ptr<List> list;
    /// The rows of `Init`, kept so that a screen returned to after a suspend shows them again.
    std::shared_ptr<const std::vector<Features::CompetitionPlayerInfo>> rows;
    /// The list was emptied by a suspend and waits for the next start to be filled again.
    bool emptied = false;
    CompetitionManager* manager = nullptr;
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::Competition::View
