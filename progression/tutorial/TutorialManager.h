#pragma once
// The tutorial: which step of the configured list is active, and the step hint on screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "progression/tutorial/TutorialAspect.h"

namespace Varko::Client {
class ServerClient;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Tutorial {

class TutorialConfig;
class TutorialStepAsset;

/// The actor of the tutorial item. The tutorial runs from the item's creation to its removal;
/// while it runs the active step moves forward by the server's updates and by the client's own
/// prediction when a step is completed (the server's later confirmation is then absorbed). At
/// most one step-hint object is on screen at a time.
///
/// Made once by the game context, kept for the run; `Configure` (start-up, after the start-up
/// bundles) loads the step list. Main thread only.
class TutorialManager final : public Client::ActorBase<TutorialAspect> {
public:
    using Steps = std::vector<std::shared_ptr<const TutorialStepAsset>>;

    /// Registers as the actor of tutorial items.
    TutorialManager(Client::ServerClient& client, Framework::Bundles::IAssetProvider& bundles);
    ~TutorialManager() override;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    /// Loads the configuration; throws `AssetNotFoundException` when the bundles lack it.
    void Configure();

    /// While a tutorial item exists.
    [[nodiscard]] bool Active() const { return aspect != nullptr; }
    [[nodiscard]] std::int32_t ActiveStepNumber() const { return activeStepNumber; }
    [[nodiscard]] const TutorialConfig* ConfigOrNull() const { return config.get(); }
    [[nodiscard]] bool IsStepActive(const TutorialStepAsset& step) const;
    [[nodiscard]] bool IsStepActiveOrPassed(const TutorialStepAsset& step) const;
    [[nodiscard]] bool IsAnyStepActive(const Steps& steps) const;
    /// Completes the first of the steps that is active; nothing when none is.
    void OnStepsCompletionCondition(const Steps& steps);
    void CompleteStep(const TutorialStepAsset& step);
    /// Completes the active step when a purchase completes it.
    void OnPurchase();
    void SkipTutorial();
    void FinishTutorial();
    /// Shows the template as the one step hint of the active step (see the class comment).
    void ActiveStepHint(const Engine::GameObject& hintTemplate, const std::string* logContextOrNull = nullptr);
    /// Asks the hint to hide and destroy itself and forgets it. A hint without a receiver of
    /// "HideAndDestroy" is destroyed at once, never left on screen.
    void DestroyHint(Engine::Ref<Engine::GameObject>& hint);
    /// The step hint on screen, or null.
    [[nodiscard]] Engine::GameObject* ActiveStepHintOrNull() const { return activeStepHintOrNull.Get(); }

    using ActorBase<TutorialAspect>::OnCreate;
    using ActorBase<TutorialAspect>::OnUpdate;
    using ActorBase<TutorialAspect>::OnRemove;
    void OnCreate(TutorialAspect* created) override;
    void OnUpdate(TutorialAspect* updated) override;
    void OnRemove(TutorialAspect* removed) override;

    /// After a completion, an update that moved the active step, and the item's removal.
    Engine::Event<> Updated;

private:
    [[nodiscard]] std::int32_t NumberOf(const TutorialStepAsset& step) const;
    [[nodiscard]] std::int32_t StepCount() const;
    /// "Step {0} of {1}: {2}", without the name for a number that names no step.
    [[nodiscard]] std::string StepText(std::int32_t number) const;

    std::int32_t activeStepNumber = 0;
    Engine::Ref<Engine::GameObject> activeStepHintOrNull;
    Framework::Bundles::IAssetProvider& bundles;
    std::shared_ptr<const TutorialConfig> config;
    TutorialAspect* aspect = nullptr;
};

}  // namespace Varko::Tutorial
