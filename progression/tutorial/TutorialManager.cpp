/*
 * Tracks the active step number by combining client prediction with server updates, and owns the
 * single step hint on screen. OnCreate stores the aspect, which makes the tutorial active;
 * OnUpdate moves the number and OnRemove resets both. Completing a step drops the hint, advances
 * the number, tells the aspect and then raises Updated. Configure has to run first, because
 * without a config the step count is 0 and server updates are rejected.
 */
#include "progression/tutorial/TutorialManager.h"

#include <algorithm>

#include "assets/bundles/IAssetProvider.h"
#include "core/client/ServerClient.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialConfig.h"
#include "progression/tutorial/TutorialStepAsset.h"
#include "services/userreports/UserReporter.h"

namespace Varko::Tutorial {

TutorialManager::TutorialManager(Client::ServerClient& client, Framework::Bundles::IAssetProvider& bundles)
    : bundles(bundles) {
    client.RegisterActor<TutorialAspect>(this);
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::Configure() {
    config = bundles.GetAsset<TutorialConfig>(TutorialConfig::PATH);
    Engine::Log::InfoF("[Tutorial] {0} steps configured", StepCount());
}

std::int32_t TutorialManager::NumberOf(const TutorialStepAsset& step) const { return config ? config->NumberOf(step) : 0; }

std::int32_t TutorialManager::StepCount() const { return config ? config->StepCount() : 0; }

std::string TutorialManager::StepText(std::int32_t number) const {
    const TutorialStepAsset* step = config ? config->StepOrNull(number) : nullptr;
    if (step == nullptr) return Engine::Format("Step {0} of {1}", number, StepCount());
    return Engine::Format("Step {0} of {1}: {2}", number, StepCount(), step->Name());
}

bool TutorialManager::IsStepActive(const TutorialStepAsset& step) const {
    return Active() && NumberOf(step) == activeStepNumber;
}

bool TutorialManager::IsStepActiveOrPassed(const TutorialStepAsset& step) const {
    return Active() && activeStepNumber >= NumberOf(step);
}

bool TutorialManager::IsAnyStepActive(const Steps& steps) const {
    return std::any_of(steps.begin(), steps.end(), [this](const auto& step) { return step && IsStepActive(*step); });
}

// Returns after one completion because CompleteStep already makes the next step active. With steps
// 2 and 3 listed and 2 active, continuing the loop would complete 3 as well.
void TutorialManager::OnStepsCompletionCondition(const Steps& steps) {
    if (!Active()) return;
    for (const auto& step : steps) {
        if (step && IsStepActive(*step)) {
            CompleteStep(*step);
            return;
        }
    }
}

// Does not check that the step is active; the callers in this class do so first.
void TutorialManager::CompleteStep(const TutorialStepAsset& step) {
    const std::int32_t n = NumberOf(step);
    const std::int32_t count = StepCount();
    Engine::Log::Info("[Tutorial] Step completed: " + step.Name());
    DestroyHint(activeStepHintOrNull);
    if (n >= count) {
        // The last step finishes the tutorial; the server removes the item later.
        FinishTutorial();
        return;
    }
    // Moves ahead without waiting for the server: completing step 2 of 5 sets 3 and reports 2 to
    // the aspect. The number changes before Updated is raised, so listeners already read the new
    // step.
    activeStepNumber = n + 1;
    Engine::Log::Info("[Tutorial] " + StepText(activeStepNumber) + " (prediction)");
    if (aspect != nullptr) aspect->StepCompleted(n);
    Updated.Invoke();
}

void TutorialManager::OnPurchase() {
    // A finished tutorial stays Active until its item is removed, with the number one past the
    // last step, so the range is checked too.
    if (!Active() || activeStepNumber > StepCount() || !config) return;
    const TutorialStepAsset* active = config->StepOrNull(activeStepNumber);
    if (active == nullptr) return;
    for (const auto& step : config->purchaseStepList) {
        if (step && step->Same(*active)) {
            CompleteStep(*active);
            return;
        }
    }
}

void TutorialManager::SkipTutorial() {
    if (!Active()) return;
    Engine::Log::Info("[Tutorial] Skipping tutorial...");
    FinishTutorial();
}

void TutorialManager::FinishTutorial() {
    Engine::Log::Info("[Tutorial] Tutorial finished");
    // One past the end means that no listed step is active while all of them count as passed. With
    // 5 steps the number becomes 6.
    activeStepNumber = StepCount() + 1;
    if (aspect != nullptr) aspect->FinishTutorial();
}

void TutorialManager::ActiveStepHint(const Engine::GameObject& hintTemplate, const std::string* logContextOrNull) {
    // A tutorial item at step 0 has no active step, so it shows no hint either.
    if (!Active() || activeStepNumber < 1 || activeStepNumber > StepCount()) return;
    // The old hint goes before the new one is created, which keeps at most one referenced here.
    DestroyHint(activeStepHintOrNull);
    // The range check above also proves that config is set, since StepCount is 0 without it.
    const TutorialStepAsset* step = config->StepOrNull(activeStepNumber);
    std::string line = "[Tutorial] " + step->Name() + " hint: " + hintTemplate.Name();
    if (logContextOrNull != nullptr && !logContextOrNull->empty()) line += " (" + *logContextOrNull + ")";
    Engine::Log::Info(line);
    activeStepHintOrNull = Engine::Ref<Engine::GameObject>(Engine::Object::Instantiate(hintTemplate));
}

// The reference is cleared before the message is sent, so code run by the receiver already finds
// no hint. An object whose destruction was already requested gets no second message.
void TutorialManager::DestroyHint(Engine::Ref<Engine::GameObject>& hint) {
    Engine::GameObject* object = hint.Get();
    hint = Engine::Ref<Engine::GameObject>();
    if (object == nullptr || object->IsDestroyRequested()) return;
    if (!Engine::AnimationEvents::SendMessage(*object, "HideAndDestroy", Engine::SendMessageOptions::RequireReceiver)) {
        // The error is logged; the hint must not stay on screen forgotten.
        Engine::Object::Destroy(object);
    }
}

void TutorialManager::OnCreate(TutorialAspect* created) {
    Engine::Log::Info("[Tutorial] Tutorial active");
    aspect = created;
}

void TutorialManager::OnUpdate(TutorialAspect* updated) {
    if (updated == nullptr || !config) {
        Engine::Log::ErrorF("[Tutorial] OnUpdate null ref error  aspect == {0} || config == {1}",
                            updated == nullptr ? "null" : updated->ToString(), config ? "TutorialConfig" : "null");
        Util::UserReporter::SendSilentReport(Util::UserReportType::Bug, "[Tutorial] OnUpdate null ref error", "", "");
        return;
    }
    // Updates of an aspect other than the current one must not move the step.
    if (updated != aspect) return;
    const std::int32_t step = updated->Step();
    // After a predicted move from 2 to 3, an update carrying 3 ends here, so Updated is not raised
    // twice for one move.
    if (step == activeStepNumber) return;  // the server confirms a predicted step
    activeStepNumber = step;
    Engine::Log::Info("[Tutorial] " + StepText(step));
    Updated.Invoke();
}

void TutorialManager::OnRemove(TutorialAspect* removed) {
    // A late removal of another aspect leaves the running tutorial alone.
    if (removed != aspect) return;
    // Both fields are reset before Updated is raised, so listeners see Active return false.
    activeStepNumber = 0;
    aspect = nullptr;
    Engine::Log::Info("[Tutorial] Tutorial inactive");
    Updated.Invoke();
}

}  // namespace Varko::Tutorial
