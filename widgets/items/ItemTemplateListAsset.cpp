/*
 * Finds the template of a type by a linear search through the stored rows and, on request, copies
 * it. FindTemplate stays silent when it has nothing to return, while the InstantiateTemplate
 * methods log an error naming the type.
 */
#include "widgets/items/ItemTemplateListAsset.h"

#include "engine/Log.h"

namespace Varko::Framework::Inventory {

Engine::GameObject* ItemTemplateListAsset::FindTemplate(std::int32_t packedType) const {
    if (!data) return nullptr;
    for (const auto& row : *data) {
        // The first matching row ends the search even if its template ref is empty, so null can
        // mean either no row or a row without a template.
        if (row.Item.Value() == packedType) return row.Template.Get();
    }
    return nullptr;
}

Engine::GameObject* ItemTemplateListAsset::InstantiateTemplate(std::int32_t packedType) const {
    if (Engine::GameObject* found = FindTemplate(packedType)) return Engine::Object::Instantiate(*found);
    const auto subIndex = Core::PackedType::UnpackTypeSubIndex(packedType);
    // A type without a sub-index prints an empty text in its place.
    Engine::Log::ErrorF("[ItemTemplateListAsset] [InstantiateTemplate] No template for {0} {1}",
                        BrisenKovald::Enums::ToString(Core::PackedType::UnpackItemType(packedType)),
                        subIndex ? std::to_string(*subIndex) : std::string());
    return nullptr;
}

Engine::GameObject* ItemTemplateListAsset::InstantiateTemplate(BrisenKovald::Enums::ItemType itemType) const {
    if (data) {
        for (const auto& row : *data) {
            if (row.Item.ItemType() != itemType) continue;
            if (Engine::GameObject* found = row.Template.Get()) return Engine::Object::Instantiate(*found);
            // Only the first row of the item type counts: if its template is empty, later rows of
            // that type are not tried and the error below is logged.
            break;
        }
    }
    Engine::Log::ErrorF("[ItemTemplateListAsset] [InstantiateTemplate] No template for {0}",
                        BrisenKovald::Enums::ToString(itemType));
    return nullptr;
}

Engine::GameObject* BonusTemplateListAsset::FindTemplate(BrisenKovald::Enums::BonusType bonusType) const {
    if (!data) return nullptr;
    for (const auto& row : *data) {
        if (row.Bonus == bonusType) return row.Template.Get();
    }
    return nullptr;
}

Engine::GameObject* BonusTemplateListAsset::InstantiateTemplate(BrisenKovald::Enums::BonusType bonusType) const {
    // A matching row with an empty template ends in the same error as a missing row.
    if (Engine::GameObject* found = FindTemplate(bonusType)) return Engine::Object::Instantiate(*found);
    Engine::Log::ErrorF("[BonusTemplateListAsset] [InstantiateTemplate] No template for {0}",
                        BrisenKovald::Enums::ToString(bonusType));
    return nullptr;
}

}  // namespace Varko::Framework::Inventory
