/*
 * Builds the cards wheel window in code, as a tree of objects with their components, and hands the
 * window component references to the parts it will drive. BuildWindow sets up the root first, then
 * the wheel, labels, reward strip, prices and buttons, using the local helpers for the repeated
 * shapes. Button presses find their window through the parent chain when they happen, while the
 * other links are plain references stored here, which the window has to remap when the template is
 * cloned.
 */
#include "minigames/cardswheel/templates/CardsWheelTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "minigames/cardswheel/view/CardsWheelButton.h"
#include "minigames/cardswheel/view/CardsWheelMinigame.h"
#include "minigames/cardswheel/view/CardsWheelRewardView.h"
#include "minigames/cardswheel/view/CardsWheelRouletteSectorView.h"
#include "minigames/cardswheel/view/CardsWheelRouletteView.h"
#include "minigames/varkowheel/templates/WheelTemplateParts.h"
#include "minigames/varkowheel/view/RoulettePointView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::CardsWheel::Templates {

using Engine::GameObject;
using Parts = VarkoWheel::Templates::WheelTemplateParts;

namespace {

constexpr int kWindowSortingOrder = 400;

GameObject& Child(GameObject& parent, const std::string& name) { return Core::TemplateParts::Child(parent, name); }

// Creates a captioned button and, if a method is given, ties its click to that method of the
// window. The handler captures only the method pointer and looks the window up among the parents
// at each press, so a button in a cloned window calls the clone and not the template. A press with
// no window above it does nothing, and a null method adds no click binding at all.
Engine::Button* BoundButton(GameObject& parent, const char* name, const char* caption, void (CardsWheelMinigame::*method)()) {
    GameObject& object = Child(parent, name);
    auto* button = object.AddComponent<Engine::Button>();
    if (method != nullptr) {
        object.AddComponent<Core::ClickBinding>([method](GameObject& self) {
            if (auto* owner = self.GetComponentInParent<CardsWheelMinigame>()) (owner->*method)();
        });
    }
    Core::PopUpTemplates::Label(object, "Caption", caption);
    return button;
}

View::CardsWheelButton* AnimatedButton(GameObject& parent, const char* name, const char* caption, void (CardsWheelMinigame::*method)()) {
    Engine::Button* button = BoundButton(parent, name, caption, method);
    auto* animated = button->GetGameObject().AddComponent<View::CardsWheelButton>();
    // The wrapper acts only through this reference; left unset, its Enable and Disable would do
    // nothing and Enabled would report false.
    animated->button = button;
    return animated;
}

// Makes a text whose animator is returned instead of its label, because the window never changes
// these texts: it only sets the animator's "Visibility" flag to show or hide them.
Engine::Animator* Shown(GameObject& parent, const char* name, const char* text) {
    // Seen, and taking presses, only while the window shows it.
    GameObject& object = Parts::Grouped(Child(parent, name));
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::PanelController(false));
    Core::PopUpTemplates::Label(object, "Text", text);
    return animator;
}

