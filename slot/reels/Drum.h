#pragma once
// One reel: a strip of symbol cells scrolled behind a window, drawn by its camera into a texture
// on a mesh, blurred by one shader parameter.

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class GameObject;
class MeshRenderer;
class RenderTexture;
class SpriteRenderer;
}

namespace Varko::Bandit {

/// A reel is idle (standing at `PrevIndex`) or rotating, from `RotateToIndex` until its curve's
/// last key time: it then stands at the target, whole turns included. It keeps 2n + 1 cells for a
/// strip of n sprites, so the window stays filled above and below the shown cell; the cells are
/// rebuilt only when a strip is painted, and an ordinary frame moves one transform and sets the
/// blur. Main thread only.
class Drum final : public Engine::Component {
public:
    ENGINE_CLONEABLE(Drum)

    /// The material parameter that carries the blur.
    static constexpr const char* OffsetShaderParamId = "_Offset";

    // Authored
    /// The template of one symbol cell; cells are copies of its object.
    Engine::Ref<Engine::SpriteRenderer> slotPref;
    /// The transform that holds the cells and is moved to scroll the strip.
    Engine::Ref<Engine::GameObject> scrolledObject;
    Engine::Ref<Engine::Camera> camera;
    /// Shows the camera's texture; its object's local scale is the window's size.
    Engine::Ref<Engine::MeshRenderer> mesh;
    /// The strip's movement in one frame (in cells) to the blur strength.
    Engine::AnimationCurve blurPower;

    void Init(float slotHeight, const std::vector<Engine::SpritePtr>& sprites);
    /// Rebuilds the cells: 2n + 1, cell i showing sprites[i mod n]; redraws at `PrevIndex`.
    void PaintSprites(const std::vector<Engine::SpritePtr>& sprites);
    /// Turns k whole turns (k: the curve's final value, at least 1) to strip position `index`;
    /// `onRotationStop` once the curve reaches its final value, `onComplete` at the end. A reel
    /// without cells completes at once (error line).
    void RotateToIndex(const Engine::AnimationCurve& curve, int index, std::function<void()> onComplete,
                       std::function<void()> onRotationStop);
    /// Jumps to a position and redraws.
    void SetToIndex(int index);
    void UpdateView(float position);
    /// The scrolled object's local y for a position.
    [[nodiscard]] float Ypos(float position) const;
    /// Every cell without a sprite gets this one.
    void UpdateEmptySlotTo(const Engine::SpritePtr& sprite);
    /// A strip that replaces the painted one during the next rotation.
    void UpdateOnSpin(std::vector<Engine::SpritePtr> sprites);
    [[nodiscard]] int PrevIndex() const { return static_cast<int>(prevIndex); }
    /// One frame of the rotation (the per-frame step runs it with the frame's time).
    void Step(float deltaSeconds);

    // What a player would see
    [[nodiscard]] bool IsRotating() const { return isRotating; }
    [[nodiscard]] int CountSlots() const { return countSlots; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Slots() const { return slots; }
    [[nodiscard]] float RealRotationIndex() const { return realRotationIndex; }
    [[nodiscard]] float ScenarionRotateAmount() const { return scenarionRotateAmount; }
    [[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& RenderTex() const { return renderTex; }
    [[nodiscard]] bool HasNewSprites() const { return !newSprites.empty(); }

protected:
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    /// `scenarionRotateAmount` and `realRotationIndex` for the current strip length.
    void ComputeTarget();
    void UpdateBlur(float position);
    void TryUpdateSlotsIfNeeded(float value);

    std::shared_ptr<Engine::RenderTexture> renderTex;
    int countSlots = 0;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> slots;
    float slotHeight = 1;
    float viewHeight = 0;
    bool isRotating = false;
    std::function<void()> onRotationComplete;
    std::function<void()> onRotationStop;
    float rotatingDeltaTime = 0;
    float rotateTime = 0;
    float prevIndex = 0;
    float realRotationIndex = 0;
    float scenarionRotateAmount = 0;
    Engine::AnimationCurve scenarioCurve;
    float allowedViewSlots = 0;
    std::vector<Engine::SpritePtr> newSprites;
    float prevVal = 0;
    int rotationIndex = 0;
    bool shortCurveLogged = false;
};

}  // namespace Varko::Bandit
