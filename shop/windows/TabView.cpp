/*
 * Stores a tab's selected flag and mirrors it to the animator; without an animator only the flag
 * changes.
 */
#include "shop/windows/TabView.h"

#include "engine/animation/Animator.h"

namespace Varko::Shop {

void TabView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

void TabView::SetSelected(bool value) {
    selected = value;
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Selected", value);
}

}  // namespace Varko::Shop
