/*
 * Draws a lot's content at the current factor and animates changes of factor or price. A plain
 * redraw fills the item widgets, the badge and the timer from the lot. An animated change first
 * raises `fixItemState` to hold that redraw back, then triggers the animator, whose event clears
 * the flag and draws the final state. For a factor change, a tween counts the main item up or down
 * in the meantime.
 */
#include "shop/windows/ShopLotView.h"

#include <cmath>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/timers/AspectTime.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "server/protocol/ServerNumbers.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/LotFactorView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shop {

using Framework::Inventory::ItemUnitView;

ShopLotView::ShopLotView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ShopLotView>("OnItemChange", &ShopLotView::OnItemChange);
        Engine::AnimationEvents::Register<ShopLotView>("OnPriceChange", &ShopLotView::OnPriceChange);
        return true;
    }();
    (void)registered;
}

// The player and a running tween are not copied, so a clone starts without a player and never
// drives the source's animation.
ShopLotView::ShopLotView(const ShopLotView& other)
    : BaseLotView(other),
      mainItemView(other.mainItemView),
      prevMainItemView(other.prevMainItemView),
      itemOrBonusPackView(other.itemOrBonusPackView),
      animator(other.animator),
      changeRewardDuration(other.changeRewardDuration),
      lotFactorView(other.lotFactorView),
      timerTextFormat(other.timerTextFormat),
      timerObject(other.timerObject),
      lotFactor(other.lotFactor) {}

void ShopLotView::OnCloned(const Engine::CloneMap& map) {
    BaseLotView::OnCloned(map);
    mainItemView = map.Map(mainItemView);
    prevMainItemView = map.Map(prevMainItemView);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
    animator = map.Map(animator);
    lotFactorView = map.Map(lotFactorView);
    timerTextFormat = map.Map(timerTextFormat);
    timerObject = map.Map(timerObject);
}

void ShopLotView::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    Features::IPlayerData* previous = player;
    player = value;
    OnPlayerChanged(previous);
    InvalidateState();
}

void ShopLotView::SetLotFactor(double value) {
    if (value == lotFactor) return;
    lotFactor = value;
    InvalidateState();
}

std::int32_t ShopLotView::NumOfItemsUsingFactor() const {
    if (!shopLot) return 0;
    return shopLot->TagNearest("UseShopFactor");
}

bool ShopLotView::InCooldown() const { return shop != nullptr && shop->GetLotCooldownOrNull(shopLot.get()) != nullptr; }

void ShopLotView::OnUpdateState() {
    BaseLotView::OnUpdateState();
    const Catalog::ShopLot* lot = shopLot.get();
    const bool firstIsItem = lot != nullptr && !lot->ItemOrBonuses().empty() && lot->ItemOrBonuses()[0].IsItem();
    if (ItemUnitView* main = mainItemView.Get()) {
        if (firstIsItem) {
            const auto scaled = lot->GetContentWithFactor(0, lotFactor);
            main->SetItemPackedType(scaled.ItemPackedType());
            main->SetItemCount(scaled.ItemCount());
        } else {
            main->SetItemPackedType(0);
            main->SetItemCount(0);
        }
        main->UpdateState();
    }
    if (ItemUnitView* previous = prevMainItemView.Get()) {
        const bool show = firstIsItem && lotFactor > 1;
        previous->GetGameObject().SetActive(show);
        if (show) {
            previous->SetItemPackedType(lot->ItemOrBonuses()[0].ItemPackedType());
            previous->SetItemCount(lot->ItemOrBonuses()[0].ItemCount());
            previous->UpdateState();
        }
    }
    if (auto* pack = itemOrBonusPackView.Get()) {
        auto entries = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
        if (lot != nullptr) {
            // Entry 0 belongs to the main item, so a lot of three entries hands entries 1 and 2 to
            // the pack; without a lot the pack gets an empty list, not null.
            for (int i = 1; i < static_cast<int>(lot->ItemOrBonuses().size()); ++i) {
                entries->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(lot->GetContentWithFactor(i, lotFactor)));
            }
        }
        pack->SetPack(std::move(entries));
        pack->UpdateState();
    }
    UpdateFactorBadge();
    UpdateCooldown(timerTextFormat.Get(), timerObject.Get());
}

