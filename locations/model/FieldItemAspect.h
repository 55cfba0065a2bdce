#pragma once
// The client's mirror of one building item, with its level table.

#include <cstdint>
#include <optional>
#include <vector>

#include "assets/utils/ActionTimeGuard.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "locations/model/FieldItemDecorations.h"
#include "locations/model/FieldItemLevelData.h"
#include "core/features/FieldItemPosition.h"
#include "server/items/ItemUnitCache.h"

namespace Varko::Locations {

/// One building of a location: its slot, level, built decorations, state flags, the price of its
/// next step and its level table, parsed from the item's name at every update. `BuildNext` is
/// guarded: a second request before the item's next update (or before the request-guard span
/// has passed) sends nothing. Main thread only.
class FieldItemAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(FieldItemAspect, fieldItem)

    [[nodiscard]] std::int32_t LocationId() const;
    /// The item stores the 0-based index; an absent one is slot 1.
    [[nodiscard]] FieldItemPosition Position() const;
    /// 0 while nothing is built.
    [[nodiscard]] std::int32_t Level() const;
    [[nodiscard]] std::int32_t ItemLevel() const { return Level(); }
    [[nodiscard]] std::int32_t MaxLevel() const { return static_cast<std::int32_t>(levels.size()); }
    /// Level 1 first; empty until the first update.
    [[nodiscard]] const std::vector<FieldItemLevelData>& Levels() const { return levels; }
    /// The empty level outside 1 … `MaxLevel`.
    [[nodiscard]] const FieldItemLevelData& LevelData(std::int32_t level) const;
    [[nodiscard]] const FieldItemDecorations& Decorations() const { return decorations; }
    [[nodiscard]] std::int32_t BuiltDecorations() const;
    [[nodiscard]] bool Locked() const;
    [[nodiscard]] bool NeedFix() const;
    /// Nothing is left to build on it.
    [[nodiscard]] bool Completed() const;
    [[nodiscard]] bool NeedCollectGift() const;
    /// The list price of the next step.
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& NextCost();
    /// The price actually asked for the next step.
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& EffectiveNextCost();
    [[nodiscard]] std::int32_t BonusItemType() const;
    /// Every level's cards, kept until the next create, update or remove.
    [[nodiscard]] std::int32_t NumberOfCards();

    // Actions -------------------------------------------------------------------------------------
    /// Builds or repairs the next step (the server decides which); false, sending nothing, while
    /// the previous request waits for its answer.
    bool BuildNext();
    void CollectGift();
    void ResetNewCards();
    /// Developer action: the server plays an attack on the building.
    void CheatApplyAttack();

    void OnCreate() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    std::vector<FieldItemLevelData> levels;
    FieldItemDecorations decorations;
    BrisenKovald::Server::ItemUnitCache nextCost{"buildCostType", "nextCost"};
    BrisenKovald::Server::ItemUnitCache effectiveNextCost{"buildCostType", "effectiveNextCost"};
    std::optional<std::int32_t> numberOfCards;
    Util::ActionTimeGuard isUnderConstruction;
};

}  // namespace Varko::Locations
