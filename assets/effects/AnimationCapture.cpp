/*
 * Steps an animator by a fixed time per frame and saves one image per step until the end event
 * sets animComplete. CloudsCapture runs the same loop twice, with "Active" on and then off.
 */
#include "assets/effects/AnimationCapture.h"

#include "engine/animation/Animator.h"

namespace Varko::Util {

void AnimationCapture::Awake() {
    animator = GetComponent<Engine::Animator>();
    if (animator) animator->SetEnabled(false);
}

void AnimationCapture::Start() { StartRoutine(Run()); }

Engine::Routine AnimationCapture::Run() {
    if (!SetUp()) co_return;
    animComplete = false;
    co_await CaptureUntilComplete();
}

Engine::Routine AnimationCapture::CaptureUntilComplete() {
    while (!animComplete) {
        if (animator) animator->Advance(deltaTime);
        // Waiting for the end of the frame makes the capture follow this step's advance.
        co_await Engine::EndOfFrame();
        CaptureScreenshot(basePath);
        co_await Engine::NextFrame();
    }
}

void CloudsCapture::Start() { StartRoutine(RunClouds()); }

Engine::Routine CloudsCapture::RunClouds() {
    if (!SetUp()) co_return;
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    animComplete = false;
    if (animator) animator->SetBool("Active", true);
    co_await CaptureUntilComplete();
    // Without this reset, the first run's flag would end the second loop before it captured
    // anything.
    animComplete = false;
    if (animator) animator->SetBool("Active", false);
    co_await CaptureUntilComplete();
}

}  // namespace Varko::Util
