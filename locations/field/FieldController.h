#pragma once
// The field renderer: every building of one location's field on its numbered slot.

#include <memory>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "locations/field/FieldItemPawnDesc.h"

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

class FieldFx;
class FieldItemSetAsset;

/// Draws a field from `FieldItemPawnDesc` records and knows nothing of the server: a building's
/// object is rebuilt only when its level or damaged state changes; a change of the decor mask
/// alone switches decorations on and off. The build, attack, raid and challenge screens touch
/// the field only through these operations.
///
/// Made with the field's root (its places below it, `FieldFx` beside it); the slots are taken
/// when the component is created and the objects of the slots are destroyed with it.
/// Main thread only; delays run in `FieldItemPawn` on the frame clock.
class FieldController final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(FieldController)

    /// Seconds a newly built building stays invisible before it shows.
    static constexpr float PAWN_APPEAR_DELAY = 0.35F;
    /// Seconds a replaced building plays its hide animation before it goes.
    static constexpr float PAWN_DESTROY_DELAY = 0.65F;

    /// One per place; slot index = position − 1.
    struct FieldItemSlot {
        bool Used = false;
        /// What the shown object shows.
        FieldItemPawnDesc Desc;
        Engine::Ref<Engine::GameObject> object;
    };

    FieldController() = default;
    /// A copy takes its slots when it is created, from its own places.
    FieldController(const FieldController& other);
    FieldController& operator=(const FieldController&) = delete;
    ~FieldController() override;

    [[nodiscard]] int NumFieldItemSlots() const { return static_cast<int>(fieldItemSlots.size()); }
    /// World positions of the places, in slot order.
    [[nodiscard]] std::vector<Engine::Vector3> FieldItemSlotCoords() const;
    /// World position of slot `pos`; out of range gives the field's own position.
    [[nodiscard]] Engine::Vector3 GetFieldItemSlotCoords(FieldItemPosition pos) const;
    /// World position of safe place `idx` (0-based); out of range gives the field's own position.
    [[nodiscard]] Engine::Vector3 GetSafeSlotCoords(int idx) const;
    [[nodiscard]] int NumSafeSlots() const { return static_cast<int>(safePlaceList.size()); }
    /// The position of a slot that shows a building, drawn uniformly among them; `Zero` when
    /// none does.
    [[nodiscard]] FieldItemPosition GetRandomFieldSlotPosition() const;

    void Configure(std::shared_ptr<FieldItemSetAsset> set);
    [[nodiscard]] const std::shared_ptr<FieldItemSetAsset>& PawnSet() const { return pawnSet; }
    /// `diff` = `level` − the level shown on slot `pos`; true when they differ. False with 0 when
    /// `pos` is out of range or the slot shows nothing.
    bool TryGetLevelDiff(FieldItemLevel level, FieldItemPosition pos, int& diff) const;

    /// Shows the building, or brings the shown one up to date; effects only with `autoFx`.
    void DisplayFieldItem(const FieldItemPawnDesc& desc, bool autoFx);
    /// Takes the building off slot `pos`; with `enableFx` a view plays "hide" before it goes.
    void DestroyFieldItem(FieldItemPosition pos, bool enableFx);
    /// Makes `obj` a child of the field (its world placement not kept) at the place of slot `pos`.
    void PlaceFieldItemObject(FieldItemPosition pos, Engine::GameObject& obj);
    /// The same at safe place `placeIdx`.
    void PlaceSafeObject(int placeIdx, Engine::GameObject& obj);
    void DisplayIpgradeFx(FieldItemPosition pos);
    /// The scores effect at the object of slot `pos` (the decoration variant when `decoration`
    /// is not 0); nothing when out of range or empty.
    void InstantiateTournamentScoresFx(FieldItemPosition pos, std::int64_t scores, int decoration);
    /// The gift flight from every shown building, in slot order.
    void InstantiateTournamentGiftFx(std::int64_t scores, std::function<void()> onComplete);

    /// The slot of `pos`, or null when out of range (for the screens' and tests' questions).
    [[nodiscard]] const FieldItemSlot* SlotOrNull(FieldItemPosition pos) const;
    [[nodiscard]] FieldFx* Fx() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool InRange(FieldItemPosition pos) const;
    /// Builds the object of an empty slot; false (and the slot unchanged) when the slot is used
    /// or the set, the level entry or the template is missing.
    bool CreateFieldItem(const FieldItemPawnDesc& desc);
    /// Switches the object's decorations to the mask; the newly shown ones play their effect
    /// when `enableFx`.
    void ApplyDecorMask(Engine::GameObject& object, FieldItemDecorMask mask, bool enableFx);

    Engine::Ref<FieldFx> fx;
    std::vector<FieldItemSlot> fieldItemSlots;
    std::vector<Engine::Ref<Engine::GameObject>> fieldItemPlaces;
    std::vector<Engine::Ref<Engine::GameObject>> safePlaceList;
    std::shared_ptr<FieldItemSetAsset> pawnSet;
};

}  // namespace Varko::Locations
