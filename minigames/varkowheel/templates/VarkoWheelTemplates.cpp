/*
 * Builds the prize wheel's screen, rules window, hint pop-up and entry button in code. RegisterAll
 * binds three builders to template paths, and ConfigJson names the paths the controller later asks
 * for, so the two have to agree. The builders share a few helpers: PanelOf for animated panels,
 * Sector and Wheel for the roulette, BoundButton for clicks. Animator controllers come from Parts
 * and are attached here. BuildButton stands apart: it adds to a given parent and is not
 * registered.
 */
#include "minigames/varkowheel/templates/VarkoWheelTemplates.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "minigames/varkowheel/templates/WheelTemplateParts.h"
#include "minigames/varkowheel/view/RoulettePointView.h"
#include "minigames/varkowheel/view/RouletteRulesToggle.h"
#include "minigames/varkowheel/view/RouletteSectorView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/RouletteView.h"
#include "minigames/varkowheel/view/VarkoWheelButton.h"
#include "minigames/varkowheel/view/VarkoWheelFadePanel.h"
#include "minigames/varkowheel/view/VarkoWheelMainPanel.h"
#include "minigames/varkowheel/view/VarkoWheelMinigame.h"
#include "minigames/varkowheel/view/VarkoWheelRewardTitle.h"
#include "minigames/varkowheel/view/VarkoWheelRewardView.h"
#include "minigames/varkowheel/view/VarkoWheelRulesWindow.h"
#include "minigames/varkowheel/view/VarkoWheelTimer.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/items/ItemOrBonusView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::VarkoWheel::Templates {

using Engine::GameObject;
using Parts = WheelTemplateParts;

namespace {

constexpr int kScreenSortingOrder = 400;

GameObject& Child(GameObject& parent, const std::string& name) { return Core::TemplateParts::Child(parent, name); }

/// A button whose click reaches the closest `T` above it.
template <typename T>
Engine::Button* BoundButton(GameObject& parent, const char* name, const char* caption, void (T::*method)()) {
    GameObject& object = Child(parent, name);
    auto* button = object.AddComponent<Engine::Button>();
    // The owner is looked up at click time, so a button may be built before the component it
    // calls; when no owner is found the click does nothing. T is deduced from the method pointer.
    object.AddComponent<Core::ClickBinding>([method](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<T>()) (owner->*method)();
    });
    Core::PopUpTemplates::Label(object, "Caption", caption);
    return button;
}

// Panel has to offer an animator field. shownAtFirst goes to the animator controller alone; the
// game object is not switched off here for a panel that starts hidden.
template <typename Panel>
Panel* PanelOf(GameObject& parent, const char* name, bool shownAtFirst) {
    GameObject& object = Parts::Grouped(Child(parent, name));
    auto* panel = object.AddComponent<Panel>();
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::PanelController(shownAtFirst));
    panel->animator = animator;
    return panel;
}

View::RouletteSectorView& Sector(GameObject& wheel, std::size_t index) {
    // Names count from 1 while indices count from 0: index 0 is "Sector1".
    GameObject& object = Child(wheel, "Sector" + std::to_string(index + 1));
    Parts::PlaceOnRim(object, index, VarkoWheelTemplates::SectorCount);
    auto* sector = object.AddComponent<View::RouletteSectorView>();
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::SectorController());
    sector->animator = animator;
    sector->itemOrBonusView = Child(object, "Icon").AddComponent<Framework::Inventory::ItemOrBonusView>();
    Parts::Grouped(Child(object, Parts::Lit));
    Parts::Grouped(Child(object, Parts::Colours));
    return *sector;
}

