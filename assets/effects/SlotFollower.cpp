/*
 * Makes its object follow a skeleton's bone and tints the sprites and labels in its subtree with
 * the slot's colour. Initialize looks up bone and slot, subscribes to the renderer's rebuild event
 * and collects the children; LateUpdate then applies position, rotation, scale and colour. While
 * valid is false, LateUpdate only retries Initialize. A rebuild leads back into Initialize, so the
 * cached bone and slot pointers are looked up anew.
 */
#include "assets/effects/SlotFollower.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0F;

Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Answers 1 for 0, so a zero scale product leaves the y scale as it is instead of wiping it out.
float Sign(float v) { return v < 0 ? -1.0F : 1.0F; }

/// World position and scale of a point in an object's local space (no rotation in this engine).
Engine::Vector3 ToWorld(const Engine::GameObject& object, Engine::Vector3 p) {
    // Goes from the object itself up to the root, applying scale and then offset at each level. A
    // point at x 1 in an object at 3 with scale 2, under a parent at 10 with scale 1, becomes 5
    // and then 15.
    for (const Engine::GameObject* node = &object; node; node = node->Parent()) {
        const auto& t = node->GetTransform();
        p = {t.localPosition.x + t.localScale.x * p.x, t.localPosition.y + t.localScale.y * p.y,
             t.localPosition.z + t.localScale.z * p.z};
    }
    return p;
}

// Undoes ToWorld: the chain is gathered upwards and walked backwards, so the root's offset and
// scale come off first. A null parent leaves the point unchanged, and an axis with scale 0 gives 0
// instead of dividing by zero.
Engine::Vector3 ToLocal(const Engine::GameObject* parent, Engine::Vector3 world) {
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* node = parent; node; node = node->Parent()) chain.push_back(node);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto& t = (*it)->GetTransform();
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0F; };
        world = {divide(world.x - t.localPosition.x, t.localScale.x), divide(world.y - t.localPosition.y, t.localScale.y),
                 divide(world.z - t.localPosition.z, t.localScale.z)};
    }
    return world;
}

/// Rotation about z by `angle` radians as a quaternion.
Engine::Quaternion AboutZ(float halfAngle) { return {0, 0, std::sin(halfAngle), std::cos(halfAngle)}; }

}  // namespace

void SlotFollower::Awake() {
    if (initializeOnCreate) Initialize();
}

void SlotFollower::OnDestroy() { Unsubscribe(); }

void SlotFollower::Unsubscribe() {
    if (skeletonTransform && rebuildSubscription != 0) {
        if (auto* renderer = skeletonRenderer.Get()) renderer->OnRebuild().RemoveListener(rebuildSubscription);
    }
    rebuildSubscription = 0;
}

void SlotFollower::SetSkeletonRenderer(Engine::SkeletonAnimation* renderer) {
    // Must come before the new renderer is stored, because Unsubscribe removes the listener from
    // whichever renderer skeletonRenderer holds.
    Unsubscribe();
    skeletonRenderer = renderer;
    Initialize();
}

void SlotFollower::Initialize() {
    bone = nullptr;
    slot = nullptr;
    auto* renderer = skeletonRenderer.Get();
    if (!renderer) {
        valid = false;
        return;
    }
    valid = renderer->IsValid();
    if (!valid) return;
    // Each rebuild runs this method again; dropping the earlier listener first keeps a single
    // subscription.
    Unsubscribe();
    skeletonTransform = &renderer->GetGameObject();
    rebuildSubscription = renderer->OnRebuild().AddListener([this](Engine::SkeletonRenderer&) { Initialize(); });
    skeletonTransformIsParent = GetGameObject().Parent() == skeletonTransform.Get();
    auto* skeleton = renderer->GetSkeleton();
    if (!boneName.empty()) bone = skeleton->FindBone(boneName);
    if (!slotName.empty()) slot = skeleton->FindSlot(slotName);
    baseScale = GetGameObject().GetTransform().localScale;
    ScanChildren();
}

bool SlotFollower::SetSlot(const std::string& name) {
    auto* renderer = skeletonRenderer.Get();
    Engine::Slot* found = renderer && renderer->GetSkeleton() ? renderer->GetSkeleton()->FindSlot(name) : nullptr;
    if (!found) {
        Engine::Log::Error("slot not found: " + name);
        return false;
    }
    slot = found;
    slotName = name;
    // The slot's own bone replaces the one found by boneName, so the follower moves with the bone
    // that carries the slot.
    bone = &found->GetBone();
    boneName = bone->Name();
    return true;
}

void SlotFollower::ScanChildren() {
    std::vector<Engine::GameObject*> stack{&GetGameObject()};
    while (!stack.empty()) {
        Engine::GameObject* node = stack.back();
        stack.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        AddFollowedChild(*node);
        // Children are pushed in reverse so that the stack yields them first to last. An inactive
        // node is skipped with its whole subtree.
        for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) stack.push_back(*it);
    }
}

