/*
 * Shows a reward in a pop-up window, with coins apart from the other items, and flies single
 * rewards to the HUD on request. Show instantiates the configured template and passes in the
 * reward and callbacks; SetReward invalidates the state, and OnUpdateState sorts the entries and
 * fills the views. Collect runs the caller's function and closes the window, whose hidden event is
 * passed on as the pop-up's close event. While enabled, the pop-up holds a block on the HUD bars
 * through the effect system.
 */
#include "progression/rewardbox/RewardBoxPopup.h"

#include <memory>
#include <string>

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Player::View {

namespace Inventory = Framework::Inventory;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;

namespace {

// Sets how many views the template has, and so the highest index CollectReward accepts for it: 4.
constexpr int kRewardViews = 4;

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

/// Flies `reward` from `from` to the HUD; the bar counts up (or the bonus syncs) on arrival.
void Fly(Inventory::ItemOrBonusDeliveryPopup& popup, const Inventory::ItemOrBonusPtr& reward, const Engine::GameObject& from) {
    popup.DeliverToHud(reward, from);
}

}  // namespace

RewardBoxPopup* RewardBoxPopup::Show(Core::PopUpFactory& factory, std::vector<ItemOrBonus> reward, std::function<void()> onClose,
                                     std::function<void()> collectFunc) {
    Core::PopUpFactory::LogShow("ShowRewardBoxPopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->RewardBoxPopup));
    auto& popup = Core::PopUpFactory::Require<RewardBoxPopup>(object);
    popup.SetReward(std::move(reward));
    popup.SetCollectFunction(std::move(collectFunc));
    // An empty function is not subscribed, since invoking one would throw.
    if (onClose) popup.CloseEvent().Subscribe(&popup, std::move(onClose));
    Core::PopUpFactory::SendOfferShowed("ReturnBonus");
    return &popup;
}

void RewardBoxPopup::BuildTemplate(Engine::GameObject& root) {
    auto* window = &Core::TemplateParts::Window<Core::WindowBaseView>(root, "Your reward");
    auto* popup = root.AddComponent<RewardBoxPopup>();
    popup->windowView = window;
    Engine::GameObject& coins = Core::PopUpTemplates::Label(root, "Coins", "").GetGameObject();
    popup->coinsRewardTextFormat = coins.AddComponent<Framework::TextFormatEntity>();
    // The name in braces must match the "count" item that OnUpdateState passes in.
    popup->coinsRewardTextFormat->SetFormat("{count}");
    popup->coinsFxObject = &Child(root, "CoinsFx");
    popup->plusObject = &Core::PopUpTemplates::Label(root, "Plus", "+").GetGameObject();
    Engine::GameObject& list = Child(root, "Rewards");
    auto* row = list.AddComponent<Inventory::ItemOrBonusFixedListView>();
    for (int i = 0; i < kRewardViews; ++i) {
        Engine::GameObject& view = Child(list, ("Reward" + std::to_string(i)).c_str());
        row->itemOrBonusViews.emplace_back(view.AddComponent<Inventory::ItemOrBonusView>());
    }
    popup->rewardView = row;
    Engine::GameObject& collect = Child(root, "ButtonCollect");
    collect.AddComponent<Engine::Button>();
    collect.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        // The owner is looked up at the click, so a cloned button reaches the pop-up it belongs to
        // and not the template's.
        if (auto* owner = self.GetComponentInParent<RewardBoxPopup>()) owner->Collect();
    });
    Core::PopUpTemplates::Label(collect, "Caption", "Collect");
    popup->collectButton = &collect;
    popup->buttonFxObject = &Child(root, "ButtonFx");
}

// Copies the references wired in BuildTemplate. The reward, callbacks, subscription and bar block
// belong to one shown pop-up and are not taken over.
RewardBoxPopup::RewardBoxPopup(const RewardBoxPopup& other)
    : StateComponent(other),
      windowView(other.windowView),
      rewardView(other.rewardView),
      coinsRewardTextFormat(other.coinsRewardTextFormat),
      plusObject(other.plusObject),
      collectButton(other.collectButton),
      coinsFxObject(other.coinsFxObject),
      buttonFxObject(other.buttonFxObject) {}

// Each reference copied by the constructor needs its line here; one left out would keep pointing
// into the template, and the clone would change the template's object. A new reference has to be
// added in both places.
void RewardBoxPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    rewardView = map.Map(rewardView);
    coinsRewardTextFormat = map.Map(coinsRewardTextFormat);
    plusObject = map.Map(plusObject);
    collectButton = map.Map(collectButton);
    coinsFxObject = map.Map(coinsFxObject);
    buttonFxObject = map.Map(buttonFxObject);
}

void RewardBoxPopup::SetReward(std::vector<ItemOrBonus> value) {
    reward = std::move(value);
    InvalidateState();
}

void RewardBoxPopup::OnExpose() {
    StateComponent::OnExpose();
    if (auto* window = windowView.Get()) {
        // The callback captures this pop-up, so OnDispose has to remove it from the window, which
        // is a separate component.
        hiddenSubscription = window->onHidedEv.Subscribe([this](Core::WindowBaseView&) { closeEvent.Invoke(); });
    }
}

