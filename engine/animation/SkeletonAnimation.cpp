/*
 * Builds a skeleton and its animation state from shared data and advances them each frame. Awake
 * builds them unless they exist, and Update passes the frame time to UpdateSkeleton, which moves
 * the state forward, applies it to the skeleton and then notifies listeners. The skin and starting
 * animation settings are read only during a build, so later changes wait for the next one.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {

// Copies the data and settings only; the copy starts with no skeleton or state and without the
// other's listeners.
SkeletonRenderer::SkeletonRenderer(const SkeletonRenderer& other)
    : m_data(other.m_data),
      m_initialSkin(other.m_initialSkin),
      m_startingAnimation(other.m_startingAnimation),
      m_startingLoop(other.m_startingLoop),
      m_timeScale(other.m_timeScale),
      m_freeze(other.m_freeze) {}

SkeletonRenderer::~SkeletonRenderer() = default;

void SkeletonRenderer::SetSkeletonDataAsset(SkeletonDataPtr data) {
    m_data = std::move(data);
    Initialize(true);
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (m_skeleton && !overwrite) return;
    m_state.reset();
    m_skeleton.reset();
    // Without data the old skeleton is still gone, and OnRebuild is not raised.
    if (!m_data) return;
    m_skeleton = std::make_unique<Skeleton>(m_data);
    m_state = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(m_data));
    if (!m_initialSkin.empty()) {
        try {
            m_skeleton->SetSkin(m_initialSkin);
        } catch (const std::exception& e) {
            Log::ErrorF("[SkeletonRenderer] {0}", e.what());
        }
    }
    if (!m_startingAnimation.empty()) {
        try {
            m_state->SetAnimation(0, m_startingAnimation, m_startingLoop);
        } catch (const std::exception& e) {
            Log::ErrorF("[SkeletonRenderer] {0}", e.what());
        }
    }
    // Raised last, so listeners find the skin and starting animation already set.
    m_onRebuild.Invoke(*this);
}

void SkeletonRenderer::UpdateSkeleton(float delta) {
    if (!m_skeleton || !m_state) return;
    // Freezing skips only the time step; the state is still applied and UpdateComplete still
    // raised.
    if (!m_freeze) m_state->Update(delta * m_timeScale);
    if (!m_skeleton || !m_state) return;  // a listener may rebuild
    m_state->Apply(*m_skeleton);
    m_updateComplete.Invoke(*this);
}

float SkeletonRenderer::AnimationDuration(std::string_view animationName, float fallback) const {
    const SkeletonAnimationData* animation = m_data ? m_data->FindAnimation(animationName) : nullptr;
    return animation ? animation->duration : fallback;
}

void SkeletonAnimation::Awake() {
    if (!GetComponent<MeshRenderer>()) GetGameObject().AddComponent<MeshRenderer>();
    Initialize(false);
}

void SkeletonAnimation::Update() { UpdateSkeleton(Time::DeltaTime()); }

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Update() { UpdateSkeleton(Time::DeltaTime()); }

}  // namespace Engine
