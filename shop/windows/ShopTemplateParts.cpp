/*
 * Builds the animator controllers, child objects and small widgets from which the shop's window
 * templates are put together in code. The chest and collecting-window controllers are made once
 * and handed out again, while the other controller builders make a new graph on each call. The
 * object builders attach components, wire their fields and return the part the caller has to
 * store. States, parameters and events are joined by plain strings, so a name must match in the
 * controller, its clips and the component that sets or receives it.
 */
#include "shop/windows/ShopTemplateParts.h"

#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/items/RewardViewTemplate.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Shop {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::GameObject;

// Its only state has no transitions, so setting a parameter changes nothing by itself. Each call
// gives a new controller, which lets a caller add layers to it without touching another user's.
std::shared_ptr<AnimatorController> ShopTemplateParts::Parameters(
    const char* name, std::initializer_list<std::pair<const char*, ParameterType>> list) {
    auto controller = std::make_shared<AnimatorController>(name);
    for (const auto& [parameter, type] : list) controller->AddParameter(parameter, type);
    controller->AddLayer("Base").AddState("Idle");
    return controller;
}

// Runs one way, from Hidden through Appear and Open to OpenIdle. No transition leads back, so
// clearing either bool later does not close or hide the chest. All chests share this one graph.
std::shared_ptr<AnimatorController> ShopTemplateParts::ChestController() {
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>("ShopChestView");
        built->AddParameter("Visibility", ParameterType::Bool);
        built->AddParameter("Opened", ParameterType::Bool);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Hidden").AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        layer.AddState("Appear", AnimationClip::Create("ChestAppear", CLIP_SECONDS, false,
                                                       {AnimationEvent{0, "OnStartShow", 0, 0, {}},
                                                        AnimationEvent{CLIP_SECONDS, "OnShown", 0, 0, {}}}))
            .AddTransition("Open")
            .When(AnimatorConditionMode::If, "Opened");
        // Leaving Open takes no parameter: the exit time alone moves it on, once the clip with its
        // `OnOpened` event has played.
        layer.AddState("Open", AnimationClip::Create("ChestOpen", CLIP_SECONDS, false,
                                                     {AnimationEvent{CLIP_SECONDS, "OnOpened", 0, 0, {}}}))
            .AddTransition("OpenIdle")
            .hasExitTime = true;
        layer.AddState("OpenIdle");
        return built;
    }();
    return controller;
}

// The graph is made anew from the names in `look`. `firstState` must differ from "Shown" and
// "Hide", which are added here as states of the same layer.
std::shared_ptr<AnimatorController> ShopTemplateParts::BadgeController(const BadgeLook& look) {
    auto built = std::make_shared<AnimatorController>(look.name);
    built->AddParameter(look.visible, ParameterType::Bool);
    for (const auto& [parameter, type] : look.extra) built->AddParameter(parameter, type);
    auto& layer = built->AddLayer("Base");
    layer.AddState(look.firstState).AddTransition("Shown").When(AnimatorConditionMode::If, look.visible);
    layer.AddState("Shown").AddTransition("Hide").When(AnimatorConditionMode::IfNot, look.visible);
    auto& hide = layer.AddState("Hide", AnimationClip::Create(look.hideClip, CLIP_SECONDS, false,
                                                              {AnimationEvent{CLIP_SECONDS, look.hideEvent, 0, 0, {}}}));
    // Hide does not watch the bool. If `visible` turns true while the clip runs, the badge first
    // finishes hiding, returns to `firstState` and only then shows again; without this transition
    // it stays in Hide.
    if (look.hiddenAgain) hide.AddTransition(look.firstState).hasExitTime = true;
    return built;
}

// Idle carries no behaviour, which is why the template's own look lasts until the bool is first
// true. From then on the graph moves between Shown and Hidden and never returns to Idle.
std::shared_ptr<AnimatorController> ShopTemplateParts::ShownGroupController(const char* name, const char* visible) {
    using Framework::Animation::ShowGroupOnEnter;
    auto built = std::make_shared<AnimatorController>(name);
    built->AddParameter(visible, ParameterType::Bool);
    auto& layer = built->AddLayer("Base");
    layer.AddState("Idle").AddTransition("Shown").When(AnimatorConditionMode::If, visible);
    auto& shown = layer.AddState("Shown");
    shown.AddBehaviour<ShowGroupOnEnter>("", true);
    shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, visible);
    auto& hidden = layer.AddState("Hidden");
    hidden.AddBehaviour<ShowGroupOnEnter>("", false);
    hidden.AddTransition("Shown").When(AnimatorConditionMode::If, visible);
    return built;
}

