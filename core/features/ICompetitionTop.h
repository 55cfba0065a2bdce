#pragma once
// What the navigation reads of the team competition before it shows the top list.

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Features {

/// One entry of the competition's top list: a user, the score and the place (from 0).
struct CompetitionPlayerInfo {
    std::int64_t userId = 0;
    std::int32_t score = 0;
    std::int32_t rank = 0;
};

/// The competition manager's top list (`CompetitionManager`) and the top screen's choice of the
/// players it shows first (`CompetitionTopScreen.GetVisibleUserIds`). The competition feature
/// implements it; the game context holds a stand-in whose competition is inactive.
/// Main thread only.
class ICompetitionTop {
public:
    virtual ~ICompetitionTop() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual std::vector<CompetitionPlayerInfo> GetTop() const = 0;
    /// The instantiated and filled top screen, or null.
    virtual Engine::GameObject* ShowTop() = 0;
    /// The user ids of the first 10 entries.
    [[nodiscard]] virtual std::vector<std::int64_t> GetVisibleUserIds(const std::vector<CompetitionPlayerInfo>& top) const = 0;

protected:
    ICompetitionTop() = default;
    ICompetitionTop(const ICompetitionTop&) = default;
    ICompetitionTop& operator=(const ICompetitionTop&) = default;
};

}  // namespace Varko::Features
