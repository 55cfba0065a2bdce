#pragma once
// The part both wheel windows (the prize wheel and the cards wheel) share: the busy counter their
// animations raise and lower, the show and hide animations with their sounds, and the active
// minigame they count as while started.

#include <cstdint>
#include <string>

#include "core/views/stage/StageBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}

namespace Varko::VarkoWheel::View {

/// While busy (a turn, a flight, an animation that raised the counter) the window takes no new
/// state. Answers the animation events "OnShow", "OnHide", "IncrementBusyCounter" and
/// "DecrementBusyCounter". Main thread only.
class WheelWindow : public Framework::StageBehaviour {
public:
    [[nodiscard]] bool IsBusy() const { return busyCounter != 0; }

    // Animation events
    /// The end of the show animation.
    virtual void OnShow() {}
    /// The end of the hide animation.
    void OnHide() { isHideAnimation = false; }
    void IncrementBusyCounter() { ++busyCounter; }
    /// Never below zero.
    void DecrementBusyCounter();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    /// The buttons both wheels have.
    Engine::Ref<Engine::Button> freeSpinButton;
    Engine::Ref<Engine::Button> watchAdButton;
    Engine::Ref<Engine::Button> closeButton;
    std::string showAudioId;
    std::string hideAudioId;

protected:
    /// Registers the animation events.
    WheelWindow();
    WheelWindow(const WheelWindow& other);

    /// The window counts as an active minigame until `ReleaseActiveMinigame`.
    void CountActiveMinigame();
    /// Nothing when it is not counted.
    void ReleaseActiveMinigame();
    /// The show animation with its sound; false without an animator.
    bool PlayShow();
    /// The hide animation with its sound; false without an animator.
    bool PlayHide();
    /// The hide animation to its end (none without an animator), then the window goes.
    Engine::Routine HideAndDestroy();

    /// Nothing for an empty id.
    static void PlaySound(const std::string& id);
    static void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on);

    std::int32_t busyCounter = 0;
    bool isHideAnimation = false;

private:
    bool counted = false;
};

}  // namespace Varko::VarkoWheel::View
