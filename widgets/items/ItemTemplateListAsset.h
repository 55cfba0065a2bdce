#pragma once
// Data assets that choose the templates of item and bonus sub-views by type.

#include <cstdint>
#include <optional>

#include "assets/collections/ListAssetBase.h"
#include "core/types/PackedType.h"
#include "engine/scene/GameObject.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework::Inventory {

/// One row: the template of the item sub-view of a packed type.
struct ItemTemplateListEntry {
    Core::PackedType Item;
    Engine::Ref<Engine::GameObject> Template;

    friend bool operator<(const ItemTemplateListEntry& a, const ItemTemplateListEntry& b) { return a.Item < b.Item; }
};

/// Item sub-view templates by packed type. Look-ups take the first matching row in stored order.
class ItemTemplateListAsset : public ListAssetBase<ItemTemplateListEntry> {
public:
    /// The template of the first row whose packed value equals `packedType`, or none.
    [[nodiscard]] Engine::GameObject* FindTemplate(std::int32_t packedType) const;
    /// A copy (no parent) of that template; none, with an error naming the type, when no row matches.
    Engine::GameObject* InstantiateTemplate(std::int32_t packedType) const;
    /// The same by plain item type, matching a row of any sub-index.
    Engine::GameObject* InstantiateTemplate(BrisenKovald::Enums::ItemType itemType) const;
};

/// One row: the template of the bonus sub-view of a bonus type.
struct BonusTemplateListEntry {
    BrisenKovald::Enums::BonusType Bonus{};
    Engine::Ref<Engine::GameObject> Template;

    /// Ordered by the bonus type's name as text.
    friend bool operator<(const BonusTemplateListEntry& a, const BonusTemplateListEntry& b) {
        return BrisenKovald::Enums::ToString(a.Bonus) < BrisenKovald::Enums::ToString(b.Bonus);
    }
};

class BonusTemplateListAsset : public ListAssetBase<BonusTemplateListEntry> {
public:
    [[nodiscard]] Engine::GameObject* FindTemplate(BrisenKovald::Enums::BonusType bonusType) const;
    Engine::GameObject* InstantiateTemplate(BrisenKovald::Enums::BonusType bonusType) const;
};

}  // namespace Varko::Framework::Inventory
