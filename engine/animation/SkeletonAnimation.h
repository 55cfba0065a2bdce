#pragma once
// Skeletal-animation components: the world-space skeleton and the UI skeleton graphic.

#include <memory>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ComponentEvent.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// What both skeleton components share: the skeleton made from its data, its animation state and
/// the start-up settings. Reach it on any skeleton component with `GetComponent<SkeletonRenderer>()`.
///
/// The skeleton and state are built when the component wakes up (and again on `Initialize(true)`
/// or a new data asset): the initial skin is set and the starting animation is set on track 0.
/// Each frame the component advances the state by the game's frame time × `TimeScale` and poses
/// the skeleton. Each component has its own mix times, starting from the data's. A copy of a
/// component builds its own skeleton and state.
class SkeletonRenderer {
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer& other);
    SkeletonRenderer& operator=(const SkeletonRenderer&) = delete;
    virtual ~SkeletonRenderer();

    [[nodiscard]] const SkeletonDataPtr& SkeletonDataAsset() const { return m_data; }
    /// Replaces the data and rebuilds.
    void SetSkeletonDataAsset(SkeletonDataPtr data);
    [[nodiscard]] const std::string& InitialSkinName() const { return m_initialSkin; }
    void SetInitialSkinName(std::string skin) { m_initialSkin = std::move(skin); }
    [[nodiscard]] const std::string& StartingAnimation() const { return m_startingAnimation; }
    void SetStartingAnimation(std::string name) { m_startingAnimation = std::move(name); }
    [[nodiscard]] bool StartingLoop() const { return m_startingLoop; }
    void SetStartingLoop(bool loop) { m_startingLoop = loop; }
    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    /// Whether it stops advancing (the pose stays).
    [[nodiscard]] bool Freeze() const { return m_freeze; }
    void SetFreeze(bool freeze) { m_freeze = freeze; }

    /// Null until built (no data, or before the component woke up).
    [[nodiscard]] Skeleton* GetSkeleton() const { return m_skeleton.get(); }
    [[nodiscard]] AnimationState* GetAnimationState() const { return m_state.get(); }
    [[nodiscard]] bool IsValid() const { return m_skeleton != nullptr; }

    /// Builds the skeleton and state (again when `overwrite`). A missing skin or starting animation
    /// is logged as an error; the rest is built.
    void Initialize(bool overwrite);
    /// Advances the animation state by `delta` seconds (× `TimeScale`) and poses the skeleton.
    void UpdateSkeleton(float delta);

    /// Duration of the data's animation of that name; `fallback` when there is none.
    [[nodiscard]] float AnimationDuration(std::string_view animationName, float fallback = 0) const;

    /// Raised after every (re)build, with the renderer.
    [[nodiscard]] ComponentEvent<SkeletonRenderer&>& OnRebuild() { return m_onRebuild; }
    /// Raised after every update of the pose.
    [[nodiscard]] ComponentEvent<SkeletonRenderer&>& UpdateComplete() { return m_updateComplete; }

private:
    SkeletonDataPtr m_data;
    std::string m_initialSkin;
    std::string m_startingAnimation;
    bool m_startingLoop = false;
    float m_timeScale = 1;
    bool m_freeze = false;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    ComponentEvent<SkeletonRenderer&> m_onRebuild;
    ComponentEvent<SkeletonRenderer&> m_updateComplete;
};

/// The world-space skeleton; it draws through the mesh renderer of its object (added when it
/// wakes up if missing).
class SkeletonAnimation : public Component, public SkeletonRenderer {
public:
    ENGINE_CLONEABLE(SkeletonAnimation)

    [[nodiscard]] MeshRenderer* GetRenderer() const { return GetComponent<MeshRenderer>(); }

protected:
    void Awake() override;
    void Update() override;
};

/// The skeleton drawn inside a UI canvas.
class SkeletonGraphic : public Graphic, public SkeletonRenderer {
public:
    ENGINE_CLONEABLE(SkeletonGraphic)

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Engine
