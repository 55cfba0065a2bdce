#pragma once
// The running mini-tournament's standings and progress track.

#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::MiniTournament {

class MiniTournamentPlayerWidget;
class MiniTournamentProgressRewardWidget;

/// At its start it lists the contestants with the player's row (pinned as well) centred and
/// sets the progress track. It hides and destroys itself when the mini-tournament ends or a new
/// one (intro not done) replaces it. With a chest callback set, once it has shown it bubbles the
/// chest just reached, waits 0.7 s and calls it (the controller opens the progress reward screen
/// from it).
class MiniTournamentScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentScreen)
    MiniTournamentScreen();
    /// A copy starts without its list and callback.
    MiniTournamentScreen(const MiniTournamentScreen& other);
    ~MiniTournamentScreen() override;

    /// Runs once the window has shown.
    void AnimateChest(std::function<void()> callback) { onChestAnimated = std::move(callback); }
    void OnShowed() override;
    /// The row shown for that place, or null.
    [[nodiscard]] MiniTournamentPlayerWidget* RowOrNull(int place) const;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<MiniTournamentProgressRewardWidget> progressRewardWidget;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    std::function<void()> onChestAnimated;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct List;
    std::unique_ptr<List> list;
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::MiniTournament
