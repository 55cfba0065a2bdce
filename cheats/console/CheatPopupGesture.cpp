/*
 * Keeps one watcher alive across scenes that polls input and opens the cheat console. An update
 * reports a changed touch count to the screen-time metrics, takes the new count, and then starts,
 * cancels or advances a hold timer. The console opens once three touches have stayed in the region
 * for a full second; lifting one or leaving the region starts the wait over. Back-quote opens it
 * at once and drops a hold in progress.
 */
#include "cheats/console/CheatPopupGesture.h"

#include "cheats/console/CheatConsoleContext.h"
#include "cheats/console/CheatPopup.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "services/screentime/ScreenTimeManager.h"

namespace Varko::Cheats {

namespace {
Engine::Ref<CheatPopupGesture>& Watcher() {
    static Engine::Ref<CheatPopupGesture> watcher;
    return watcher;
}
}  // namespace

void CheatPopupGesture::OnAfterFirstSceneLoad() {
    if (Watcher()) return;
    Engine::GameObject* host = Engine::GameObject::Create(OBJECT_NAME);
    Engine::Object::DontDestroyOnLoad(host);
    Watcher() = Engine::Ref<CheatPopupGesture>(host->AddComponent<CheatPopupGesture>());
}

void CheatPopupGesture::Awake() { screenSizePixels = Framework::StageUtil::ScreenSizePixels(); }

bool CheatPopupGesture::TouchesInRegion() const {
    const float height = screenSizePixels.y;
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        // Touch y grows upwards: on a screen 1000 pixels high a touch needs a y of about 900 or
        // more. An empty touch list passes too, so Update compares the count first.
        if (height - touch.position.y > GESTURE_PROP * height) return false;
    }
    return true;
}

void CheatPopupGesture::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::BackQuote)) {
        gestureStarted = false;
        CheatPopup::Popup();
        return;
    }
    if (prevNumTouches != numTouches) {
        ICheatConsoleContext* context = CheatContextOrNull();
        if (Framework::ScreenTimeManager* metrics = context != nullptr ? context->CheatScreenTimeOrNull() : nullptr) {
            metrics->SomeActionDone();
        }
    }
    prevNumTouches = numTouches;
    numTouches = Engine::Input::TouchCount();
    // Without touches the next frames change nothing until input comes.
    if (!gestureStarted && numTouches == 0 && prevNumTouches == 0) {
        // The previous count must be 0 as well, so that lifting the last touch is still reported
        // one update later, before the pause.
        PauseUpdatesUntilInput();
        return;
    }
    if (!gestureStarted) {
        if (numTouches == GESTURE_TOUCHES && TouchesInRegion()) {
            gestureStarted = true;
            gestureTimer = 0.0F;
        }
        return;
    }
    if (numTouches != GESTURE_TOUCHES || !TouchesInRegion()) {
        gestureStarted = false;
        return;
    }
    const float frame = Engine::Time::DeltaTime();
    if (gestureTimer + frame < GESTURE_DURATION) {
        gestureTimer += frame;
        return;
    }
    gestureStarted = false;
    CheatPopup::Popup();
}

}  // namespace Varko::Cheats
