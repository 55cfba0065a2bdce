/*
 * Shows one prize on the wheel and plays its highlight and win animations. SetView hands the prize
 * to the item view and then puts the view's objects on the roulette's layer and sorting. Win
 * raises a flag that the animation event OnWinEnd clears, and WinAsync waits on that flag.
 */
#include "slot/jackpot/views/JackpotRouletteSectorView.h"

#include <memory>

#include "core/views/widgets/ObjectLayer.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/RenderLayers.h"
#include "engine/scene/GameObject.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

JackpotRouletteSectorView::JackpotRouletteSectorView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<JackpotRouletteSectorView>("OnWinEnd", &JackpotRouletteSectorView::OnWinEnd);
        return true;
    }();
    (void)registered;
}

void JackpotRouletteSectorView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    itemOrBonusView = map.Map(itemOrBonusView);
}

void JackpotRouletteSectorView::SetView(const BrisenKovald::Server::ItemOrBonus* prize, std::string_view sortLayerName,
                                        int wheelSortingOrder) {
    Framework::Inventory::ItemOrBonusView* view = itemOrBonusView.Get();
    if (view == nullptr) return;
    // The view gets its own shared copy, so the caller's prize need not outlive the call.
    view->SetItemOrBonus(prize != nullptr ? std::make_shared<const BrisenKovald::Server::ItemOrBonus>(*prize) : nullptr);
    view->UpdateState();
    const int layer = Framework::ObjectLayer::JACKPOT_ROULETTE();
    if (layer >= 0) {
        // Layer and sorting are applied after UpdateState, so they reach the objects as they stand
        // once the prize is drawn. If the layer is missing an error is logged, and the sorting is
        // still set.
        Engine::RenderLayers::SetLayerRecursive(view->GetGameObject(), layer);
    } else {
        Engine::Log::Error("[JackpotRouletteSectorView] [SetView] no layer JackpotRoulette");
    }
    Engine::RenderLayers::SetSortingLayerAndOrderRecursive(view->GetGameObject(), sortLayerName, wheelSortingOrder);
}

bool JackpotRouletteSectorView::Highlight() const {
    const Engine::Animator* anim = animator.Get();
    // The animator holds the state, so without one the sector reads as not highlighted.
    return anim != nullptr && anim->GetBool("Highlight");
}

void JackpotRouletteSectorView::SetHighlight(bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Highlight", value);
}

bool JackpotRouletteSectorView::Win() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->SetTrigger("Win");
    isWinAnimation = true;
    return true;
}

Engine::Routine JackpotRouletteSectorView::WinAsync() {
    // If the trigger could not be fired, no OnWinEnd would follow, so the routine ends instead of
    // waiting.
    if (!Win()) co_return;
    const Engine::Ref<JackpotRouletteSectorView> self(this);
    // Destroying the sector also ends the wait, so whoever awaits this routine is not held up.
    auto wait = Engine::WaitWhile([self] { return self.Get() != nullptr && self.Get()->isWinAnimation; });
    co_await wait;
}

void JackpotRouletteSectorView::OnWinEnd() { isWinAnimation = false; }

}  // namespace Varko::Jackpot
