#pragma once
// The base of every window view: opens itself with a show animation and sound, closes with a
// hide animation and sound, and tells subscribers when either animation has finished.

#include <string>

#include "popups/windows/DialogCompleteState.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Core {

/// A window made from a template.
///
/// Life: on its first frame it logs "[WindowBaseView Start] <name>" and calls `Show` (the factory
/// never does), unless it was hidden before, whose hide then ends at once; the end of the show animation calls `OnShowed`; `Hide` starts the hide animation,
/// whose end calls `OnHided`. `HideAndDestroy` destroys the object once it has hidden; the
/// factory subscribes its completion callbacks at creation, so they run before that destroy, and
/// the object goes away at the end of the frame, so they can still read the outcome.
///
/// The template carries an animator with the bool parameter "showed". Sounds come from the audio
/// controller (the event asset when set, else the id; an empty id plays nothing); the show
/// vibration is skipped without a vibration controller. Main thread only.
class WindowBaseView : public Framework::GameBehaviour, public ICloseStatus {
public:
    /// The animator's bool parameter that drives the show and hide animations.
    static constexpr const char* SHOWED_PARAMETER = "showed";

    WindowBaseView();
    /// A copy starts shown-state free and without subscribers.
    WindowBaseView(const WindowBaseView& other);
    ENGINE_CLONEABLE(WindowBaseView)

    [[nodiscard]] DialogCompleteState CloseStatus() const override { return closeStatus; }
    void SetCloseStatus(DialogCompleteState state) override { closeStatus = state; }

    /// Animation event at the end of the hide animation: clears `hiding`, raises `onHidedEv`.
    virtual void OnHided();
    /// Animation event at the end of the show animation: raises `onShowedEv`.
    virtual void OnShowed();
    /// Starts hiding: sets `hiding`, clears "showed", plays the hide sound.
    virtual void Hide();
    /// `Hide`, then destroys the object once it has hidden.
    virtual void HideAndDestroy();
    /// Sets "showed", plays the show sound and starts the show vibration.
    virtual void Show();

    /// True while hiding, else the animator's "showed".
    [[nodiscard]] bool IsShowed() const;
    /// From `Hide` until `OnHided`: a click during the hide animation must not hide twice.
    [[nodiscard]] bool Hiding() const { return hiding; }

    /// Raised by `OnHided` with the window; subscribers run in subscription order.
    Engine::Event<WindowBaseView&> onHidedEv;
    /// Raised by `OnShowed` with the window.
    Engine::Event<WindowBaseView&> onShowedEv;

    /// Sound id played on show when no show sound event is set.
    std::string showAudioId;
    /// Sound id played on hide when no hide sound event is set.
    std::string hideAudioId;
    /// Preferred show sound: the path of a sound event asset, empty when unset.
    std::string showAudioEvent;
    /// Preferred hide sound: the path of a sound event asset, empty when unset.
    std::string hideAudioEvent;
    /// Vibration pattern started on show, empty when unset.
    std::string showVibrationPatternId;
    /// What the window reports through `ICloseStatus`.
    DialogCompleteState closeStatus = DialogCompleteState::CLOSE;

protected:
    void Awake() override;
    void Start() override;

private:
    bool hiding = false;
};

/// A window closed by one of its buttons, which it records.
class DialogWindowView : public WindowBaseView {
public:
    DialogWindowView() = default;
    ENGINE_CLONEABLE(DialogWindowView)

    [[nodiscard]] DialogCompleteState DialogState() const { return dialogState; }
    /// Bound to the dialog's buttons: records the button's state, then hides and destroys.
    void OnButtonClickedAndHide(DialogCompleteState index);

    DialogCompleteState dialogState = DialogCompleteState::CLOSE;
};

}  // namespace Varko::Core
