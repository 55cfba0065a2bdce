#include "shop/cascade/CascadeTemplates.h"

#include <nlohmann/json.hpp>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeOfferPopup.h"
#include "shop/cascade/CascadeParrotView.h"
#include "shop/cascade/CascadePrizeView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::CascadeOffers {

namespace {

using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;
using ParameterType = Parts::ParameterType;

void BuildPrize(GameObject& root, CascadeOfferPopup& popup) {
    GameObject& object = Parts::Child(root, "Prize");
    static const auto controller = Parts::Parameters("CascadePrize", {{"Bubble", ParameterType::Trigger}});
    auto* look = object.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(controller);
    auto* prize = object.AddComponent<CascadePrizeView>();
    prize->animator = look;
    GameObject& item = Parts::Child(object, "Item");
    prize->itemOrBonusView = item.AddComponent<Framework::Inventory::ItemOrBonusView>();
    auto* counter = item.AddComponent<Framework::Inventory::ItemOrBonusCounterView>();
    counter->itemOrBonusView = prize->itemOrBonusView;
    prize->counterView = counter;
    popup.prizeView = prize;
}

void BuildLotSample(GameObject& lots, CascadeGroupView& group) {
    GameObject& sample = Parts::Child(lots, "LotSample");
    static const auto controller = Parts::Parameters(
        "CascadeLot", {{"Active", ParameterType::Bool}, {"Inactive", ParameterType::Bool}, {"Completed", ParameterType::Bool}});
    auto* look = sample.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(controller);
    auto* view = sample.AddComponent<CascadeLotView>();
    view->animator = look;
    view->mainItemOrBonusView = Parts::Child(sample, "Main").AddComponent<Framework::Inventory::ItemOrBonusView>();
    view->itemOrBonusPackView = Parts::Pack(sample, "Contents");
    view->priceView = Parts::Price(sample, Shop::ShopLotPriceMode::PreferInApp);
    view->buyButton = Parts::Button(sample, "ButtonBuy", "Buy");
    view->offBadge = Parts::Composed(sample, "OffBadge");
    view->percentMoreBadge = Parts::Composed(sample, "MoreBadge");
    sample.SetActive(false);
    group.sampleLot = view;
}

void BuildCascadeOfferPopup(GameObject& root) {
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Special offer");
    auto* popup = root.AddComponent<CascadeOfferPopup>();
    popup->windowBaseView = &window;
    BuildPrize(root, *popup);
    GameObject& lots = Parts::Child(root, "Lots");
    auto* group = lots.AddComponent<CascadeGroupView>();
    BuildLotSample(lots, *group);
    popup->groupLotView = group;
    GameObject& parrot = Parts::Child(root, "Parrot");
    auto* parrotView = parrot.AddComponent<CascadeParrotView>();
    parrotView->idleAnimationName = "idle";
    parrotView->winAnimationName = "win";
    popup->parrotView = parrotView;
    Engine::Button* close = Parts::Button(root, "ButtonClose", "Close");
    close->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<CascadeOfferPopup>()) owner->OnCloseButton();
    });
}

}  // namespace

void CascadeTemplates::RegisterAll() { Engine::Templates::Register(POPUP_PATH, &BuildCascadeOfferPopup); }

std::string CascadeTemplates::ConfigJson() {
    return nlohmann::ordered_json{{"$type", "CascadeOfferConfig"}, {"cascadeOfferPopup", POPUP_PATH}}.dump();
}

}  // namespace Varko::CascadeOffers
