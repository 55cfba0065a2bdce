#pragma once
// One board's tab of the leaderboard screen.

#include <memory>

#include "challenges/leaderboard/view/AnimatedToggle.h"
#include "core/features/LeaderboardId.h"
#include "core/lists/IListWidget.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Leaderboard {

class LeaderboardScreen;
class LeaderboardTypes;

/// A pooled tab over a board: its title from the board type's style; switched on, it shows its
/// board on the screen.
class LeaderboardToggle final : public AnimatedToggle, public Framework::IListWidget<Features::LeaderboardId> {
public:
    ENGINE_CLONEABLE(LeaderboardToggle)

    LeaderboardToggle() = default;
    LeaderboardToggle(const LeaderboardToggle& other)
        : AnimatedToggle(other), IListWidget(other), types(other.types), title(other.title), screen(other.screen) {}
    void OnCloned(const Engine::CloneMap& map) override;

    /// False (no tab) for a board whose type has no style.
    bool Set(const Features::LeaderboardId& id) override;
    [[nodiscard]] Features::LeaderboardId Model() const override { return model; }
    void Reset() override;
    void SetOn(bool value) override;

    std::shared_ptr<const LeaderboardTypes> types;
    Engine::Ref<Framework::TextFormatEntity> title;
    Engine::Ref<LeaderboardScreen> screen;

private:
    Features::LeaderboardId model;
    bool hasModel = false;
};

}  // namespace Varko::Leaderboard
