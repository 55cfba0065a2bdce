#pragma once
// A button component that opens the build plan of the panel tagged "Varko/UI/BuildPanel".

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Locations {

class BuildPanel;

/// Finds the panel when it starts; `Open` (bound to its button) puts it in `Window`.
class BuildWindowOpener final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildWindowOpener)
    BuildWindowOpener() = default;
    BuildWindowOpener(const BuildWindowOpener& other) : GameBehaviour(other) {}

    void Open();

protected:
    void Start() override;

private:
    Engine::Ref<BuildPanel> panel;
};

}  // namespace Varko::Locations
