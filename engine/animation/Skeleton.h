#pragma once
// Skeletal animation data and the posed skeleton: bones, slots, skins and named animations.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

/// A key event of a skeletal animation, raised when the animation's time passes it.
struct SkeletonEvent {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// A named animation of a skeleton: its duration and its key events (no timelines are kept).
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds
    std::vector<SkeletonEvent> events;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index in the skeleton data's bones, -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown at the setup pose ("" for none)
    Color color{1, 1, 1, 1};
};

/// What a skeleton asset holds. Shared by every skeleton made from it; not changed while used.
class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> skins;  // "default" is implied
    std::vector<SkeletonAnimationData> animations;
    /// Mix time between any two animations, unless a pair has its own.
    float defaultMix = 0;
    struct Mix {
        std::string from, to;
        float duration = 0;
    };
    std::vector<Mix> mixes;

    /// The animation of that name, or null.
    [[nodiscard]] const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    [[nodiscard]] bool HasSkin(std::string_view skinName) const;
    [[nodiscard]] int FindBoneIndex(std::string_view boneName) const;
    [[nodiscard]] int FindSlotIndex(std::string_view slotName) const;

    SkeletonAnimationData& AddAnimation(std::string animationName, float duration, std::vector<SkeletonEvent> events = {});
    [[nodiscard]] static std::shared_ptr<SkeletonData> Create(std::string name) {
        auto data = std::make_shared<SkeletonData>();
        data->name = std::move(name);
        return data;
    }
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

class Bone {
public:
    explicit Bone(const BoneData& data, int index);
    [[nodiscard]] const BoneData& Data() const { return *m_data; }
    [[nodiscard]] const std::string& Name() const { return m_data->name; }
    float x, y, rotation, scaleX, scaleY;
    /// Position in the skeleton's space after `Skeleton::UpdateWorldTransform` (parents' positions
    /// add up, scales multiply; rotation is kept but not applied to positions).
    float worldX = 0, worldY = 0, worldScaleX = 1, worldScaleY = 1, worldRotation = 0;

private:
    const BoneData* m_data;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone);
    [[nodiscard]] const SlotData& Data() const { return *m_data; }
    [[nodiscard]] const std::string& Name() const { return m_data->name; }
    [[nodiscard]] Bone& GetBone() const { return *m_bone; }
    /// The shown attachment ("" for none).
    std::string attachment;
    Color color;

private:
    const SlotData* m_data;
    Bone* m_bone;
};

/// A posed instance of skeleton data.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& Data() const { return *m_data; }
    [[nodiscard]] std::vector<Bone>& Bones() { return m_bones; }
    [[nodiscard]] std::vector<Slot>& Slots() { return m_slots; }
    [[nodiscard]] Bone* FindBone(std::string_view name);
    [[nodiscard]] Slot* FindSlot(std::string_view name);
    /// The skin's name ("" for the default skin).
    [[nodiscard]] const std::string& Skin() const { return m_skin; }
    /// Throws std::invalid_argument for a skin the data lacks.
    void SetSkin(std::string_view skinName);
    /// Sets the skin when the data has it; false (and the skin unchanged) otherwise.
    bool TrySetSkin(std::string_view skinName);
    /// Throws std::invalid_argument for an unknown slot.
    void SetAttachment(std::string_view slotName, std::string attachmentName);
    void SetToSetupPose();
    void UpdateWorldTransform();

    Color color{1, 1, 1, 1};
    float scaleX = 1, scaleY = 1;

private:
    SkeletonDataPtr m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::string m_skin;
};

}  // namespace Engine
