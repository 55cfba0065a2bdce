#pragma once
// The object tree of a reward view, for code-built templates.

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusView;

struct RewardViewTemplate final {
    RewardViewTemplate() = delete;

    /// Puts on `object` an item-or-bonus view over one fixed item view "Item" (its "Icon" image
    /// and its "Count", always shown): the view a pack's sample or a reward slot shows and flies
    /// from.
    static ItemOrBonusView& Build(Engine::GameObject& object);
};

}  // namespace Varko::Framework::Inventory
