#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"

namespace Varko::Framework {

/// Base of the full-screen contents (screens of the slot machine, the map, minigames, ...): turns
/// the component life cycle into stage hooks.
///
/// First start: `OnAddedToStage`, routine `CoOnAddedToStage`, `OnStart`, routine `CoOnStart`.
/// A re-enable after the first start: `OnStart` and `CoOnStart` again. A disable after the first
/// start: `OnSuspend`. Destruction after the first start: `OnRemovedFromStage`. The routines are
/// hosted by the component itself. All hooks are empty by default.
class StageBehaviour : public GameBehaviour {
public:
    [[nodiscard]] bool DidStart() const { return didStart; }

protected:
    StageBehaviour() = default;
    StageBehaviour(const StageBehaviour&) = default;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnAddedToStage() {}
    virtual Engine::Routine CoOnAddedToStage();
    virtual void OnRemovedFromStage() {}
    virtual void OnStart() {}
    virtual Engine::Routine CoOnStart();
    virtual void OnSuspend() {}

private:
    void LogCallback(const char* callback) const;

    bool didStart = false;
};

}  // namespace Varko::Framework
