/*
 * Reveals the views of a reward pack one by one and flies their rewards to the HUD in reverse
 * order. Fly starts the carriers through Launch, which raises a shared counter that their
 * completion handlers lower, and ends once it is back at zero. Both routines resolve their
 * references again after each wait, as objects can go while a routine is suspended.
 */
#include "widgets/delivery/RewardPackFlight.h"

#include <functional>
#include <vector>

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Framework::Inventory {

namespace {

void SetVisibility(ItemOrBonusView& view, bool visible) {
    if (auto* animator = view.GetGameObject().GetComponent<Engine::Animator>()) animator->SetBool("Visibility", visible);
}

/// The views are taken once: the list does not change while it is revealed or flown.
std::vector<Engine::Ref<ItemOrBonusView>> ViewsOf(ItemOrBonusPackView* pack) {
    std::vector<Engine::Ref<ItemOrBonusView>> views;
    if (pack != nullptr) {
        for (auto* view : pack->ItemOrBonusViews()) views.emplace_back(view);
    }
    return views;
}

}  // namespace

// A view gone by its turn is skipped without a wait. The last view is followed by one, so four
// live views take about 4 * 0.15 = 0.6 seconds.
Engine::Routine RewardPackFlight::Reveal(Engine::Ref<ItemOrBonusPackView> pack) {
    for (const auto& ref : ViewsOf(pack.Get())) {
        ItemOrBonusView* view = ref.Get();
        if (view == nullptr) continue;
        SetVisibility(*view, true);
        co_await Engine::WaitForSeconds(STEP_SECONDS);
    }
}

Engine::Routine RewardPackFlight::Fly(Engine::Ref<ItemOrBonusPackView> pack, Engine::Ref<ItemOrBonusDelivery> delivery,
                                      Engine::Ref<Util::DynamicSortingOrder> sorting) {
    *flying = 0;
    const auto views = ViewsOf(pack.Get());
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        ItemOrBonusView* view = it->Get();
        ItemOrBonusDelivery* source = delivery.Get();
        if (view != nullptr && source != nullptr) Launch(*view, *source, sorting.Get());
        // Waits even when nothing was launched, so the others keep their rhythm: the third view is
        // tried about 0.3 seconds after the first.
        co_await Engine::WaitForSeconds(STEP_SECONDS);
    }
    // NOTE: a named condition, never a lambda temporary inside the co_await expression, whose
    // captures some compilers destroy twice.
    const std::function<bool()> landed = [counter = flying] { return *counter <= 0; };
    auto wait = Engine::WaitUntil(landed);
    co_await std::move(wait);
}

// Outside the routine: the handlers own non-trivial captures.
void RewardPackFlight::Launch(ItemOrBonusView& view, ItemOrBonusDelivery& delivery, Util::DynamicSortingOrder* sorting) {
    // Taken before the view is emptied below; the arrival handler shares it.
    const ItemOrBonusPtr value = view.ItemOrBonus();
    if (!value) return;
    auto* carrier = delivery.Deliver(value, &view.GetGameObject(), CARRIER_TYPE, [value] {
        Effects::EffectSystem* effects = Widgets::EffectSystemOrNull();
        if (effects == nullptr) return;
        if (value->IsBonus()) {
            effects->SyncBonus(value->BonusType());
        } else {
            effects->AnimateCounter(value->ItemType(), value->ItemCount(), -1.0F);
        }
    });
    if (carrier == nullptr) return;
    // Captures the counter and not this object, which may be destroyed before the carrier
    // completes.
    carrier->OnComplete([counter = flying] { --*counter; });
    if (sorting != nullptr) sorting->RebaseToCanvasSortingOrder(&carrier->GetGameObject(), 2);
    ++*flying;
    // Reached only with a carrier in flight, so a reward that could not start stays visible.
    view.SetItemOrBonus(nullptr);
    SetVisibility(view, false);
}

}  // namespace Varko::Framework::Inventory
