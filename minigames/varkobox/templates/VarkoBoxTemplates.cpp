/*
 * Assembles the reward boxes' user interface in code: game objects are created below a given
 * parent, components are added, and the parts are wired into the fields those components expose.
 * BuildShopPage calls BuildWidget once per style, while BuildCounter and BuildNotification stand
 * alone. The widget and the badge are built switched off and turned on last, so that enabling them
 * meets finished fields. The returned references lead into the object tree and hand over no
 * ownership.
 */
#include "minigames/varkobox/templates/VarkoBoxTemplates.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/animation/FlagLayers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "minigames/varkobox/VarkoBoxCounter.h"
#include "minigames/varkobox/VarkoBoxNotification.h"
#include "minigames/varkobox/VarkoBoxReward.h"
#include "minigames/varkobox/VarkoBoxWidget.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopPopupActivator.h"
#include "shop/windows/ShopTemplateParts.h"

namespace Varko::VarkoBox {

namespace {

using Engine::GameObject;
using Parts = Core::TemplateParts;
using ShopParts = Shop::ShopTemplateParts;

}  // namespace

VarkoBoxWidget& VarkoBoxTemplates::BuildWidget(GameObject& parent, const std::string& style) {
    GameObject& object = Parts::Child(parent, style);
    // Off while it is put together: the widget looks its box up when enabled.
    object.SetActive(false);
    auto* widget = object.AddComponent<VarkoBoxWidget>();
    // The style is both the object's name and the value kept in the widget, and it has to be in
    // place before the object is switched on.
    widget->style = style;
    widget->title = &Parts::Child(object, "Title");
    widget->openLabel = &Parts::Child(object, "OpenLabel");
    GameObject& timer = Parts::Child(object, "Timer");
    // The group and its text are kept apart, so the whole timer can be hidden without touching the
    // text.
    widget->timer = &timer;
    widget->timerText = &Parts::Format(timer, "TimerText", "{timer}");
    widget->countText = &Parts::Format(object, "Count", "{count}");
    widget->price = ShopParts::Price(object, Shop::ShopLotPriceMode::InGame);
    GameObject& reward = Parts::Child(object, "Reward", false);
    auto* shown = reward.AddComponent<VarkoBoxReward>();
    shown->reward = ShopParts::RewardView(reward);
    widget->reward = shown;
    widget->openButton = &Parts::BoundButton(object, "ButtonOpen", "Open", &VarkoBoxWidget::OpenButtonClick);
    // Not "ButtonClose": that closes the shop window the page is on.
    widget->closeButton = &Parts::BoundButton(object, "ButtonCloseBox", "Close", &VarkoBoxWidget::CloseButtonClick);
    Parts::BoundButton(object, "ButtonInfo", "Info", &VarkoBoxWidget::InfoButtonClick);
    // This has to stay the last step: a field assigned after it would still be unset when the
    // widget is enabled.
    object.SetActive(true);
    return *widget;
}

void VarkoBoxTemplates::BuildShopPage(GameObject& page) {
    GameObject& boxes = Parts::Child(page, "Boxes");
    for (const char* style : {REGULAR_STYLE, SUPER_STYLE}) BuildWidget(boxes, style);
}

VarkoBoxCounter& VarkoBoxTemplates::BuildCounter(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "VarkoBoxCounter");
    auto* counter = object.AddComponent<VarkoBoxCounter>();
    GameObject& bubble = Parts::Child(object, "Bubble");
    // The bubble is a child of the object that carries the counter component, so hiding it leaves
    // that component active.
    counter->counter = &bubble;
    counter->counterText = bubble.AddComponent<Engine::TextLabel>();
    return *counter;
}

VarkoBoxNotification& VarkoBoxTemplates::BuildNotification(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "VarkoBoxNotification");
    object.SetActive(false);
    // The badge, and its tap, is there only while boxes wait and no tutorial runs.
    auto* animator = object.AddComponent<Engine::Animator>();
    // The parameter is declared before the layer that is driven by the same name; the two "Show"
    // strings have to match.
    auto controller = ShopParts::Parameters("VarkoBoxNotification", {{"Show", ShopParts::ParameterType::Bool}});
    Framework::Animation::AddShowLayer(*controller, "Show");
    animator->SetRuntimeAnimatorController(controller);
    object.AddComponent<Engine::CanvasGroup>();
    auto* badge = object.AddComponent<VarkoBoxNotification>();
    badge->animator = animator;
    badge->count = &Parts::Format(object, "Count", "{num}");
    // A tap opens the shop where the boxes are.
    object.AddComponent<Engine::Button>();
    object.AddComponent<Shop::ShopPopupActivator>()->pageType = Features::ShopPageType::VarkoBox;
    object.SetActive(true);
    return *badge;
}

}  // namespace Varko::VarkoBox
