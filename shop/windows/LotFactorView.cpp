/*
 * Drives the factor badge through its animator's "Visibility" bool. The animator is required and
 * its absence makes both calls return false, while the text label is optional and does not affect
 * the result.
 */
#include "shop/windows/LotFactorView.h"

#include <charconv>
#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"

namespace Varko::Shop::View {

void LotFactorView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    rewardFactorTextFormat = map.Map(rewardFactorTextFormat);
}

bool LotFactorView::Show(double factor) {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->SetBool("Visibility", true);
    if (Framework::TextFormatEntity* label = rewardFactorTextFormat.Get()) {
        char buffer[32];
        // `std::to_chars` without a precision writes the shortest text that reads back as the same
        // double: 2.0 gives "2", 1.5 gives "1.5". It adds no terminating zero, so the string is
        // built from the range up to `result.ptr`; 32 characters hold any double in this form.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, factor);
        label->SetFormatItem(Framework::TextFormatItem::FromRawText("value", std::string(buffer, result.ptr)));
    }
    return true;
}

bool LotFactorView::Hide() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->SetBool("Visibility", false);
    return true;
}

}  // namespace Varko::Shop::View
