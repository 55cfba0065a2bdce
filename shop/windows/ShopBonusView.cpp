/*
 * Wraps a bonus widget in a show and hide animation. `Show` and `Hide` flip the animator's bool
 * and raise a flag; the animation's stop event lowers it and, after a hide, raises `DoneEvent` for
 * the owner.
 */
#include "shop/windows/ShopBonusView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "shop/IShopViewContext.h"
#include "widgets/items/BonusView.h"

namespace Varko::Shop::View {

// The static initializer runs once, at the first construction, so further views do not register
// the handler again.
ShopBonusView::ShopBonusView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ShopBonusView>("OnAnimationStop", &ShopBonusView::OnAnimationStop);
        return true;
    }();
    (void)registered;
}

void ShopBonusView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    bonusView = map.Map(bonusView);
}

// Without a widget the result is the enum's zero value, which `SetBonus` treats as no fixed type.
BrisenKovald::Enums::BonusType ShopBonusView::BonusType() const {
    const auto* view = bonusView.Get();
    return view != nullptr ? view->BonusType() : static_cast<BrisenKovald::Enums::BonusType>(0);
}

// A bonus of the wrong type leaves the stored one untouched. An empty value clears the stored
// bonus, but the widget keeps its last figures.
void ShopBonusView::SetBonus(std::optional<Features::BonusInfo> value) {
    Framework::Inventory::BonusView* view = bonusView.Get();
    if (view == nullptr) return;
    // A view made for one type shows no bonus of another.
    if (value && static_cast<int>(view->BonusType()) != 0 && value->Type != view->BonusType()) return;
    bonus = std::move(value);
    if (bonus) {
        view->SetBonusType(bonus->Type);
        view->SetFactor(bonus->Factor);
        view->SetDuration(bonus->DurationSec);
    }
}

bool ShopBonusView::Visibility() const { return animator.Get() != nullptr && animator->GetBool("Visibility"); }

void ShopBonusView::SetVisibility(bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Visibility", value);
}

// True means that an animation was started; false means no animator or already visible. `Hide`
// mirrors this.
bool ShopBonusView::Show() {
    if (animator.Get() == nullptr || Visibility()) return false;
    SetVisibility(true);
    isShowAnimation = true;
    return true;
}

bool ShopBonusView::Hide() {
    if (animator.Get() == nullptr || !Visibility()) return false;
    isShowAnimation = true;
    SetVisibility(false);
    return true;
}

// Stops that no `Show` or `Hide` asked for are ignored. The end of a show just lowers the flag, as
// the view is still visible then.
void ShopBonusView::OnAnimationStop() {
    if (!isShowAnimation) return;
    isShowAnimation = false;
    if (!Visibility()) DoneEvent.Invoke(*this);
}

// Checks the flag once per frame and finishes at once when no animation is running.
Engine::Routine ShopBonusView::WaitAnimationAsync() {
    while (isShowAnimation) co_await Engine::NextFrame();
}

// Needs both a stored bonus and an installed shop context; otherwise nothing opens.
void ShopBonusView::ShowBonusInfoPopup() {
    if (!bonus) return;
    if (IShopViewContext* context = InstalledShopContextOrNull()) context->ShowBonusInfoPopup(bonus->Type);
}

}  // namespace Varko::Shop::View
