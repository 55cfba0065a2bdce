#pragma once
// A reward list that turns a previous list into a new one by bubbling the views it can reuse.

#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::CascadeOffers {

/// Shows `PrevPack` until `Change`, then `ActualPack`: the existing animated views bubble to the
/// new entries (the last view takes the first entry), missing views are taken from the pool and
/// shown, and views left over hide and return to the pool when their hide animation ends.
class CascadeItemOrBonusPackView final : public Framework::Inventory::ItemOrBonusPackView {
public:
    using Pack = Framework::Inventory::ItemOrBonusPack;

    CascadeItemOrBonusPackView() = default;
    CascadeItemOrBonusPackView(const CascadeItemOrBonusPackView& other) : ItemOrBonusPackView(other) {}
    ENGINE_CLONEABLE(CascadeItemOrBonusPackView)

    [[nodiscard]] const Pack& ActualPack() const { return actualPack; }
    void SetActualPack(Pack value);
    [[nodiscard]] const Pack& PrevPack() const { return prevPack; }
    void SetPrevPack(Pack value);
    [[nodiscard]] bool ActualState() const { return actualState; }

    /// Nothing once the actual pack shows.
    void Change();

    void OnUpdateState() override;

private:
    Pack actualPack;
    Pack prevPack;
    bool actualState = false;
};

}  // namespace Varko::CascadeOffers