std::shared_ptr<AnimatorController> ShopTemplateParts::CollectingWindowController() {
    static const auto controller = [] {
        // Extends a copy, so the controller that `WindowController` returns gets neither the extra
        // parameter nor the extra layer.
        auto built = std::make_shared<AnimatorController>(*Core::PopUpTemplates::WindowController());
        built->AddParameter("Collecting", ParameterType::Bool);
        // A layer of its own: the window's show and hide states stay on the first layer. Once
        // the goods fly home, a second press would send them again.
        auto& layer = built->AddLayer("Collecting");
        // There is no way out of the Collecting state, so clearing the bool does not bring the
        // button back.
        layer.AddState("Waiting").AddTransition("Collecting").When(AnimatorConditionMode::If, "Collecting");
        layer.AddState("Collecting").AddBehaviour<Framework::Animation::ShowGroupOnEnter>("ButtonOk", false);
        return built;
    }();
    return controller;
}

GameObject& ShopTemplateParts::Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

// The label starts empty and shares its object with the returned format component, through which
// the window sets the text.
Framework::TextFormatEntity* ShopTemplateParts::Composed(GameObject& parent, const char* name) {
    GameObject& object = Core::PopUpTemplates::Label(parent, name, "").GetGameObject();
    return object.AddComponent<Framework::TextFormatEntity>();
}

// No click action is attached here; the caller uses the returned button for that.
Engine::Button* ShopTemplateParts::Button(GameObject& parent, const char* name, const char* caption) {
    GameObject& object = Child(parent, name);
    auto* button = object.AddComponent<Engine::Button>();
    Core::PopUpTemplates::Label(object, "Caption", caption);
    return button;
}

Framework::Inventory::ItemOrBonusView* ShopTemplateParts::RewardView(GameObject& object) {
    return &Framework::Inventory::RewardViewTemplate::Build(object);
}

Framework::Inventory::ItemOrBonusPackView* ShopTemplateParts::Pack(GameObject& parent, const char* name, bool hiddenUntilShown) {
    GameObject& object = Child(parent, name);
    auto* pack = object.AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    GameObject& sample = Child(object, "Sample");
    static const auto slotController = ShownGroupController("ShopSlot", "Visibility");
    sample.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(slotController);
    auto* group = sample.AddComponent<Engine::CanvasGroup>();
    // The slot controller's Idle state leaves the group alone, so a slot hidden here stays hidden
    // until "Visibility" is set. Without the flag, slots are visible with nobody setting that
    // bool.
    if (hiddenUntilShown) Framework::Animation::ShowGroupOnEnter::Apply(*group, false);
    auto* view = sample.AddComponent<Framework::Inventory::ItemOrBonusView>();
    // The sample is only the pattern for the slots and must not show as a slot itself.
    sample.SetActive(false);
    pack->itemSample = view;
    return pack;
}

// Both the in-app and the in-game part are built whatever the mode is; the mode is only stored for
// the view.
View::ShopLotPriceView* ShopTemplateParts::Price(GameObject& parent, ShopLotPriceMode mode) {
    GameObject& object = Child(parent, "Price");
    auto* price = object.AddComponent<View::ShopLotPriceView>();
    price->priceMode = mode;
    GameObject& inApp = Child(object, "InApp");
    price->inAppObject = &inApp;
    price->inAppPriceText = &Core::PopUpTemplates::Label(inApp, "PriceText", "");
    GameObject& inGame = Child(object, "InGame");
    price->inGameRoot = &inGame;
    price->inGamePriceView = Child(inGame, "PriceItem").AddComponent<Framework::Inventory::ItemUnitView>();
    return price;
}

}  // namespace Varko::Shop