void RewardBoxPopup::OnDispose() {
    StateComponent::OnDispose();
    if (auto* window = windowView.Get()) window->onHidedEv.Unsubscribe(hiddenSubscription);
    hiddenSubscription = 0;
    // Dropping the listeners and the collect function also frees whatever they captured.
    closeEvent.Clear();
    collectFunc = nullptr;
}

void RewardBoxPopup::OnEnable() {
    StateComponent::OnEnable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        // Records that a block was really taken, so OnDisable releases one block for one taken and
        // none when there was no effect system at the time.
        barsBlocked = true;
    }
}

void RewardBoxPopup::OnDisable() {
    StateComponent::OnDisable();
    if (!barsBlocked) return;
    barsBlocked = false;
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

void RewardBoxPopup::OnUpdateState() {
    // Both results are rebuilt from the full reward on each run, so repeated updates don't add
    // entries twice.
    coinsReward.reset();
    nosortReward.clear();
    for (const ItemOrBonus& entry : reward) {
        if (!entry.IsBonus() && entry.ItemType() == ItemType::coins) {
            // The first coins entry fills the coins label and is not repeated in the list. For
            // coins 500, an item and a bonus, the label shows 500 and the list holds two entries.
            if (!coinsReward) coinsReward = entry;
        } else {
            nosortReward.push_back(entry);
        }
    }
    const bool coins = coinsReward.has_value();
    if (auto* text = coinsRewardTextFormat.Get()) {
        text->GetGameObject().SetActive(coins);
        if (coins) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", coinsReward->ItemCount(), 0));
    }
    if (auto* fx = coinsFxObject.Get()) fx->SetActive(coins);
    // The plus joins two visible halves, so it needs both coins and at least one other reward.
    if (auto* plus = plusObject.Get()) plus->SetActive(coins && !nosortReward.empty());
    if (auto* list = rewardView.Get()) {
        list->GetGameObject().SetActive(!nosortReward.empty());
        list->SetPack(Inventory::ItemOrBonusPackView::MakePack(nosortReward));
    }
    StartRoutine(FollowLayout());
}

Engine::Routine RewardBoxPopup::FollowLayout() {
    // One frame later the window is laid out: the effects take the places of their objects.
    co_await Engine::NextFrame();
    // The references are read after the wait and checked again, as the objects may be gone a frame
    // later.
    if (auto* fx = buttonFxObject.Get(); fx != nullptr && collectButton.Get() != nullptr) {
        fx->GetTransform().localPosition = collectButton->GetTransform().localPosition;
    }
    if (auto* fx = coinsFxObject.Get(); fx != nullptr && coinsRewardTextFormat.Get() != nullptr) {
        fx->GetTransform().localPosition = coinsRewardTextFormat->GetGameObject().GetTransform().localPosition;
    }
}

void RewardBoxPopup::Collect() {
    // The collect function runs before the window starts to hide, while the views are still in
    // place for CollectReward to fly from.
    if (collectFunc) collectFunc();
    if (auto* window = windowView.Get()) {
        window->HideAndDestroy();
    } else {
        Engine::Object::Destroy(&GetGameObject());
    }
}

// Index 0 means the coins, and indices from 1 mean the list's views, so 1 is views[0] and, with
// four views, 4 is views[3]. A negative index, one past the last view, or a view without a reward
// or icon does nothing.
void RewardBoxPopup::CollectReward(std::int32_t viewIndex) {
    auto* list = rewardView.Get();
    if (list == nullptr) return;
    Inventory::ItemOrBonusPtr flying;
    const Engine::GameObject* from = nullptr;
    const auto& views = list->ItemOrBonusViews();
    if (viewIndex >= 1 && static_cast<std::size_t>(viewIndex) <= views.size()) {
        Inventory::ItemOrBonusView* view = views[static_cast<std::size_t>(viewIndex - 1)].Get();
        if (view == nullptr || view->IconTransformOrNull() == nullptr || !view->ItemOrBonus()) return;
        flying = view->ItemOrBonus();
        from = view->IconTransformOrNull();
    } else if (viewIndex == 0) {
        if (!coinsReward || coinsRewardTextFormat.Get() == nullptr) return;
        // The delivery takes a shared pointer, so the coins entry is copied and the flight doesn't
        // depend on coinsReward, which the next state update resets.
        flying = std::make_shared<const ItemOrBonus>(*coinsReward);
        from = &coinsRewardTextFormat->GetGameObject();
    } else {
        return;
    }
    // The first flight opens the delivery pop-up and blocks the bars on it; later flights reuse it
    // while it exists.
    if (deliveryPopup.Get() == nullptr) {
        auto* context = Tutorial::ProgressionContextOrNull();
        Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
        if (factory == nullptr) return;
        deliveryPopup = Inventory::ItemOrBonusDeliveryPopup::Show(*factory);
        if (auto* popup = deliveryPopup.Get()) popup->BlockBars();
    }
    if (auto* popup = deliveryPopup.Get()) Fly(*popup, flying, *from);
}

}  // namespace Varko::Player::View
