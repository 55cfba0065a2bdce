#pragma once
// Attaches sprites and world-space labels to one bone and slot of a skeletal animation.

#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Bone;
class SkeletonAnimation;
class Slot;
class SpriteRenderer;
class WorldRichTextLabel;
}  // namespace Engine

namespace Varko::Util {

/// uninitialised → invalid (no or an invalid renderer: `Initialize` is retried every late frame
/// step) → following. A rebuild of the renderer initialises it again (bone, slot, children and
/// base colours anew: the children's current, slot-tinted colours become their base colours).
///
/// The engine's bones carry a world rotation and scale but no matrix; the matrix entries a and c
/// are cos and sin of the world rotation times the world x scale. With `followSkeletonFlip` the
/// flip sign multiplies the y scale taken from the bone, or the y scale the follower had when it
/// was initialised, so that the result is the same in every frame.
class SlotFollower : public Engine::Component {
public:
    ENGINE_CLONEABLE(SlotFollower)
    SlotFollower() = default;
    /// A copy keeps the scene data and follows nothing until it initialises in its own tree.
    SlotFollower(const SlotFollower& other)
        : Component(other),
          boneName(other.boneName),
          slotName(other.slotName),
          followXYPosition(other.followXYPosition),
          followZPosition(other.followZPosition),
          followBoneRotation(other.followBoneRotation),
          followSkeletonFlip(other.followSkeletonFlip),
          followLocalScale(other.followLocalScale),
          initializeOnCreate(other.initializeOnCreate),
          skeletonRenderer(other.skeletonRenderer) {}
    void OnCloned(const Engine::CloneMap& map) override { skeletonRenderer = map.Map(skeletonRenderer); }

    std::string boneName;
    std::string slotName;
    bool followXYPosition = true;
    bool followZPosition = true;
    bool followBoneRotation = true;
    bool followSkeletonFlip = true;
    bool followLocalScale = false;
    bool initializeOnCreate = true;

    [[nodiscard]] Engine::SkeletonAnimation* SkeletonRenderer() const { return skeletonRenderer.Get(); }
    void SetSkeletonRenderer(Engine::SkeletonAnimation* renderer);

    void Initialize();
    bool SetSlot(const std::string& name);
    void ScanChildren();
    void AddFollowedChild(Engine::GameObject& object);
    void FlushFollowedChildren();
    [[nodiscard]] bool Valid() const { return valid; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    Engine::Ref<Engine::SkeletonAnimation> skeletonRenderer;
    bool valid = false;
    Engine::Bone* bone = nullptr;
    Engine::Slot* slot = nullptr;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    std::vector<Engine::Ref<Engine::WorldRichTextLabel>> texts;
    std::map<const Engine::Component*, Engine::Color> colors;
    Engine::Ref<Engine::GameObject> skeletonTransform;
    bool skeletonTransformIsParent = false;
    Engine::Vector3 baseScale = Engine::Vector3::One();
    std::uint64_t rebuildSubscription = 0;
};

}  // namespace Varko::Util
