/*
 * Keeps one location's field in step with the descriptors it is given. `Awake` collects the places
 * and makes one empty slot for each; `DisplayFieldItem` then compares a descriptor with the slot's
 * record and builds, replaces or re-decorates the object. `pawnSet` supplies the templates, so it
 * must be configured, or copied along, before a building can show. `fieldItemSlots` and
 * `fieldItemPlaces` share one index and must stay the same length. Effects go through the optional
 * `FieldFx`; without it the buildings still show.
 */
#include "locations/field/FieldController.h"

#include <algorithm>

#include "assets/config/FieldItemSetAsset.h"
#include "engine/Random.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "locations/field/Decor.h"
#include "locations/field/FieldFx.h"
#include "locations/field/FieldItemPawn.h"
#include "locations/field/FieldItemPlace.h"
#include "locations/field/FieldSafePlace.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

// Only the set is carried over. If the slots were copied too, both controllers would refer to the
// same objects, and destroying one would take the buildings off the other.
FieldController::FieldController(const FieldController& other) : Framework::GameBehaviour(other), pawnSet(other.pawnSet) {}

FieldController::~FieldController() = default;

FieldFx* FieldController::Fx() const { return fx.Get(); }

void FieldController::Awake() {
    std::vector<FieldItemPlace*> places = GetGameObject().GetComponentsInChildren<FieldItemPlace>(false);
    std::erase_if(places, [](const FieldItemPlace* place) { return !place->Enabled(); });
    // A slot's index is its place's rank in this order. It equals position − 1 only while the
    // enabled places are numbered 1, 2, 3 and so on without gaps or repeats.
    std::stable_sort(places.begin(), places.end(),
                     [](const FieldItemPlace* a, const FieldItemPlace* b) { return a->Position() < b->Position(); });
    fieldItemSlots.assign(places.size(), FieldItemSlot{});
    fieldItemPlaces.clear();
    for (const FieldItemPlace* place : places) fieldItemPlaces.emplace_back(&place->GetGameObject());

    safePlaceList.clear();
    // Safe places are not sorted: their index is the order in which the search returns them,
    // counting only enabled ones.
    for (const FieldSafePlace* place : GetGameObject().GetComponentsInChildren<FieldSafePlace>(false)) {
        if (place->Enabled()) safePlaceList.emplace_back(&place->GetGameObject());
    }
    fx = GetComponent<FieldFx>();
}

// Buildings are children of the field but are destroyed here by reference, skipping those already
// gone. With the slots cleared, a late call finds each position out of range and shows nothing.
void FieldController::OnDestroy() {
    for (FieldItemSlot& slot : fieldItemSlots) {
        if (slot.object) Engine::Object::Destroy(slot.object.Get());
    }
    fieldItemSlots.clear();
    fieldItemPlaces.clear();
}

// Guards the indexing of both slot vectors. With 5 slots, indexes 0 to 4 pass. `CreateFieldItem`
// does not check for itself, so its caller must.
bool FieldController::InRange(FieldItemPosition pos) const {
    return pos.Index() >= 0 && pos.Index() < NumFieldItemSlots();
}

const FieldController::FieldItemSlot* FieldController::SlotOrNull(FieldItemPosition pos) const {
    return InRange(pos) ? &fieldItemSlots[static_cast<std::size_t>(pos.Index())] : nullptr;
}

std::vector<Engine::Vector3> FieldController::FieldItemSlotCoords() const {
    std::vector<Engine::Vector3> coords;
    coords.reserve(fieldItemPlaces.size());
    for (int i = 0; i < NumFieldItemSlots(); ++i) coords.push_back(GetFieldItemSlotCoords(FieldItemPosition::FromIndex(i)));
    return coords;
}

Engine::Vector3 FieldController::GetFieldItemSlotCoords(FieldItemPosition pos) const {
    if (InRange(pos)) {
        // The place is held by reference and may have been destroyed since `Awake`; the field's
        // own position then stands in for it.
        if (const Engine::GameObject* place = fieldItemPlaces[static_cast<std::size_t>(pos.Index())].Get()) {
            return TransformSpace::WorldPosition(*place);
        }
    }
    return TransformSpace::WorldPosition(GetGameObject());
}

Engine::Vector3 FieldController::GetSafeSlotCoords(int idx) const {
    if (idx >= 0 && idx < NumSafeSlots()) {
        if (const Engine::GameObject* place = safePlaceList[static_cast<std::size_t>(idx)].Get()) {
            return TransformSpace::WorldPosition(*place);
        }
    }
    return TransformSpace::WorldPosition(GetGameObject());
}

