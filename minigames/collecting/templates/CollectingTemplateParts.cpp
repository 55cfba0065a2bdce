/*
 * Builds the object trees of the collect minigame's views in code. A builder creates a child under
 * the given parent, hides it behind a canvas group, puts the animator and the view on that same
 * object, then hangs labels, effects and buttons below it and stores references to them in the
 * view's fields. Small helpers at the top carry the repeated steps. Clicks are not bound here: the
 * screen's template does that afterwards and finds the restart and OK buttons by name, so those
 * names and their place directly below the view are part of the contract.
 */
#include "minigames/collecting/templates/CollectingTemplateParts.h"

#include <memory>
#include <string>

#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "minigames/collecting/templates/CollectingAnimators.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/BoxesTipView.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "minigames/collecting/view/FlyingResource.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "minigames/collecting/view/PiggyFlightView.h"
#include "minigames/collecting/view/PiggyResources.h"
#include "minigames/collecting/view/RewardFactorView.h"
#include "minigames/collecting/view/RewardInCoinsView.h"
#include "minigames/collecting/view/RewardInResourcesView.h"
#include "minigames/collecting/view/RewardSlotView.h"
#include "minigames/collecting/view/ToolView.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/counters/CounterView.h"
#include "widgets/effects/RewardMultiplierView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"

namespace Varko::Collecting::Templates {

using Engine::GameObject;
using Animators = CollectingAnimators;

namespace {

// The new object is attached to the parent at creation, so callers may drop the returned reference
// when they need nothing more from the child.
GameObject& Child(GameObject& parent, const std::string& name) { return *GameObject::Create(name, &parent); }

/// A canvas group on the object, built hidden: its animator's state shows it when its flag says so.
GameObject& Grouped(GameObject& object) {
    Framework::Animation::ShowGroupOnEnter::Apply(*object.AddComponent<Engine::CanvasGroup>(), false);
    return object;
}

/// A child that a flag of its parent's animator shows and hides.
GameObject& Part(GameObject& parent, const std::string& name) { return Grouped(Child(parent, name)); }

// The animator goes on the object itself rather than on a child, because the clips' events are
// delivered to components beside it. The controller is taken by value and moved on, so a builder
// can pass a fresh one straight in.
Engine::Ref<Engine::Animator> AnimatorOf(GameObject& object, std::shared_ptr<Engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// With playOnAwake off the system stays quiet when its object becomes active and waits for the
// view to play it, as BoxView does with its confetti and coins.
Engine::Ref<Engine::ParticleSystem> Effect(GameObject& parent, const std::string& name) {
    auto* particles = Child(parent, name).AddComponent<Engine::ParticleSystem>();
    particles->Main().playOnAwake = false;
    return particles;
}

// One object carries both the counter and the label that its valueText points at.
Engine::Ref<Util::UI::CounterView> Counter(GameObject& parent) {
    GameObject& object = Child(parent, "Counter");
    auto* counter = object.AddComponent<Util::UI::CounterView>();
    counter->valueText = object.AddComponent<Engine::RichTextLabel>();
    counter->maxNumberOfDigits = 12;
    return counter;
}

// Returns the object and not the button component, because the bottom panel switches whole buttons
// on and off and the no-reward view wraps them in canvas groups. The name should be unique among
// its siblings: the later binding takes the first match.
Engine::Ref<GameObject> Button(GameObject& parent, const char* name) {
    GameObject& object = Child(parent, name);
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Button>();
    return &object;
}

}  // namespace

// The group and its boxes have separate animators, so the field can appear or turn as a whole
// while a box opens by its own flags.
View::BoxesGroupView& CollectingTemplateParts::BuildField(GameObject& parent) {
    GameObject& field = Grouped(Child(parent, "Boxes"));
    auto animator = AnimatorOf(field, Animators::BoxesGroup());
    auto* group = field.AddComponent<View::BoxesGroupView>();
    group->animator = animator;
    group->rotationEffect = Effect(field, "RotationEffect");
    for (int i = 0; i < 3; ++i) {
        GameObject& object = Grouped(Child(field, "Box" + std::to_string(i)));
        // Centres the row on the middle box: i - 1 gives -1, 0 and 1, so the boxes stand at x =
        // -300, 0 and 300. The offset of 1 fits exactly three boxes and has to change with the
        // loop's count.
        object.GetTransform().localPosition = {BoxSpacing * static_cast<float>(i - 1), 0, 0};
        // Every part gets its own canvas group and starts hidden, whatever the box will hold.
        // BoxView's SetContent later raises at most one of the coins, resource and piggy flags.
        for (const char* part : {BoxParts::Lid, BoxParts::Resource, BoxParts::Piggy, BoxParts::Coins, BoxParts::QuestionMark, BoxParts::Glow}) {
            Part(object, part);
        }
        auto boxAnimator = AnimatorOf(object, Animators::Box());
        auto* box = object.AddComponent<View::BoxView>();
        box->animator = boxAnimator;
        box->meshRenderer = object.AddComponent<Engine::MeshRenderer>();
        // Starts in the normal layer, 10; SetOverall moves a box to 110 and back, so a raised box
        // is drawn over its neighbours.
        box->meshRenderer->SetSortingOrder(View::BoxView::normalOrderInLayer);
        box->confettiEffect = Effect(object, "Confetti");
        box->coinsEffect = Effect(object, "Coins");
        // The touch area is a square of side 200. With centres 300 apart this leaves a gap of 100
        // between neighbours, so a touch cannot fall on two resting boxes.
        object.AddComponent<Engine::BoxCollider2D>()->size = {BoxSize, BoxSize, 0};
        // The list keeps the left to right order, so index 0 is "Box0". The screen's template
        // walks it to attach the touch handlers, which is why the field must be built before that.
        group->boxes.emplace_back(box);
    }
    return *group;
}

// The text has no canvas group of its own: it appears and disappears with the whole tip through
// the "Visibility" flag.
View::BoxesTipView& CollectingTemplateParts::BuildTip(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "Tip"));
    auto animator = AnimatorOf(object, Animators::Visibility());
    auto* tip = object.AddComponent<View::BoxesTipView>();
    tip->animator = animator;
    Core::PopUpTemplates::Label(object, "Text", "Pick a box");
    return *tip;
}

