#pragma once
// The lots of the special shop: a shop page whose lot views can show a tool factor.

#include "shop/windows/ShopPageView.h"

namespace Varko::Shop {

class SpecialGroupView final : public ShopPageView {
public:
    SpecialGroupView() = default;
    SpecialGroupView(const SpecialGroupView& other) : ShopPageView(other), toolFactor(other.toolFactor) {}
    ENGINE_CLONEABLE(SpecialGroupView)

    [[nodiscard]] float ToolFactor() const { return toolFactor; }
    void SetToolFactor(float value);
    /// Hands the factor to every `SpecialLotView` of the page.
    void ApplyToolFactor(float factor);

protected:
    void OnUpdateState() override;

private:
    float toolFactor = 0;
};

}  // namespace Varko::Shop