FieldItemPosition FieldController::GetRandomFieldSlotPosition() const {
    // Drawn among the slots that show a building: the callers (a random rocket) aim at one.
    std::vector<FieldItemPosition> shown;
    for (const FieldItemSlot& slot : fieldItemSlots) {
        if (slot.Used) shown.push_back(slot.Desc.Position);
    }
    if (shown.empty()) return FieldItemPosition::Zero;
    return shown[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(shown.size())))];
}

// Buildings already shown keep their objects; the new set is consulted the next time one is
// created.
void FieldController::Configure(std::shared_ptr<FieldItemSetAsset> set) { pawnSet = std::move(set); }

// With level 3 shown, asking for 5 gives 2 and true, asking for 2 gives −1 and true, and asking
// for 3 gives 0 and false. False therefore covers both "same level" and "nothing to compare".
bool FieldController::TryGetLevelDiff(FieldItemLevel level, FieldItemPosition pos, int& diff) const {
    diff = 0;
    const FieldItemSlot* slot = SlotOrNull(pos);
    if (slot == nullptr || !slot->Used) return false;
    diff = level.value - slot->Desc.Level.value;
    return diff != 0;
}

void FieldController::DisplayFieldItem(const FieldItemPawnDesc& desc, bool autoFx) {
    if (!InRange(desc.Position)) return;
    FieldItemSlot& slot = fieldItemSlots[static_cast<std::size_t>(desc.Position.Index())];
    // A first showing has no old object to hide, so it skips the appearance delay and the upgrade
    // effect; `autoFx` only lets its decorations play theirs.
    if (!slot.Used) {
        if (!CreateFieldItem(desc)) return;
        Engine::GameObject* object = slot.object.Get();
        PlaceFieldItemObject(desc.Position, *object);
        ApplyDecorMask(*object, desc.DecorMask, autoFx);
        return;
    }

    // `shown` refers to the slot's own record, which `DestroyFieldItem` resets, so all comparisons
    // are made before anything is replaced. Only level, damage and mask are compared: a descriptor
    // that differs in nothing else leaves the object as it is.
    const FieldItemPawnDesc& shown = slot.Desc;
    const bool levelChanged = desc.Level != shown.Level;
    const bool levelUp = desc.Level > shown.Level;
    const bool damagedChanged = desc.Damaged != shown.Damaged;
    const bool maskChanged = desc.DecorMask != shown.DecorMask;
    // Masks are compared as numbers: going from 1 to 3 counts as up, from 3 to 1 does not.
    const bool maskUp = desc.DecorMask.value > shown.DecorMask.value;

    if (levelChanged || damagedChanged) {
        DestroyFieldItem(desc.Position, levelUp && autoFx);
        // The old building is already off the slot here. If creation fails the slot stays empty,
        // and the next descriptor for it takes the first-showing path.
        if (!CreateFieldItem(desc)) return;
        Engine::GameObject* object = slot.object.Get();
        PlaceFieldItemObject(desc.Position, *object);
        // Level 2 to 3 plays the effect, and so does a repair at the same level; damage at the
        // same level does not. On a level-up the old view takes 0.65 s to go while the new one
        // waits 0.35 s, so they overlap for about 0.3 s.
        if (autoFx && (levelUp || !desc.Damaged)) {
            if (auto* pawn = object->GetComponent<FieldItemPawn>()) pawn->DelayAppearance(PAWN_APPEAR_DELAY);
            if (FieldFx* effects = fx.Get()) effects->InstantiateUpgradeFx(TransformSpace::WorldPosition(*object));
        }
        ApplyDecorMask(*object, desc.DecorMask, maskUp && autoFx);
    } else if (maskChanged) {
        if (Engine::GameObject* object = slot.object.Get()) ApplyDecorMask(*object, desc.DecorMask, maskUp && autoFx);
        // The record describes what is shown, so the next descriptor is compared with this mask.
        slot.Desc.DecorMask = desc.DecorMask;
    }
}

void FieldController::DestroyFieldItem(FieldItemPosition pos, bool enableFx) {
    if (!InRange(pos)) return;
    FieldItemSlot& slot = fieldItemSlots[static_cast<std::size_t>(pos.Index())];
    if (Engine::GameObject* object = slot.object.Get()) {
        auto* pawn = object->GetComponent<FieldItemPawn>();
        if (enableFx && pawn != nullptr) {
            pawn->HideAndDestroy(PAWN_DESTROY_DELAY);
        } else {
            // Without a view to hide it, the old object would stay drawn under the new one.
            Engine::Object::Destroy(object);
        }
    }
    // The slot is freed at once, even while the old view is still hiding, because
    // `CreateFieldItem` refuses a used slot. From here on the hiding object is no longer tracked
    // by the field.
    slot = FieldItemSlot{};
}