/// The wheel's sectors (mapped in order) and the rim points between them; the selector when asked.
View::RouletteView& Wheel(GameObject& parent, bool withSelector) {
    GameObject& object = Parts::Grouped(Child(parent, "Roulette"));
    auto* wheel = object.AddComponent<View::RouletteView>();
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::RouletteController());
    wheel->animator = animator;
    for (std::size_t i = 0; i < VarkoWheelTemplates::SectorCount; ++i) {
        View::RouletteSectorView& sector = Sector(object, i);
        if (withSelector) Parts::AddTrigger(sector.GetGameObject());
        wheel->sectors.emplace_back(&sector);
        // The map starts as the identity: entry 0 is 0, entry 1 is 1. Both lists grow together, so
        // their lengths stay equal.
        wheel->sectorsMap.push_back(static_cast<std::int32_t>(i));
        // Points belong to the wheel with a selector, so the rest of the loop body is skipped
        // without one; anything a plain wheel needs has to come before this line.
        if (!withSelector) continue;
        GameObject& pointObject = Child(object, "Point" + std::to_string(i + 1));
        // Half a step of offset puts a point between two sectors: index 0 gives position 0.5,
        // between the places of sectors 0 and 1.
        Parts::PlaceOnRim(pointObject, i, VarkoWheelTemplates::SectorCount, 0.5F);
        Parts::AddTrigger(pointObject);
        Parts::Grouped(Child(pointObject, Parts::Lit));
        auto* point = pointObject.AddComponent<View::RoulettePointView>();
        auto* pointAnimator = pointObject.AddComponent<Engine::Animator>();
        pointAnimator->SetRuntimeAnimatorController(Parts::PointController());
        point->animator = pointAnimator;
        wheel->points.emplace_back(point);
    }
    // Built after the loop, so the wheel's sectors and points are already there below the same
    // object.
    if (withSelector) wheel->selectorView = &Parts::BuildSelector(object, VarkoWheelTemplates::SectorCount);
    return *wheel;
}

}  // namespace

void VarkoWheelTemplates::RegisterAll() {
    // The controller reaches these builders through the configuration's text, so a path that
    // differs from the one in ConfigJson resolves to null and that window does not open.
    Engine::Templates::Register(ScreenPath, &BuildScreen);
    Engine::Templates::Register(RulesPath, &BuildRules);
    Engine::Templates::Register(HintPath, &BuildHint);
}

const char* VarkoWheelTemplates::ConfigJson() {
    // Neighbouring literals are joined into one string. The comma at the end of the first two
    // pieces separates the JSON members; without it the text would not parse. The keys have to be
    // those that VarkoWheelConfig::FromJson reads.
    return R"({"$type": "VarkoWheelConfig", "varkoWheelTemplate": "Assets/Varko/VarkoWheel/Templates/VarkoWheel", )"
           R"("varkoWheelHintPopupTemplate": "Assets/Varko/VarkoWheel/Templates/VarkoWheelHint", )"
           R"("varkoWheelRulesPopupTemplate": "Assets/Varko/VarkoWheel/Templates/VarkoWheelRules"})";
}

void VarkoWheelTemplates::BuildScreen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kScreenSortingOrder);
    Parts::Grouped(root);
    auto* screen = root.AddComponent<VarkoWheelMinigame>();
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::ScreenController());
    screen->animator = animator;
    // The fade and main panels start shown, while the reward title and the timer below are built
    // to start hidden.
    screen->fadePanel = PanelOf<View::VarkoWheelFadePanel>(root, "Fade", true);
    screen->mainPanel = PanelOf<View::VarkoWheelMainPanel>(root, "Main", true);
    screen->rouletteView = &Wheel(root, true);
    screen->rewardTitle = PanelOf<View::VarkoWheelRewardTitle>(root, "RewardTitle", false);
    Core::PopUpTemplates::Label(screen->rewardTitle->GetGameObject(), "Caption", "Your prizes");
    auto* timer = PanelOf<View::VarkoWheelTimer>(root, "Timer", false);
    timer->timerTextFormat = &Core::PopUpTemplates::ComposedLabel(timer->GetGameObject(), "Text", "Free roll in {timer}");
    screen->timer = timer;
    GameObject& strip = Child(root, "Rewards");
    strip.GetTransform().localPosition = {0, -300.0F, 0};
    auto* rewards = strip.AddComponent<View::VarkoWheelRewardView>();
    Parts::FillRewardStrip(strip, *rewards, StripPlaces);
    screen->rewardView = rewards;
    // The four roll buttons and the close button are kept in fields, so the screen can reach them
    // later; ButtonInfo is bound but not kept.
    screen->freeSpinButton = BoundButton(root, "ButtonSpin", "Spin", &VarkoWheelMinigame::OnButtonSpin);
    screen->watchAdButton = BoundButton(root, "ButtonAdvert", "Watch an advert", &VarkoWheelMinigame::OnWatchAd);
    screen->inAppPaymentButton = BoundButton(root, "ButtonBuy", "Buy a roll", &VarkoWheelMinigame::OnInAppPaymentButon);
    screen->iGamePaymentButton = BoundButton(root, "ButtonBuyInGame", "Buy a roll", &VarkoWheelMinigame::OnInGamePaymentButton);
    BoundButton(root, "ButtonInfo", "Rules", &VarkoWheelMinigame::OnButtonInfo);
    screen->closeButton = BoundButton(root, "ButtonClose", "Close", &VarkoWheelMinigame::OnButtonClose);
    screen->showAudioId = "PopupShow";
    screen->hideAudioId = "PopupHide";
}

