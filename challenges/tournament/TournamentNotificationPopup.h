#pragma once
// The rank-change notice: the player's row moving from the place of the last notice to the
// current one, then the notice goes by itself.

#include <cstdint>
#include <memory>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Sequence;
}

namespace Varko::Tournament {

class TournamentPlayerWidget;

/// Opened by the controller's queued notice. Enabled, it records the standing as shown and plays
/// a 0.2 s pause, the 1 s move, `showDelay` seconds of rest, then hides and destroys itself.
/// "TournamentPositionDown" sounds when the player rose, "TournamentPositionUp" when it fell (the
/// row number grows).
class TournamentNotificationPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(TournamentNotificationPopup)
    TournamentNotificationPopup() = default;
    /// A copy holds no running sequence.
    TournamentNotificationPopup(const TournamentNotificationPopup& other);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<TournamentPlayerWidget> player;
    float showDelay = 3.0F;
    /// The rows animated from and to, -1 when not animating.
    std::int32_t animatedItemIndex = -1;
    std::int32_t animatedFromItemIndex = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Engine::Sequence> sequence;
};

}  // namespace Varko::Tournament
