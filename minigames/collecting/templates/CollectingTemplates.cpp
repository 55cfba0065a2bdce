/*
 * Ties the minigame's two asset paths to code that builds the screen and the offer pop-up. When a
 * template is built, its function fills the given root with components, takes the views from the
 * parts builder and stores them in the screen or the pop-up. Clicks are bound after the buttons
 * exist, because binding searches the children by name. The handlers hold no object: they look
 * upwards for their owner when the click comes, so they work for whichever copy was clicked. The
 * configuration text names the same two paths.
 */
#include "minigames/collecting/templates/CollectingTemplates.h"

#include <string>

#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "minigames/collecting/input/TouchManager.h"
#include "minigames/collecting/templates/CollectingAnimators.h"
#include "minigames/collecting/templates/CollectingTemplateParts.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/BoxesTipView.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "minigames/collecting/view/PiggyFlightView.h"
#include "minigames/collecting/view/RewardFactorView.h"
#include "minigames/collecting/view/RewardInCoinsView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Collecting::Templates {

using Engine::GameObject;
using Parts = CollectingTemplateParts;

namespace {

/// Binds the click of the named button below `parent` to an operation of the closest `T` above.
template <typename T>
void Bind(GameObject& parent, const char* name, void (T::*method)()) {
    // Only direct children are searched, and the first one with the name is bound. When no name
    // matches, nothing is bound, so a renamed button must be renamed in its Bind call too.
    for (GameObject* child : parent.Children()) {
        if (child->Name() != name) continue;
        // Captures the method alone and finds the owner from the clicked object, so a cloned
        // button calls the screen or pop-up it now belongs to. Without an owner above it the click
        // does nothing.
        child->AddComponent<Core::ClickBinding>([method](GameObject& self) {
            if (auto* owner = self.GetComponentInParent<T>()) (owner->*method)();
        });
        return;
    }
}

// The button must already hang below the parent when Bind runs, and its name must not repeat an
// earlier sibling's, or the click would go to that sibling.
template <typename T>
Engine::Button& BoundButton(GameObject& parent, const char* name, const char* caption, void (T::*method)()) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    auto* button = object->AddComponent<Engine::Button>();
    Core::PopUpTemplates::Label(*object, "Caption", caption);
    Bind(parent, name, method);
    return *button;
}

/// A canvas group on the object, built hidden: the ladder's animator shows it when its flag says so.
void Hidden(GameObject& object) { Framework::Animation::ShowGroupOnEnter::Apply(*object.AddComponent<Engine::CanvasGroup>(), false); }

// The loop in BuildOfferPopup creates the steps and the controller flags them, each from its own
// constant; a change to one alone stops the build here.
static_assert(CollectingTemplates::LadderSteps == OfferParts::Steps, "the ladder's animator marks every step the template shows");

}  // namespace

// Run this before the paths are used, since it is what connects them to the builders.
void CollectingTemplates::RegisterAll() {
    Engine::Templates::Register(ScreenPath, [](GameObject& root) { BuildScreen(root); });
    Engine::Templates::Register(OfferPopupPath, [](GameObject& root) { BuildOfferPopup(root); });
}

