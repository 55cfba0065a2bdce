/*
 * Builds a pack view object in code, together with the sample child it copies its entries from.
 */
#include "widgets/packs/PackViewTemplate.h"

#include "engine/scene/GameObject.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Framework::Inventory {

ItemOrBonusPackView& PackViewTemplate::Build(Engine::GameObject& parent, const char* name) {
    Engine::GameObject& object = Core::TemplateParts::Child(parent, name);
    auto* pack = object.AddComponent<ItemOrBonusPackView>();
    Engine::GameObject& sample = Core::TemplateParts::Child(object, "Sample");
    pack->itemSample = sample.AddComponent<ItemOrBonusView>();
    // Hidden so that the sample does not appear as an entry itself; the pack view still refers to
    // its component.
    sample.SetActive(false);
    return *pack;
}

}  // namespace Varko::Framework::Inventory
