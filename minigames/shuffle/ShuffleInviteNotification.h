#pragma once
// The invitation prompt: another player suggested as an opponent; accepting opens the duel.

#include <cstdint>
#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Shuffle {

/// The configured template `ShuffleNotification`. It closes itself `showDurationInSec` after it
/// shows. No item action is sent: the player starts matching from the lobby.
class ShuffleInviteNotification final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(ShuffleInviteNotification)

    /// Opens the prompt for that user (logs "[PopUpFactory] [ShowShuffleInviteNotification]");
    /// `navigateToShuffle` is what accepting runs. Null when the template is missing.
    static ShuffleInviteNotification* Show(Core::PopUpFactory& factory, std::int64_t enemyId,
                                           std::function<Engine::RoutineHandle()> navigateToShuffle);

    void Init(std::int64_t enemyId);
    void Show() override;
    /// Bound to the accept button.
    void OnAcceptButtonClick();
    [[nodiscard]] std::int64_t EnemyId() const { return enemyId; }

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    float showDurationInSec = 2.0F;
    std::function<Engine::RoutineHandle()> accept;

private:
    std::int64_t enemyId = 0;
};

}  // namespace Varko::Shuffle
