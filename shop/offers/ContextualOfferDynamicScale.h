#pragma once
// How a contextual offer window scales the items of its two lines by how many there are.

namespace Varko::ContextualOffers {

/// The top line's scale and spacing go by the top count (≤ 2, 3, 4, ≥ 5); a bottom item takes
/// the smaller of the bottom scale by the top count (≤ 2, 3, ≥ 4) and its own scale by the bottom
/// count (≤ 2, 3, 4, ≥ 5); the bottom spacing goes by the bottom count.
struct ContextualOfferDynamicScale {
    float topLineScale2 = 1.0F, topLineScale3 = 0.8F, topLineScale4 = 0.65F, topLineScale5 = 0.5F;
    float topLineSpacing2 = 0, topLineSpacing3 = 0, topLineSpacing4 = 0, topLineSpacing5 = 0;
    float bottomLineScale2 = 0.7F, bottomLineScale3 = 0.65F, bottomLineScale4 = 0.6F;
    float bottomLineSelfScale2 = 1, bottomLineSelfScale3 = 1, bottomLineSelfScale4 = 1, bottomLineSelfScale5 = 1;
    float bottomLineSpacing2 = 2, bottomLineSpacing3 = 2, bottomLineSpacing4 = 2, bottomLineSpacing5 = 2;

    [[nodiscard]] float TopScale(int top) const { return By4(top, topLineScale2, topLineScale3, topLineScale4, topLineScale5); }
    [[nodiscard]] float TopSpacing(int top) const {
        return By4(top, topLineSpacing2, topLineSpacing3, topLineSpacing4, topLineSpacing5);
    }
    [[nodiscard]] float BottomScale(int top, int bottom) const {
        const float byTop = top <= 2 ? bottomLineScale2 : top == 3 ? bottomLineScale3 : bottomLineScale4;
        const float own = By4(bottom, bottomLineSelfScale2, bottomLineSelfScale3, bottomLineSelfScale4, bottomLineSelfScale5);
        return byTop < own ? byTop : own;
    }
    [[nodiscard]] float BottomSpacing(int bottom) const {
        return By4(bottom, bottomLineSpacing2, bottomLineSpacing3, bottomLineSpacing4, bottomLineSpacing5);
    }

private:
    [[nodiscard]] static float By4(int count, float two, float three, float four, float five) {
        return count <= 2 ? two : count == 3 ? three : count == 4 ? four : five;
    }
};

}  // namespace Varko::ContextualOffers
