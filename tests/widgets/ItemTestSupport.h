/*
 * Builds rewards and fills item views with sub-view templates, so that widget tests can show items
 * and bonuses without real assets. A reward comes from Unit or Bonus; FillTemplates registers the
 * templates and hands their lists to a view, which has to happen before the view is given an item
 * that needs them.
 */
#pragma once
// Rewards and item-view templates shared by the widget tests.

#include <memory>
#include <optional>
#include <string>

#include "widgets/items/BonusView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemTemplateListAsset.h"
#include "widgets/items/ItemUnitView.h"
#include "core/types/PackedType.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "server/items/ItemOrBonus.h"

namespace VarkoTest {

using Varko::Framework::Inventory::ItemOrBonusPtr;

// Fills the item half and leaves the bonus half empty. Each call makes a new object, which matters
// to views that compare rewards by pointer: two calls with the same arguments are two different
// rewards to them.
inline ItemOrBonusPtr Unit(BrisenKovald::Enums::ItemType type, std::int64_t count,
                           std::optional<std::int32_t> subIndex = std::nullopt) {
    return std::make_shared<const BrisenKovald::Server::ItemOrBonus>(
        BrisenKovald::Server::ItemUnit::FromCount(type, subIndex, count), std::nullopt);
}

// The opposite of Unit: the bonus half is filled, with its duration in seconds, and the item half
// is empty.
inline ItemOrBonusPtr Bonus(BrisenKovald::Enums::BonusType type, std::int32_t seconds, float factor) {
    return std::make_shared<const BrisenKovald::Server::ItemOrBonus>(
        std::nullopt, BrisenKovald::Server::BonusDesc(type, seconds, factor));
}

/// An item sub-view template: root with the view, an "Icon" child with an image, a count label.
inline Engine::GameObject* RegisterItemTemplate(const std::string& path) {
    return Engine::Templates::Register(path, [](Engine::GameObject& root) {
        auto* view = root.AddComponent<Varko::Framework::Inventory::ItemUnitView>();
        // No field of the view is set to the icon, so the view has to find it among its children;
        // the labels are wired by hand.
        Engine::GameObject::Create("Icon", &root)->AddComponent<Engine::Image>();
        view->countText = Engine::GameObject::Create("Count", &root)->AddComponent<Engine::RichTextLabel>();
    });
}

inline Engine::GameObject* RegisterBonusTemplate(const std::string& path) {
    return Engine::Templates::Register(path, [](Engine::GameObject& root) {
        auto* view = root.AddComponent<Varko::Framework::Inventory::BonusView>();
        Engine::GameObject::Create("Icon", &root)->AddComponent<Engine::Image>();
        view->factorText = Engine::GameObject::Create("Factor", &root)->AddComponent<Engine::RichTextLabel>();
        view->durationText = Engine::GameObject::Create("Duration", &root)->AddComponent<Engine::RichTextLabel>();
        // In this mode a factor of 2 is shown with a multiplication sign in front.
        view->factorMode = Varko::Framework::Inventory::BonusFactorMode::Normal;
        view->showFactor = true;
        view->showDuration = true;
    });
}

/// Item templates for coins, energy and shields, and a bonus template for every bonus type used.
inline void FillTemplates(Varko::Framework::Inventory::ItemOrBonusView& view) {
    using BrisenKovald::Enums::BonusType;
    using BrisenKovald::Enums::ItemType;
    auto items = std::make_shared<Varko::Framework::Inventory::ItemTemplateListAsset>();
    // The list is optional and starts out empty; it must be created before rows are pushed through
    // it.
    items->data.emplace();
    // Cards have no row here, and the test for a missing template depends on that.
    for (const auto type : {ItemType::coins, ItemType::energy, ItemType::shield}) {
        items->data->push_back({Varko::Core::PackedType(type),
                                RegisterItemTemplate("Assets/Items/" + BrisenKovald::Enums::ToString(type) + ".prefab")});
    }
    auto bonuses = std::make_shared<Varko::Framework::Inventory::BonusTemplateListAsset>();
    bonuses->data.emplace();
    // A view given a bonus of another type finds no template for it in this list.
    for (const auto type : {BonusType::Premium, BonusType::ShopCost}) {
        bonuses->data->push_back(
            {type, RegisterBonusTemplate("Assets/Bonuses/" + BrisenKovald::Enums::ToString(type) + ".prefab")});
    }
    view.itemTemplates = items;
    view.bonusTemplates = bonuses;
}

}  // namespace VarkoTest
