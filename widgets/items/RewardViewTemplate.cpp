#include "widgets/items/RewardViewTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Framework::Inventory {

namespace {
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* child = Engine::GameObject::Create(name, &parent);
    child->AddComponent<Engine::RectTransform>();
    return *child;
}
}  // namespace

ItemOrBonusView& RewardViewTemplate::Build(Engine::GameObject& object) {
    auto* view = object.AddComponent<ItemOrBonusView>();
    Engine::GameObject& item = Child(object, "Item");
    auto* unit = item.AddComponent<ItemUnitView>();
    Child(item, "Icon").AddComponent<Engine::Image>();
    unit->countText = Child(item, "Count").AddComponent<Engine::RichTextLabel>();
    unit->alwaysShowQuantity = true;
    view->itemUnitView = unit;
    view->container = &item;
    return *view;
}

}  // namespace Varko::Framework::Inventory