void ShopLotView::UpdateFactorBadge() {
    View::LotFactorView* badge = lotFactorView.Get();
    if (badge == nullptr) return;
    if (lotFactor > 1) {
        badge->Show(lotFactor);
    } else {
        badge->Hide();
    }
}

void ShopLotView::UpdateCooldown(Framework::TextFormatEntity* timerText, Engine::GameObject* timer) {
    const bool cooldown = InCooldown();
    if (timerText != nullptr) {
        timerText->GetGameObject().SetActive(cooldown);
        if (cooldown) {
            timerText->SetFormatItem(
                Framework::TextFormatItem::FromTimer("timer", shopLot->TagValue("CoolDownTimer"), Util::TimerFormat::HHMMSS));
        }
    }
    if (timer != nullptr) timer->SetActive(cooldown);
}

// Refuses before touching any state, so false means that the factor, the freeze flag and the tween
// are as they were. The tag's number is only a gate here: any value above 0 lets the change run.
bool ShopLotView::ChangeLotFactor(double factor) {
    ItemUnitView* main = mainItemView.Get();
    Engine::Animator* anim = animator.Get();
    if (main == nullptr || !IsActiveAndEnabled() || anim == nullptr || lotFactor == factor ||
        NumOfItemsUsingFactor() <= 0) {
        return false;
    }
    // Raised before `SetLotFactor` marks the view for a redraw, so that the redraw does not jump
    // to the new count ahead of the animation.
    fixItemState = true;
    SetLotFactor(factor);
    // Taken from the widget, not from the lot, so a change made during an earlier tween continues
    // from the number on screen.
    const auto start = static_cast<double>(main->ItemCount());
    const double firstCount = shopLot && !shopLot->Items().empty() ? static_cast<double>(shopLot->Items()[0].Num()) : 0.0;
    // Adding 0.5 and truncating rounds a positive count to the nearest whole, halves up: 5 items
    // at factor 1.5 give 7.5, then 8.
    const auto end = std::trunc(firstCount * factor + 0.5);
    if (factorTween) factorTween->Kill();
    // The callbacks hold a reference and test it on each call, since the view may be gone before
    // the tween ends.
    Engine::Ref<ShopLotView> self(this);
    factorTween = Engine::Tween::Float(0.0F, 1.0F, changeRewardDuration, [self, start, end](float t) {
        ShopLotView* view = self.Get();
        ItemUnitView* shown = view != nullptr ? view->mainItemView.Get() : nullptr;
        if (shown == nullptr) return;
        // Each share is truncated on its own: from 5 to 8, t = 0.5 shows 2 + 4 = 6, and t = 1
        // shows exactly 8.
        shown->SetItemCount(BrisenKovald::Protocol::SaturatingWhole<std::int64_t>(std::trunc((1.0 - t) * start) + std::trunc(t * end)));
        shown->UpdateState();
    });
    factorTween->OnComplete([self] {
        if (ShopLotView* view = self.Get()) view->InvalidateState();
    });
    anim->SetTrigger("BubbleItem");
    // Set directly, because the regular redraw that would update the badge is held back during the
    // animation.
    UpdateFactorBadge();
    return true;
}

bool ShopLotView::ChangePrice(Catalog::ShopLotPtr lot) {
    Engine::Animator* anim = animator.Get();
    if (!IsActiveAndEnabled() || anim == nullptr) return false;
    fixItemState = true;
    SetShopLot(std::move(lot));
    anim->SetTrigger("BubblePrice");
    return true;
}

void ShopLotView::OnItemChange() {
    // The flag must fall before the update, which would otherwise still be held back;
    // `UpdateState` then draws within this call.
    fixItemState = false;
    InvalidateState();
    UpdateState();
}

void ShopLotView::OnPriceChange() {
    fixItemState = false;
    InvalidateState();
    UpdateState();
}

void ShopLotView::Unfreeze() {
    // The tween goes first, because a later tick would write an interpolated count over the
    // released view.
    if (factorTween) {
        factorTween->Kill();
        factorTween.reset();
    }
    BaseLotView::Unfreeze();
}

}  // namespace Varko::Shop
