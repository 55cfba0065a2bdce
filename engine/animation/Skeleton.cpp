/*
 * Looks up entries in shared skeleton data and builds posed skeletons from it. A skeleton copies
 * the setup values of bones and slots so they can be changed, and keeps pointers back into the
 * data, which its shared pointer keeps alive. Changes to a bone's local values, or to the
 * skeleton's scale, reach the world values only at the next UpdateWorldTransform. Lookups by name
 * are linear and return the first match, so a later duplicate is not found.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    return skinName == "default" || std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return -1;
}

SkeletonAnimationData& SkeletonData::AddAnimation(std::string animationName, float duration,
                                                  std::vector<SkeletonEvent> events) {
    // A negative or NaN duration becomes 0. The returned reference, like pointers from
    // FindAnimation, can dangle after the next call, since push_back may move the elements.
    animations.push_back(SkeletonAnimationData{std::move(animationName), std::max(0.0F, duration), std::move(events)});
    return animations.back();
}

Bone::Bone(const BoneData& data, int)
    : x(data.x), y(data.y), rotation(data.rotation), scaleX(data.scaleX), scaleY(data.scaleY), m_data(&data) {}

Slot::Slot(const SlotData& data, Bone& bone) : attachment(data.attachment), color(data.color), m_data(&data), m_bone(&bone) {}

Skeleton::Skeleton(SkeletonDataPtr data) : m_data(std::move(data)) {
    if (!m_data) throw std::invalid_argument("skeleton data is required");
    m_bones.reserve(m_data->bones.size() + 1);
    for (std::size_t i = 0; i < m_data->bones.size(); ++i) m_bones.emplace_back(m_data->bones[i], static_cast<int>(i));
    // Static because a Bone keeps a pointer to its data. It serves every skeleton whose data has
    // no bones, so that bone 0 exists for the slots below.
    static const BoneData root{"root"};
    if (m_bones.empty()) m_bones.emplace_back(root, 0);
    m_slots.reserve(m_data->slots.size());
    for (const auto& slot : m_data->slots) {
        // An index outside the bones, such as -1, or 5 with three bones, falls back to bone 0.
        const std::size_t bone = slot.bone >= 0 && static_cast<std::size_t>(slot.bone) < m_bones.size()
                                     ? static_cast<std::size_t>(slot.bone)
                                     : 0;
        // The slot stores the bone's address, so m_bones has to be complete by now and must not
        // reallocate afterwards.
        m_slots.emplace_back(slot, m_bones[bone]);
    }
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& bone : m_bones) {
        if (bone.Name() == name) return &bone;
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& slot : m_slots) {
        if (slot.Name() == name) return &slot;
    }
    return nullptr;
}

void Skeleton::SetSkin(std::string_view skinName) {
    if (!m_data->HasSkin(skinName)) throw std::invalid_argument("Skin not found: " + std::string(skinName));
    m_skin = skinName == "default" ? std::string() : std::string(skinName);
}

bool Skeleton::TrySetSkin(std::string_view skinName) {
    if (!m_data->HasSkin(skinName)) return false;
    m_skin = skinName == "default" ? std::string() : std::string(skinName);
    return true;
}

void Skeleton::SetAttachment(std::string_view slotName, std::string attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) throw std::invalid_argument("Slot not found: " + std::string(slotName));
    slot->attachment = std::move(attachmentName);
}

// Restores bones and slots only; the skin, the skeleton's color and its scale stay as they are.
void Skeleton::SetToSetupPose() {
    for (auto& bone : m_bones) {
        bone.x = bone.Data().x;
        bone.y = bone.Data().y;
        bone.rotation = bone.Data().rotation;
        bone.scaleX = bone.Data().scaleX;
        bone.scaleY = bone.Data().scaleY;
    }
    for (auto& slot : m_slots) {
        slot.attachment = slot.Data().attachment;
        slot.color = slot.Data().color;
    }
    UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, as skeleton files list them.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = m_bones[i];
        const int parent = bone.Data().parent;
        // A parent that is listed later, or is the bone itself, has no up-to-date world values at
        // this point, so such a bone is placed as a root.
        if (parent >= 0 && static_cast<std::size_t>(parent) < i) {
            const Bone& p = m_bones[static_cast<std::size_t>(parent)];
            // With the parent at 10 and its world scale at 2, a local x of 3 lands at 10 + 3 * 2 =
            // 16.
            bone.worldX = p.worldX + bone.x * p.worldScaleX;
            bone.worldY = p.worldY + bone.y * p.worldScaleY;
            bone.worldScaleX = p.worldScaleX * bone.scaleX;
            bone.worldScaleY = p.worldScaleY * bone.scaleY;
            bone.worldRotation = p.worldRotation + bone.rotation;
        } else {
            // The skeleton's own scale enters only here and reaches children through their
            // parent's world scale.
            bone.worldX = bone.x * scaleX;
            bone.worldY = bone.y * scaleY;
            bone.worldScaleX = bone.scaleX * scaleX;
            bone.worldScaleY = bone.scaleY * scaleY;
            bone.worldRotation = bone.rotation;
        }
    }
}

}  // namespace Engine
