#pragma once
// An item-or-bonus view that also describes what it shows.

#include "engine/scene/Object.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shop::View {

/// After the view's own redraw the description gets "text" ("ui.items.<type>" or
/// "ui.bonuses.<type>", in lower case) and, for a bonus, "factor", "percents" (the whole part of
/// factor × 100) and "duration" (one element).
class ItemOrBonusWithDescView final : public Framework::Inventory::ItemOrBonusView {
public:
    ItemOrBonusWithDescView() = default;
    ItemOrBonusWithDescView(const ItemOrBonusWithDescView& other)
        : ItemOrBonusView(other), descriptionText(other.descriptionText) {}
    ENGINE_CLONEABLE(ItemOrBonusWithDescView)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> descriptionText;

protected:
    void OnUpdateState() override;
};

}  // namespace Varko::Shop::View
