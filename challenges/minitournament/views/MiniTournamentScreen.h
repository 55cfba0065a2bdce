#pragma once
// The running mini-tournament's standings and progress track.

#include <functional>

#include "engine/Event.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::MiniTournament {

/// Hides and destroys itself when the mini-tournament ends or a new one (intro not done) replaces
/// it. With a chest callback set, it calls it once it has shown (the controller opens the
/// progress reward screen from it).
class MiniTournamentScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentScreen)

    /// Runs once the window has shown.
    void AnimateChest(std::function<void()> callback) { onChestAnimated = std::move(callback); }
    void OnShowed() override;

    std::function<void()> onChestAnimated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::MiniTournament
