#pragma once
// A hint marker: shows, hides or leaves its hint through its animator's "State".

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Tutorial {

enum class HintObjectState : std::int32_t {
    None = 0,
    Shown = 1,
    Hidden = 2,
};

/// Features set its state on their markers; a re-enabled marker shows its state again. With
/// `showOnStart` it shows itself `showDelay` seconds of real time after it starts.
class HintObject : public Engine::Component {
public:
    ENGINE_CLONEABLE(HintObject)

    bool showOnStart = false;
    float showDelay = 0;

    void SetState(HintObjectState value);
    [[nodiscard]] HintObjectState State() const { return state; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Engine::Routine ShowAfterDelay();

    HintObjectState state = HintObjectState::None;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::Tutorial