void VarkoWheelTemplates::BuildRules(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<View::VarkoWheelRulesWindow>();
    window->showAudioId = "PopupShow";
    Core::PopUpTemplates::Label(root, "Title", "Prize wheel");
    window->roulette = &Wheel(root, false);
    GameObject& top = Child(root, "TopPrize");
    // The top prize reuses the sector view outside the wheel, so it needs its own animator, icon
    // and lit child, but no place on the rim.
    auto* topPrize = top.AddComponent<View::RouletteSectorView>();
    auto* topAnimator = top.AddComponent<Engine::Animator>();
    topAnimator->SetRuntimeAnimatorController(Parts::SectorController());
    topPrize->animator = topAnimator;
    topPrize->itemOrBonusView = Child(top, "Icon").AddComponent<Framework::Inventory::ItemOrBonusView>();
    Parts::Grouped(Child(top, Parts::Lit));
    window->maxReward = topPrize;
    GameObject& pages = Child(root, "Pages");
    for (std::size_t i = 0; i < RulesPages; ++i) {
        // Separators go between pages, so there is one fewer of them: with 3 pages, Separator1
        // comes before Page2 and Separator2 before Page3.
        if (i > 0) window->toggleSeparators.emplace_back(&Child(pages, "Separator" + std::to_string(i)));
        GameObject& page = Child(pages, "Page" + std::to_string(i + 1));
        auto* dot = page.AddComponent<View::RouletteRulesToggle>();
        dot->image = page.AddComponent<Engine::Image>();
        dot->toggle = page.AddComponent<Engine::Toggle>();
        auto* animator = page.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Parts::ToggleController());
        Parts::Grouped(Child(page, Parts::Lit));
        dot->animator = animator;
        window->toggles.emplace_back(dot);
    }
    // The scroll buttons get no click binding here; the window receives the buttons themselves
    // through its fields.
    GameObject& left = Child(root, "ButtonLeft");
    window->scrollLeftButton = left.AddComponent<Engine::Button>();
    GameObject& right = Child(root, "ButtonRight");
    window->scrollRightButton = right.AddComponent<Engine::Button>();
    BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

void VarkoWheelTemplates::BuildButton(GameObject& parent) {
    GameObject& holder = Child(parent, "VarkoWheelButton");
    auto* view = holder.AddComponent<View::VarkoWheelButton>();
    GameObject& button = Child(holder, "ButtonVarkoWheel");
    view->button = button.AddComponent<Engine::Button>();
    Core::PopUpTemplates::Label(button, "Caption", "Prize wheel");
    // The button starts off while its holder is left alone, so the view on the holder is not
    // disabled along with it.
    button.SetActive(false);
}

// After opening this pop-up, the controller's routine waits until it is destroyed or inactive, so
// closing it with OK is what lets the wheel follow. The base window type is enough, as the texts
// are fixed here.
void VarkoWheelTemplates::BuildHint(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    Core::PopUpTemplates::Label(root, "Title", "Prize wheel");
    Core::PopUpTemplates::Label(root, "Message", "Roll the wheel for prizes: the first roll is free.");
    BoundButton(root, "ButtonOk", "OK", &Core::WindowBaseView::HideAndDestroy);
}

}  // namespace Varko::VarkoWheel::Templates
