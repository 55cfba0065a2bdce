#pragma once
// The object tree of a pack view, for code-built templates.

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusPackView;

struct PackViewTemplate final {
    PackViewTemplate() = delete;

    /// A child `name` of `parent` with a pack view whose item sample is its hidden child "Sample",
    /// a plain item-or-bonus view.
    static ItemOrBonusPackView& Build(Engine::GameObject& parent, const char* name);
};

}  // namespace Varko::Framework::Inventory
