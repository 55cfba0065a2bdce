#pragma once
// A wave decoration of the world map: bobs up and down and scrolls its texture.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class MeshRenderer;
}

namespace Varko::Locations {

/// On scaled game time: the bob's phase is `vertSpeed` · t and the texture's `horzSpeed` · t,
/// both from a random phase drawn at start. Main thread only.
class Wave final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(Wave)
    static constexpr float TAU = 6.28318530718F;

    Wave() = default;
    Wave(const Wave& other) : GameBehaviour(other), horzSpeed(other.horzSpeed), vertSpeed(other.vertSpeed), amplitude(other.amplitude) {}

    float horzSpeed = 1.0F;
    float vertSpeed = 1.0F;
    float amplitude = 1.0F;

    [[nodiscard]] float PhaseOffset() const { return phaseOffset; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::MeshRenderer> mesh;
    float phaseOffset = 0;
    float origY = 0;
};

}  // namespace Varko::Locations