void FieldController::PlaceFieldItemObject(FieldItemPosition pos, Engine::GameObject& obj) {
    obj.SetParent(&GetGameObject());
    // The parent is set first, since the local position is computed in the field's space and would
    // mean another point under another parent.
    obj.GetTransform().localPosition = TransformSpace::InverseTransformPoint(GetGameObject(), GetFieldItemSlotCoords(pos));
}

void FieldController::PlaceSafeObject(int placeIdx, Engine::GameObject& obj) {
    obj.SetParent(&GetGameObject());
    obj.GetTransform().localPosition = TransformSpace::InverseTransformPoint(GetGameObject(), GetSafeSlotCoords(placeIdx));
}

// Needs no building: an empty slot plays the effect at its place, and a position out of range
// plays it at the field's own position.
void FieldController::DisplayIpgradeFx(FieldItemPosition pos) {
    if (FieldFx* effects = fx.Get()) effects->InstantiateUpgradeFx(GetFieldItemSlotCoords(pos));
}

void FieldController::InstantiateTournamentScoresFx(FieldItemPosition pos, std::int64_t scores, int decoration) {
    const FieldItemSlot* slot = SlotOrNull(pos);
    if (slot == nullptr || !slot->Used || !slot->object) return;
    if (FieldFx* effects = fx.Get()) {
        effects->InstantiateTournamentScoresFx(TransformSpace::WorldPosition(*slot->object.Get()), scores, decoration == 0);
    }
}

void FieldController::InstantiateTournamentGiftFx(std::int64_t scores, std::function<void()> onComplete) {
    std::vector<Engine::Vector3> positions;
    for (const FieldItemSlot& slot : fieldItemSlots) {
        if (slot.Used && slot.object) positions.push_back(TransformSpace::WorldPosition(*slot.object.Get()));
    }
    // The list may be empty and is still passed on, because the scores part runs without any
    // building. With no `FieldFx` the callback runs at once, so a caller waiting for the flight is
    // not left hanging.
    if (FieldFx* effects = fx.Get()) {
        effects->InstantiateTournamentGiftFx(positions, scores, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// All lookups come before the slot is written, so a failure at any step leaves it untouched. The
// caller places the object and applies the decor mask afterwards.
bool FieldController::CreateFieldItem(const FieldItemPawnDesc& desc) {
    FieldItemSlot& slot = fieldItemSlots[static_cast<std::size_t>(desc.Position.Index())];
    if (slot.Used || !pawnSet) return false;
    const FieldItemLevelConfig* level = nullptr;
    if (!pawnSet->TryGetFieldItemLevelConfig(desc.Position, desc.Level, level)) return false;
    const Engine::GameObject* original = desc.Damaged ? level->PawnDamaged() : level->PawnNormal();
    if (original == nullptr) return false;
    Engine::GameObject* object = Engine::Object::Instantiate(*original);
    if (object == nullptr) return false;
    if (auto* pawn = object->GetComponent<FieldItemPawn>()) pawn->SetClickAction(desc.ClickAction, desc.Position);
    // Halves each part's own alpha rather than setting it, so 0.8 becomes 0.4 and differences
    // between parts survive. Inactive children are included, so decorations switched on later by
    // the mask are faded too.
    if (desc.FadeOut) {
        for (auto* sprite : object->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            Engine::Color color = sprite->GetColor();
            color.a *= 0.5F;
            sprite->SetColor(color);
        }
        for (auto* skeleton : object->GetComponentsInChildren<Engine::SkeletonAnimation>(true)) {
            if (Engine::Skeleton* posed = skeleton->GetSkeleton()) posed->color.a *= 0.5F;
        }
    }
    slot.Used = true;
    slot.Desc = desc;
    slot.object = object;
    return true;
}

void FieldController::ApplyDecorMask(Engine::GameObject& object, FieldItemDecorMask mask, bool enableFx) {
    for (Decor* decor : object.GetComponentsInChildren<Decor>(true)) {
        Engine::GameObject& decoration = decor->GetGameObject();
        const bool visible = decor->CheckVisible(mask.value);
        // Skipping unchanged decorations keeps the effect to those that really turn on. On a new
        // object the comparison is with the template's state, so a decoration already active there
        // plays nothing.
        if (decoration.ActiveSelf() == visible) continue;
        decoration.SetActive(visible);
        if (visible && enableFx) {
            if (FieldFx* effects = fx.Get()) effects->InstantiateDecorFx(TransformSpace::WorldPosition(decoration));
        }
    }
}

}  // namespace Varko::Locations