void CollectingTemplates::BuildScreen(GameObject& root) {
    auto* screen = root.AddComponent<CollectingMinigame>();
    root.AddComponent<Input::TouchManager>();
    View::BoxesGroupView& group = Parts::BuildField(root);
    for (const auto& box : group.boxes) {
        // The listener asks the picked box for its screen instead of capturing one. BoxView copies
        // its event when cloned, so a captured pointer would lead back to the source's screen.
        box->UnboxingEvent().AddListener([](View::BoxView& picked) {
            if (auto* owner = picked.GetGameObject().GetComponentInParent<CollectingMinigame>()) owner->OnUnboxing(picked);
        });
        // The terminal's "tap Box<n>" stands in for a finger on the box.
        box->GetGameObject().AddComponent<Engine::Button>()->SetInteractable(box->Interactive());
        // Goes through OnPointerDown, so a click passes the same closed, interactive and visible
        // checks as a touch. The position is not used there, hence the empty one.
        box->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
            if (auto* touched = self.GetComponent<View::BoxView>()) touched->OnPointerDown({});
        });
    }
    screen->boxesGroup = &group;
    screen->boxesTip = &Parts::BuildTip(root);
    View::BottomPanelView& bottom = Parts::BuildBottomPanel(root);
    // Both colours finish the game in the same way; the colour only tells how it ended.
    Bind(bottom.GetGameObject(), "ButtonOkGreen", &CollectingMinigame::FinishGame);
    Bind(bottom.GetGameObject(), "ButtonOkRed", &CollectingMinigame::FinishGame);
    screen->bottomPanel = &bottom;
    screen->coinsPanel = &Parts::BuildCoinsPanel(root);
    screen->rewardInCoins = &Parts::BuildRewardInCoins(root);
    screen->rewardInResources = &Parts::BuildRewardInResources(root);
    screen->rewardFactor = &Parts::BuildRewardFactor(root);
    View::NoRewardView& empty = Parts::BuildNoReward(root);
    Bind(empty.GetGameObject(), "ButtonRestart", &CollectingMinigame::PayForRestart);
    Bind(empty.GetGameObject(), "ButtonRestartAlt", &CollectingMinigame::PayAltForRestart);
    screen->noReward = &empty;
    screen->piggyBank = &Parts::BuildPiggyBank(root);
    screen->piggyFlight = &Parts::BuildPiggyFlight(root);
}

void CollectingTemplates::BuildOfferPopup(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    Core::PopUpTemplates::Dress(*window, "Your reward");
    auto* popup = root.AddComponent<CollectingOfferPopup>();
    popup->windowView = window;
    Framework::TextFormatEntity& total = Core::PopUpTemplates::ComposedLabel(root, "Total", "{text}");
    // The tween counter sits on the label it writes to, and the pop-up keeps the counter rather
    // than the label, so changes of the total run through it.
    auto* counter = total.GetGameObject().AddComponent<Util::Components::TweenCounter>();
    counter->textCount = &total;
    popup->textCount = counter;
    // Whatever the ladder's animator shows or hides hangs below this object: the steps, the VIP
    // mark and the complete button. The watch and buy buttons stay on the root, outside its reach.
    GameObject* progress = GameObject::Create("Progress", &root);
    auto* animator = progress->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(CollectingAnimators::OfferProgress());
    popup->animator = animator;
    for (int i = 0; i < LadderSteps; ++i) {
        // Steps are named from 1 while bonusViews counts from 0, so i = 0 builds step 1 and i = 2
        // builds step 3.
        const std::string name = OfferParts::Step(i + 1);
        Framework::TextFormatEntity& step = Core::PopUpTemplates::ComposedLabel(*progress, name.c_str(), "{text}");
        popup->bonusViews.emplace_back(&step);
        // Only the "done" mark starts hidden; the step's own text is visible from the start.
        Hidden(Core::PopUpTemplates::Label(step.GetGameObject(), "Reached", "done").GetGameObject());
    }
    Hidden(Core::PopUpTemplates::Label(*progress, OfferParts::Vip, "VIP").GetGameObject());
    popup->watchButton = &BoundButton(root, "ButtonWatch", "Watch", &CollectingOfferPopup::OnWatchAdv);
    Engine::Button& buy = BoundButton(root, "ButtonBuy", "Take it", &CollectingOfferPopup::OnBuyButtonClick);
    // The price is built inside the buy button, so it disappears with the button when
    // diamondButton is switched off.
    popup->diamondPrice = &Parts::BuildItemUnit(buy.GetGameObject());
    popup->diamondButton = &buy.GetGameObject();
    // The complete button belongs to the ladder: it comes once the ladder is climbed.
    Hidden(BoundButton(*progress, OfferParts::Complete, "Collect", &CollectingOfferPopup::OnCompleteClick).GetGameObject());
}

// The two adjacent literals join into one JSON object. They repeat ScreenPath and OfferPopupPath
// by hand, so a changed path must be changed here as well. The text is static, and the caller must
// not free it.
const char* CollectingTemplates::ConfigJson() {
    return R"({"$type": "CollectingConfig", "collectingTemplate": "Assets/Varko/Collecting/Templates/CollectingMinigame", )"
           R"("offerPopup": "Assets/Varko/Collecting/Templates/CollectingOfferPopup"})";
}

}  // namespace Varko::Collecting::Templates
