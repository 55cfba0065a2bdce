#pragma once
// A lot view of the special shop: a shop lot view that also shows a tool factor.

#include "shop/windows/ShopLotView.h"

namespace Varko::Shop {

/// After the shop lot view's redraw, the tool-factor label is active only for a factor above 0
/// and shows it in the current locale's number format (placeholder "value").
class SpecialLotView final : public ShopLotView {
public:
    SpecialLotView() = default;
    SpecialLotView(const SpecialLotView& other)
        : ShopLotView(other), toolFactorFormat(other.toolFactorFormat), toolFactor(other.toolFactor) {}
    ENGINE_CLONEABLE(SpecialLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] float ToolFactor() const { return toolFactor; }
    void SetToolFactor(float value);

    Engine::Ref<Framework::TextFormatEntity> toolFactorFormat;

protected:
    void OnUpdateState() override;

private:
    float toolFactor = 0;
};

}  // namespace Varko::Shop
