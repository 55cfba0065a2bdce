#pragma once
// The appearance effect with a shadow, played at every enable.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Varko::FX::Dev {

/// On enable: the shadow shows ("Shadow_In"); 1.85 s later the shadow and the unit go out.
class UniversalAppearance_FX_Controller final : public Engine::Component {
public:
    ENGINE_CLONEABLE(UniversalAppearance_FX_Controller)
    Engine::Ref<Engine::GameObject> unit;
    Engine::Ref<Engine::GameObject> shadow;

protected:
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Appear();
};

}  // namespace Varko::FX::Dev