// Builds the wheel with its sectors, rim points and selector. Each pass of the loop appends one
// sector, one map entry and one point, so the same index in all three lists means the same place
// on the rim. Keep these appends together when changing the loop, or the lists will no longer line
// up.
View::CardsWheelRouletteView& Wheel(GameObject& parent) {
    GameObject& object = Parts::Grouped(Child(parent, "Roulette"));
    auto* wheel = object.AddComponent<View::CardsWheelRouletteView>();
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::RouletteController());
    wheel->animator = animator;
    for (std::size_t i = 0; i < CardsWheelTemplates::SectorCount; ++i) {
        // Names count from 1 while positions count from 0, so index 0 is "Sector1" and index 5 is
        // "Sector6".
        GameObject& sectorObject = Child(object, "Sector" + std::to_string(i + 1));
        Parts::PlaceOnRim(sectorObject, i, CardsWheelTemplates::SectorCount);
        Parts::AddTrigger(sectorObject);
        auto* sector = sectorObject.AddComponent<View::CardsWheelRouletteSectorView>();
        auto* sectorAnimator = sectorObject.AddComponent<Engine::Animator>();
        sectorAnimator->SetRuntimeAnimatorController(Parts::SectorController());
        sector->animator = sectorAnimator;
        sector->itemOrBonusView = Child(sectorObject, "Icon").AddComponent<Framework::Inventory::ItemOrBonusView>();
        // The sector's and the rim point's light, which their highlight shows, and the sector's
        // colours while it can be won.
        Parts::Grouped(Child(sectorObject, Parts::Lit));
        Parts::Grouped(Child(sectorObject, Parts::Colours));
        wheel->sectors.emplace_back(sector);
        // Each entry equals its own index, giving 0 to 5 for the six sectors.
        wheel->sectorsMap.push_back(static_cast<std::int32_t>(i));
        GameObject& pointObject = Child(object, "Point" + std::to_string(i + 1));
        Parts::PlaceOnRim(pointObject, i, CardsWheelTemplates::SectorCount, 0.5F);
        Parts::AddTrigger(pointObject);
        Parts::Grouped(Child(pointObject, Parts::Lit));
        auto* point = pointObject.AddComponent<VarkoWheel::View::RoulettePointView>();
        auto* pointAnimator = pointObject.AddComponent<Engine::Animator>();
        pointAnimator->SetRuntimeAnimatorController(Parts::PointController());
        point->animator = pointAnimator;
        wheel->points.emplace_back(point);
    }
    // Built with the same sector count as the rim, so the two agree on the number of places.
    wheel->selectorView = &Parts::BuildSelector(object, CardsWheelTemplates::SectorCount);
    return *wheel;
}

}  // namespace

// Fills an empty root object with the whole window. The window component sits on the root itself,
// above every button, which is what lets the buttons find it through their parents. A new part
// needs its reference stored here and, if the window copies that reference, a matching line in the
// window's copy constructor and OnCloned.
void CardsWheelTemplates::BuildWindow(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kWindowSortingOrder);
    root.AddComponent<Core::PopUp>();
    // The window is seen, and takes presses, from its show until it has closed.
    Parts::Grouped(root);
    auto* window = root.AddComponent<CardsWheelMinigame>();
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Parts::ScreenController());
    window->animator = animator;
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    Core::PopUpTemplates::Label(root, "Title", "Cards wheel");
    window->rouletteView = &Wheel(root);
    window->infoLabel = Shown(root, "Info", "Spin the wheel for cards");
    window->rewardTitle = Shown(root, "RewardTitle", "Your prizes");
    GameObject& strip = Child(root, "Rewards");
    auto* rewards = strip.AddComponent<View::CardsWheelRewardView>();
    Parts::FillRewardStrip(strip, *rewards, StripPlaces);
    window->rewardView = rewards;
    window->pricePanelView = Child(root, "PricePanel").AddComponent<Framework::Inventory::ItemUnitView>();
    window->priceView = Child(root, "Price").AddComponent<Framework::Inventory::ItemUnitView>();
    // Starts empty; the window writes a number here only when two or more adverts remain.
    window->advLabel = &Core::PopUpTemplates::Label(root, "Adverts", "");
    window->freeSpinButton = BoundButton(root, "ButtonFreeSpin", "Free spin", &CardsWheelMinigame::OnButtonFreeSpin);
    window->spinButton = AnimatedButton(root, "ButtonSpin", "Spin", &CardsWheelMinigame::OnButtonSpin);
    // Passes no method, so a press on this button calls nothing on the window; the window still
    // switches it on and off.
    window->spinPanelButton = AnimatedButton(root, "ButtonSpinPanel", "Spin", nullptr);
    window->watchAdButton = BoundButton(root, "ButtonAdvert", "Watch an advert", &CardsWheelMinigame::OnWatchAd);
    window->collectButton = BoundButton(root, "ButtonCollect", "Collect", &CardsWheelMinigame::OnButtonCollect);
    window->closeButton = BoundButton(root, "ButtonClose", "Close", &CardsWheelMinigame::OnButtonClose);
    window->diamondsShopButton = BoundButton(root, "ButtonDiamonds", "+", nullptr);
    window->coinsShopButton = BoundButton(root, "ButtonCoins", "+", nullptr);
}

}  // namespace Varko::CardsWheel::Templates
