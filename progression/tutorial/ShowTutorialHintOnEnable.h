#pragma once
// Shows a step hint when its object is enabled on one of its steps.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Engine {
class GameObject;
}

namespace Varko::Tutorial {

class ShowTutorialHintOnEnable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShowTutorialHintOnEnable)
    StepList stepList;
    Engine::Ref<Engine::GameObject> hint;

protected:
    void OnEnable() override;
};

}  // namespace Varko::Tutorial