// Uses the same visibility controller as the tip; BottomPanelView sets its "Visibility" bool. The
// panel starts hidden as a group, while the choice between its buttons is made by activating one
// object, so the two can be set independently.
View::BottomPanelView& CollectingTemplateParts::BuildBottomPanel(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "BottomPanel"));
    auto animator = AnimatorOf(object, Animators::Visibility());
    auto* panel = object.AddComponent<View::BottomPanelView>();
    panel->animator = animator;
    panel->greenOkButton = Button(object, "ButtonOkGreen");
    panel->redOkButton = Button(object, "ButtonOkRed");
    // One OK at a time: the game's end picks the green or the red one.
    panel->redOkButton->SetActive(false);
    return *panel;
}

// Two animators work here: one for the panel and one for the badge inside it, so the badge can
// come and go while the panel stays on screen.
View::CoinsPanelView& CollectingTemplateParts::BuildCoinsPanel(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "CoinsPanel"));
    auto animator = AnimatorOf(object, Animators::CoinsPanel());
    auto* panel = object.AddComponent<View::CoinsPanelView>();
    panel->animator = animator;
    panel->coinsCounter = Counter(object);
    // The label sits inside a part of its own, so the title can be shown or hidden apart from the
    // counter beside it.
    Core::PopUpTemplates::Label(Part(object, PanelParts::Title), "Text", "Coins");
    // The bet badge: its look is the animator's "Visibility"; the factor shows above 1.
    GameObject& badge = Grouped(Child(object, "Multiplier"));
    badge.GetTransform().localPosition = {120, 60, 0};
    auto* multiplier = badge.AddComponent<Effects::RewardMultiplierView>();
    multiplier->animator = AnimatorOf(badge, Animators::Visibility());
    // The factor lives one level below the badge, so the view can switch it off through betObject
    // without touching the badge's own visibility.
    GameObject& bet = Child(badge, "Bet");
    multiplier->betObject = &bet;
    // A count of 3 reads "x3"; the placeholder is called count, unlike the factor placeholder of
    // BuildRewardFactor.
    multiplier->betTextFormat = &Core::PopUpTemplates::ComposedLabel(bet, "Factor", "x{count}");
    panel->rewardMultiplierView = multiplier;
    panel->cashFlowEffect = Effect(object, "CashFlow");
    panel->flashEffect = Effect(object, "Flash");
    return *panel;
}

