/*
 * Shows and hides the restart offer through animator bools and paints what a restart costs. A new
 * price, alternative price or player only invalidates the state; `OnUpdateState` then chooses
 * between the tool the player holds and the alternative price. The player comes from the installed
 * minigames context on expose and is dropped on dispose. `ShowRoutine` lasts until the animator
 * leaves "Appear", which `OnStateExit` reports.
 */
#include "minigames/collecting/view/NoRewardView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPlayerData.h"
#include "core/types/PackedType.h"
#include "engine/render/ParticleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/collecting/view/ToolView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemUnit;

// The prices, the player and its subscription are not copied, so a clone listens to no player
// until it is exposed or given one.
NoRewardView::NoRewardView(const NoRewardView& other)
    : StateComponent(other),
      animator(other.animator),
      toolView(other.toolView),
      priceView(other.priceView),
      raysEffect(other.raysEffect),
      tooltipTextFormat(other.tooltipTextFormat),
      useToolTooltipId(other.useToolTooltipId),
      buyTooltipId(other.buyTooltipId) {}

void NoRewardView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    toolView = map.Map(toolView);
    priceView = map.Map(priceView);
    raysEffect = map.Map(raysEffect);
    tooltipTextFormat = map.Map(tooltipTextFormat);
}

void NoRewardView::SetPrice(const ItemUnit& value) {
    if (price == value) return;
    price = value;
    InvalidateState();
}

void NoRewardView::SetAltPrice(const ItemUnit& value) {
    if (altPrice == value) return;
    altPrice = value;
    InvalidateState();
}

void NoRewardView::SetPlayer(Features::IPlayerData* value) {
    // The old player is unsubscribed before the pointer changes, because the subscription id
    // belongs to that player. Passing null just detaches. The handler captures `this`, which is
    // why `OnDispose` has to pass null.
    if (player != nullptr) player->EvConsumableItemChanged.Unsubscribe(playerSubscription);
    player = value;
    if (player != nullptr) {
        playerSubscription = player->EvConsumableItemChanged.Subscribe([this](std::int32_t packedType, std::int64_t) {
            if (Core::PackedType::UnpackItemType(packedType) == ItemType::toolCollectRestart) InvalidateState();
        });
    }
    InvalidateState();
}

void NoRewardView::OnExpose() {
    StateComponent::OnExpose();
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    SetPlayer(context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr);
    // Brings the buttons into line with the animator's bool, since otherwise this view writes
    // their interactable flag only in `SetButtonsVisible`.
    SetButtonsInteractable(ButtonsVisible());
}

void NoRewardView::OnDispose() {
    StateComponent::OnDispose();
    SetPlayer(nullptr);
}

bool NoRewardView::Visible() const { return Animators::GetBool(animator, "Visibility"); }
void NoRewardView::SetVisible(bool value) { Animators::SetBool(animator, "Visibility", value); }
bool NoRewardView::ButtonsVisible() const { return Animators::GetBool(animator, "Buttons"); }
void NoRewardView::SetButtonsVisible(bool value) {
    Animators::SetBool(animator, "Buttons", value);
    SetButtonsInteractable(value);
}

void NoRewardView::SetButtonsInteractable(bool value) {
    for (Engine::Button* button : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) button->SetInteractable(value);
}

void NoRewardView::OnUpdateState() {
    if (auto* tooltip = tooltipTextFormat.Get()) {
        const bool holdsTool = player != nullptr && player->ToolAmount(ItemType::toolCollectRestart) >= 1;
        tooltip->SetFormatItem(Framework::TextFormatItem::FromTextId("text", holdsTool ? useToolTooltipId : buyTooltipId));
    }
    // An empty price stands for the restart tool. With an empty price and 2 restart tools held,
    // `count` is 2, so the tool view shows and the price view hides. With none held, or without a
    // player, `count` is 0 and the price view shows `altPrice`.
    const ItemType tool = price.IsEmpty() ? ItemType::toolCollectRestart : price.ItemType();
    const std::int64_t count = player != nullptr ? player->GetConsumableItemCount(static_cast<std::int32_t>(tool)) : 0;
    ToolView* tools = toolView.Get();
    Framework::Inventory::ItemUnitView* prices = priceView.Get();
    if (tools != nullptr) tools->GetGameObject().SetActive(count > 0);
    if (prices != nullptr) prices->GetGameObject().SetActive(count <= 0);
    if (count > 0) {
        if (tools != nullptr) tools->SetToolType(tool);
    } else if (prices != nullptr) {
        prices->SetItemCount(altPrice.Num());
        prices->SetItemPackedType(altPrice.PackedType());
    }
}

void NoRewardView::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.IsName("Appear")) isAppear = false;
}

Engine::Routine NoRewardView::ShowRoutine() {
    Show();
    // Without an animator the bool cannot be set and reads back false. No state exit would follow
    // either, so the wait below would never end.
    if (!Visible()) co_return;
    CollectEffects::Sound("CollectNoRewardAppear");
    isAppear = true;
    while (isAppear) co_await Engine::NextFrame();
}

void NoRewardView::Show() {
    CollectEffects::Play(raysEffect);
    SetVisible(true);
}

void NoRewardView::Hide() {
    CollectEffects::Stop(raysEffect);
    SetVisible(false);
    // The buttons go off together with the panel, so they take no press while it disappears.
    SetButtonsVisible(false);
}

}  // namespace Varko::Collecting::View