void SlotFollower::AddFollowedChild(Engine::GameObject& object) {
    if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
        bool known = false;
        for (const auto& ref : sprites) known = known || ref.Get() == sprite;
        if (!known) sprites.emplace_back(sprite);
        colors[sprite] = sprite->GetColor();
    }
    if (auto* label = object.GetComponent<Engine::WorldRichTextLabel>()) {
        bool known = false;
        for (const auto& ref : texts) known = known || ref.Get() == label;
        if (!known) texts.emplace_back(label);
        colors[label] = label->GetColor();
    }
}

void SlotFollower::FlushFollowedChildren() {
    sprites.clear();
    texts.clear();
    colors.clear();
}

void SlotFollower::LateUpdate() {
    if (!valid) {
        Initialize();
        return;
    }
    if (!slot) {
        if (slotName.empty() || !SetSlot(slotName)) return;
    }
    if (!bone || !skeletonTransform) return;
    auto& transform = GetGameObject().GetTransform();
    const float radians = bone->worldRotation * kDegToRad;
    const float a = std::cos(radians) * bone->worldScaleX;
    const float c = std::sin(radians) * bone->worldScaleX;

    if (skeletonTransformIsParent) {
        Engine::Vector3 position = transform.localPosition;
        if (followXYPosition) {
            position.x = bone->worldX;
            position.y = bone->worldY;
        }
        if (followZPosition) position.z = 0;
        transform.localPosition = position;
        if (followBoneRotation) {
            // A negative x scale turns the angle from atan2 by 180 degrees: rotation 30 with scale
            // -1 gives -150, or -75 halved. With followLocalScale the object takes the negative
            // scale itself, so a quarter turn is added to the half angle: -75 plus 90 is 15, half
            // of 30.
            float half = std::atan2(c, a) / 2.0F;
            if (followLocalScale && bone->worldScaleX < 0) half += 1.5707964F;
            transform.localRotation = AboutZ(half);
        }
    } else {
        // The bone's position is in the skeleton's space, so it goes through world space into that
        // of the follower's parent. Axes that are not followed keep their present world value.
        const Engine::Vector3 p = ToWorld(*skeletonTransform, {bone->worldX, bone->worldY, 0});
        Engine::Vector3 world = ToWorld(GetGameObject(), Engine::Vector3::Zero());
        if (followXYPosition) {
            world.x = p.x;
            world.y = p.y;
        }
        if (followZPosition) world.z = p.z;
        transform.localPosition = ToLocal(GetGameObject().Parent(), world);
        if (followBoneRotation) {
            float r = bone->worldRotation;
            if (const auto* parent = GetGameObject().Parent()) {
                const auto& s = parent->GetTransform().localScale;
                // A parent mirrored on one axis reverses the sense of rotation; two mirrored axes
                // cancel out.
                if (s.x * s.y < 0) r = -r;
            }
            if (followLocalScale && bone->worldScaleX < 0) r += 180.0F;
            // Only rotation about z exists here: the skeleton's own z rotation plus the bone's.
            const auto& q = skeletonTransform->GetTransform().localRotation;
            // For a turn about z, q.z and q.w are the sine and cosine of the half angle, so atan2
            // is doubled: 0.707 and 0.707 give 45, hence 90 degrees.
            const float ez = 2.0F * std::atan2(q.z, q.w) / kDegToRad;
            transform.localRotation = AboutZ((ez + r) * kDegToRad / 2.0F);
        }
    }

    Engine::Vector3 scale = followLocalScale ? Engine::Vector3{bone->worldScaleX, bone->worldScaleY, 1} : baseScale;
    if (followSkeletonFlip) {
        const auto* skeleton = skeletonRenderer ? skeletonRenderer->GetSkeleton() : nullptr;
        const auto& skeletonScale = skeletonTransform->GetTransform().localScale;
        const float sx = skeleton ? skeleton->scaleX * skeletonScale.x : skeletonScale.x;
        const float sy = skeleton ? skeleton->scaleY * skeletonScale.y : skeletonScale.y;
        scale.y *= Sign(sx * sy);
    }
    transform.localScale = scale;

    const Engine::Color slotColor = slot->color;
    for (const auto& ref : sprites) {
        // Starts from the stored base, since tinting the current colour would fade it further
        // every frame.
        if (auto* sprite = ref.Get()) sprite->SetColor(Multiply(colors[sprite], slotColor));
    }
    for (const auto& ref : texts) {
        if (auto* label = ref.Get()) label->SetColor(Multiply(colors[label], slotColor));
    }
}

}  // namespace Varko::Util
