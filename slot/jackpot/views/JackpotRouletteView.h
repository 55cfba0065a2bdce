#pragma once
// The jackpot minigame's wheel.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class Camera;
class MeshRenderer;
class RenderTexture;
class SpriteRenderer;
}

namespace Varko::Jackpot {

class JackpotRouletteSectorView;

/// A wheel of sector views drawn by its own camera into a render texture on a mesh, sized to the
/// stage when it starts. A spin follows a scenario curve picked at random (position in turns over
/// time), goes at least the scenario's whole turns past its last stop and ends exactly on the
/// chosen sector; the material's "_Angle" blurs by the distance moved per frame; the star particles
/// are mirrored by the spin's direction and stop 0.3 s before the end. Animator: bool "Particles",
/// trigger "OnRotateCompleted".
class JackpotRouletteView final : public Engine::Component {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;

    ENGINE_CLONEABLE(JackpotRouletteView)

    static constexpr float widthRouletteOffset = 35;
    static constexpr float heightRouletteOffset = 350;
    static constexpr float stopPacticlesEarlierTimeout = 0.3F;
    static constexpr std::int32_t NO_INDEX = INT32_MIN;

    JackpotRouletteView() = default;
    JackpotRouletteView(const JackpotRouletteView& other);

    void SetSectors(const std::vector<ItemOrBonus>& theItems);
    Engine::Routine RotateAsync(std::int32_t theSectorId);
    Engine::Routine WinSectorAsync(std::int32_t theSectorId);
    void UpdateView(float val);
    [[nodiscard]] std::int32_t GetSectorIndex(std::int32_t theSectorId) const;
    [[nodiscard]] JackpotRouletteSectorView* GetSectorOrNull(std::int32_t theIndex) const;
    [[nodiscard]] JackpotRouletteSectorView* FindSectorById(std::int32_t theSectorId) const;

    [[nodiscard]] bool IsRotating() const { return isRotating; }
    [[nodiscard]] std::int32_t PrevIndex() const { return prevIndex; }
    [[nodiscard]] std::int32_t RotateToIndex() const { return rotateToIndex; }
    [[nodiscard]] std::int32_t ScenarionRotateAmount() const { return scenarionRotateAmount; }
    [[nodiscard]] float RotateTime() const { return rotateTime; }
    [[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& RenderTex() const { return renderTex; }

    Engine::Ref<Engine::GameObject> EffectsContainer;
    Engine::Ref<Engine::Camera> customCamera;
    std::vector<Engine::Ref<JackpotRouletteSectorView>> sectors;
    /// Sector number → index into `sectors`.
    std::vector<std::int32_t> sectorsMap;
    Engine::Ref<Engine::MeshRenderer> wheel;
    Engine::Ref<Engine::SpriteRenderer> wheelStatic;
    Engine::Ref<Engine::GameObject> rotatedObj;
    std::vector<Engine::AnimationCurve> scenarios;
    Engine::AnimationCurve blurPower;
    Engine::Ref<Engine::GameObject> starsParticles;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetSectorAnimatorsEnabled(bool enabled);

    std::shared_ptr<Engine::RenderTexture> renderTex;
    float rotateTime = 0;
    float rotatingDeltaTime = 0;
    std::int32_t scenarionRotateAmount = 0;
    std::int32_t prevIndex = 0;
    std::int32_t rotateToIndex = 0;
    bool isRotating = false;
    Engine::Ref<Engine::Animator> animator;
    float prevVal = 0;
};

}  // namespace Varko::Jackpot
