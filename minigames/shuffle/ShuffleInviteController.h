#pragma once
// The duel's invitation prompts: a neighbour of the league tournament suggested as an opponent
// now and then, at quiet moments, while the player is in the duel's lobby.

#include <cstdint>

#include "core/counters/CounterQuery.h"
#include "engine/routines/Routine.h"
#include "minigames/shuffle/ShuffleController.h"

namespace Varko::Core {
class Counters;
class PopUpFactory;
}  // namespace Varko::Core
namespace Varko::Framework::Users {
class UserInfoManager;
}

namespace Varko::Shuffle {

/// Made at most once per run by the controller (configuration "enabled" and "inviteEnabled").
/// While active (the lobby), a routine on the persistent host waits for the start, the first delay
/// (the repeat delay once a prompt was shown), shows at most one prompt at a quiet moment, waits
/// until nothing is open, and starts again while prompts are left for the run.
class ShuffleInviteController final {
public:
    static constexpr std::int64_t INVALID_USER_ID = -1;

    struct Settings {
        std::int32_t firstDelayInSec = 0;
        std::int32_t delayInSec = 0;
        std::int32_t maxShowsPerSession = 0;
    };

    ShuffleInviteController(ShuffleController& shuffle, Settings settings, Core::Counters& counters,
                            Core::PopUpFactory* popUpFactory, Framework::Users::UserInfoManager& users, ShuffleLinks links);
    ~ShuffleInviteController();
    ShuffleInviteController(const ShuffleInviteController&) = delete;
    ShuffleInviteController& operator=(const ShuffleInviteController&) = delete;

    /// After every duel update with `Disabled`.
    void Toggle(bool isActive);
    [[nodiscard]] bool CanBeScheduled() const;
    /// True when a prompt was opened.
    bool TryShowPopup();
    /// A neighbour other than the player, drawn at random; `INVALID_USER_ID` without one.
    [[nodiscard]] std::int64_t GetUser() const;
    [[nodiscard]] std::int32_t ShowsCount() const { return showsCount; }
    [[nodiscard]] bool Active() const { return active; }

private:
    Engine::Routine Schedule();

    const Core::CounterQuery showConditions;
    const Core::CounterQuery scheduleConditions;
    bool active = false;
    Settings settings;
    std::int32_t showsCount = 0;
    Engine::RoutineHandle currentSchedulerOrNull;
    ShuffleController& shuffle;
    Core::Counters& counters;
    Core::PopUpFactory* popUpFactory;
    Framework::Users::UserInfoManager& users;
    ShuffleLinks links;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Shuffle