// The counter and the rays are direct children of the view, while the title is a part with its own
// flag, as on the coins panel.
View::RewardInCoinsView& CollectingTemplateParts::BuildRewardInCoins(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "RewardInCoins"));
    auto animator = AnimatorOf(object, Animators::RewardInCoins());
    auto* view = object.AddComponent<View::RewardInCoinsView>();
    view->animator = animator;
    view->coinsCounter = Counter(object);
    Core::PopUpTemplates::Label(Part(object, PanelParts::Title), "Text", "Your reward");
    view->raysEffect = Effect(object, "Rays");
    return *view;
}

View::RewardInResourcesView& CollectingTemplateParts::BuildRewardInResources(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "RewardInResources"));
    auto animator = AnimatorOf(object, Animators::RewardInResources());
    auto* view = object.AddComponent<View::RewardInResourcesView>();
    view->animator = animator;
    for (int i = 0; i < ResourceSlots; ++i) {
        // Names count from 1 while the list counts from 0: "Slot1" is slots[0] and "Slot3" is
        // slots[2].
        GameObject& place = Child(object, "Slot" + std::to_string(i + 1));
        // Gives x = -150, 0 and 150 for the three slots. The start of -150 centres the row for
        // three only, so another ResourceSlots needs another start.
        place.GetTransform().localPosition = {-150.0F + 150.0F * static_cast<float>(i), 0, 0};
        auto* slot = place.AddComponent<View::RewardSlotView>();
        Framework::Inventory::ItemUnitView& unit = BuildItemUnit(place);
        slot->itemUnitView = &unit;
        // The container is the item's object and not the slot's place. The glow hangs below the
        // place, so switching the container off would leave the glow untouched.
        slot->container = &unit.GetGameObject();
        auto* counter = place.AddComponent<Framework::Inventory::ItemOrBonusCounterView>();
        // Slot and counter point at each other: the counter reaches the item through the slot, and
        // the slot reaches its counter through counterView. Both sit on the same object, so they
        // live and are cloned together.
        counter->itemOrBonusView = slot;
        slot->counterView = counter;
        slot->glowEffect = Effect(place, "Glow");
        view->slots.emplace_back(slot);
    }
    return *view;
}

View::RewardFactorView& CollectingTemplateParts::BuildRewardFactor(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "RewardFactor"));
    auto animator = AnimatorOf(object, Animators::RewardFactor());
    auto* view = object.AddComponent<View::RewardFactorView>();
    view->animator = animator;
    // A factor of 2 reads "x2".
    view->factorTextFormat = &Core::PopUpTemplates::ComposedLabel(object, "Factor", "x{factor}");
    view->factorEffect = Effect(object, "FactorEffect");
    view->titleEffect = Effect(object, "TitleEffect");
    view->applyEffect = Effect(object, "ApplyEffect");
    // Six further effects beside the single "ApplyEffect"; the number in the name equals the index
    // in applyEffects, from 0 to 5.
    for (int i = 0; i < 6; ++i) view->applyEffects.push_back(Effect(object, "ApplyEffect" + std::to_string(i)));
    return *view;
}

