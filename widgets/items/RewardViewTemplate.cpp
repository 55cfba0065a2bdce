/*
 * Assembles the object tree of a reward view and wires the references between its parts, so that
 * the outer view can reach the item view and its container.
 */
#include "widgets/items/RewardViewTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Framework::Inventory {

using Core::TemplateParts;

ItemOrBonusView& RewardViewTemplate::Build(Engine::GameObject& object) {
    auto* view = object.AddComponent<ItemOrBonusView>();
    Engine::GameObject& item = TemplateParts::Child(object, "Item");
    auto* unit = item.AddComponent<ItemUnitView>();
    TemplateParts::Child(item, "Icon").AddComponent<Engine::Image>();
    unit->countText = TemplateParts::Child(item, "Count").AddComponent<Engine::RichTextLabel>();
    // OnUpdateState would otherwise disable the label for a count below 1.
    unit->alwaysShowQuantity = true;
    view->itemUnitView = unit;
    view->container = &item;
    return *view;
}

}  // namespace Varko::Framework::Inventory