View::NoRewardView& CollectingTemplateParts::BuildNoReward(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "NoReward"));
    auto animator = AnimatorOf(object, Animators::NoReward());
    auto* view = object.AddComponent<View::NoRewardView>();
    view->animator = animator;
    // The tool counter is a small view of its own with a text and an icon, and the no-reward view
    // only keeps a pointer to it.
    GameObject& tools = Child(object, "Tools");
    auto* toolView = tools.AddComponent<ToolView>();
    toolView->toolsCountText = Child(tools, "Count").AddComponent<Engine::RichTextLabel>();
    toolView->toolIconImage = Child(tools, "Icon").AddComponent<Engine::Image>();
    view->toolView = toolView;
    view->priceView = &BuildItemUnit(Child(object, "Price"));
    view->raysEffect = Effect(object, "Rays");
    // The format is nothing but its placeholder, so the whole tooltip is supplied by whoever fills
    // it.
    view->tooltipTextFormat = &Core::PopUpTemplates::ComposedLabel(object, "Tooltip", "{text}");
    // Each restart button has its own canvas group, so the animator can offer one without the
    // other. Both must stay direct children of this object, since the screen's template looks for
    // them only at that level.
    Grouped(*Button(object, NoRewardParts::Restart).Get());
    Grouped(*Button(object, NoRewardParts::RestartAlt).Get());
    return *view;
}

View::PiggyBankView& CollectingTemplateParts::BuildPiggyBank(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "PiggyBank"));
    // Lifts the bank above the row: the boxes are centred at height 0 and reach up to 100, the
    // bank's origin is at 250.
    object.GetTransform().localPosition = {0, 250, 0};
    auto animator = AnimatorOf(object, Animators::PiggyBank());
    auto* bank = object.AddComponent<View::PiggyBankView>();
    bank->animator = animator;
    // The whole and the broken bank are two separate parts with their own groups, both hidden
    // until the animator picks one.
    Part(object, PiggyParts::Whole);
    Part(object, PiggyParts::Broken);
    GameObject& emitterObject = Child(object, "Resources");
    auto* emitter = emitterObject.AddComponent<View::PiggyResources>();
    GameObject& sample = Child(emitterObject, "FlyingResource");
    auto flightAnimator = AnimatorOf(sample, Animators::FlyingResource());
    auto* flying = sample.AddComponent<View::FlyingResource>();
    flying->animator = flightAnimator;
    flying->icon = Child(sample, "Icon").AddComponent<Engine::SpriteRenderer>();
    // The sample only serves as a model for the flying resources. Switched off, it neither shows
    // nor animates at the emitter's place.
    sample.SetActive(false);
    emitter->flyingResourceSample = flying;
    bank->flyingResources = emitter;
    return *bank;
}

// The flight has no parts to wire: the view holds only its animator, which sits on the same
// object.
View::PiggyFlightView& CollectingTemplateParts::BuildPiggyFlight(GameObject& parent) {
    GameObject& object = Grouped(Child(parent, "PiggyFlight"));
    auto animator = AnimatorOf(object, Animators::PiggyFlight());
    auto* flight = object.AddComponent<View::PiggyFlightView>();
    flight->animator = animator;
    return *flight;
}

// Shared by the reward slots, the restart price and the offer's buy button. The item has no canvas
// group, so it is visible whenever its parent is.
Framework::Inventory::ItemUnitView& CollectingTemplateParts::BuildItemUnit(GameObject& parent) {
    GameObject& object = Child(parent, "Item");
    auto* unit = object.AddComponent<Framework::Inventory::ItemUnitView>();
    Child(object, "Icon").AddComponent<Engine::Image>();
    unit->countText = Child(object, "Count").AddComponent<Engine::RichTextLabel>();
    unit->alwaysShowQuantity = true;
    return *unit;
}

}  // namespace Varko::Collecting::Templates
