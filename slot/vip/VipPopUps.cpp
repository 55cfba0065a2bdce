/*
 * Builds the VIP windows and buttons in code and shows the windows. `RegisterTemplates` ties three
 * names to builder functions; the show functions fetch a template by such a name and instantiate
 * it. The window builders lay out objects and hand references to `VipOfferWindow` or
 * `VipWindowBuy`, and the offer class then fills the texts and switches the lines. The offer and
 * the prolongation are created at once, while the activated window goes through the popup queue.
 * Two more builders, for the collect-all button and the sale switch, work on a root the caller
 * passes in.
 */
#include "slot/vip/VipPopUps.h"

#include <string>
#include <utility>

#include "assets/animation/FlagLayers.h"
#include "assets/text/TextFormatEntity.h"
#include "core/actions/ActionPriority.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipActivator.h"
#include "slot/vip/VipOfferWindow.h"
#include "slot/vip/VipTakeRewardsButton.h"
#include "slot/vip/VipViewContext.h"
#include "slot/vip/VipWindowBuy.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Bonuses {

namespace {

using Engine::GameObject;
using Core::PopUpTemplates;

GameObject& Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

/// The VIP windows are plain windows, not dialogs: their close and OK buttons record the state
/// and hide the window themselves.
Core::ClickBinding::Handler Closes(Core::DialogCompleteState state) {
    return Core::ClickBinding::WindowButton(static_cast<std::int32_t>(state));
}

// The format keeps placeholders such as {days}, which the window fills later by key, so the key in
// the text and the one given to `SetFormatItem` must agree.
Framework::TextFormatEntity* Composed(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}


/// One line per feature, each with a numbered title, and the value labels of the energy and
/// shield lines.
void FeatureLines(GameObject& root, VipOfferWindow& window) {
    GameObject& lines = Child(root, "Features");
    // The order of the `line` calls becomes the order of `titles`, and so the order in which the
    // window numbers the visible lines.
    const auto line = [&](const char* name, const char* title) -> GameObject& {
        GameObject& object = Child(lines, name);
        window.titles.emplace_back(Composed(object, "Title", title));
        return object;
    };
    GameObject& energy = line("EnergyNum", "{num}. More energy");
    window.EnergyNum = &energy;
    window.energyBase = &PopUpTemplates::Label(energy, "EnergyBase", "");
    window.energyWill = &PopUpTemplates::Label(energy, "EnergyWill", "");
    window.EnergyTime = &line("EnergyTime", "{num}. Faster energy");
    GameObject& shields = line("ShieldsNum", "{num}. More shields");
    window.ShieldsNum = &shields;
    // All five number labels are built here; `FillData` leaves at most one `Was` and one `Will`
    // label active, which together read "3 to" and "5", for example.
    window.shieldsWas3 = &PopUpTemplates::Label(shields, "Was3", "3 to").GetGameObject();
    window.shieldsWas4 = &PopUpTemplates::Label(shields, "Was4", "4 to").GetGameObject();
    window.shieldsWas5 = &PopUpTemplates::Label(shields, "Was5", "5 to").GetGameObject();
    window.shieldsWill4 = &PopUpTemplates::Label(shields, "Will4", "4").GetGameObject();
    window.shieldsWill5 = &PopUpTemplates::Label(shields, "Will5", "5").GetGameObject();
    window.ActionAd = &line("ActionAd", "{num}. Full rewards of attacks and raids");
    window.CollectAll = &line("CollectAll", "{num}. Collect all locations at once");
}

void BuildOffer(GameObject& root) {
    auto& window = Core::TemplateParts::Window<VipOfferWindow>(root, "VIP");
    FeatureLines(root, window);
    window.priceLabel = Composed(root, "Price", "{price}");
    window.totalTimeLabel = Composed(root, "Days", "{days} days");
    window.timerTextFormat = Composed(root, "Timer", "{timer}");
    // The handler captures nothing and finds the window from the clicked button, so it acts on the
    // instance the button belongs to and not on the template.
    Core::TemplateParts::Button(root, "ButtonBuy", "Buy", [](GameObject& self) {
        if (auto* offer = self.GetComponentInParent<VipOfferWindow>()) offer->BuyClick();
    });
    window.buttonBuy = root.Find("ButtonBuy");
    Core::TemplateParts::Button(root, "ButtonClose", "Close", Closes(Core::DialogCompleteState::CLOSE));
}

// Uses the offer's window class without a price label or a buy button; `FillData` and
// `UpdatePrice` skip the empty price reference.
void BuildActivated(GameObject& root) {
    auto& window = Core::TemplateParts::Window<VipOfferWindow>(root, "VIP is active");
    FeatureLines(root, window);
    window.totalTimeLabel = Composed(root, "Days", "{days} days");
    window.timerTextFormat = Composed(root, "Timer", "{timer}");
    Core::TemplateParts::Button(root, "ButtonOk", "OK", Closes(Core::DialogCompleteState::OK));
}

void BuildProlong(GameObject& root) {
    auto& window = Core::TemplateParts::Window<VipWindowBuy>(root, "Your VIP has ended");
    // A plain label without a placeholder, unlike the composed "Price" of the offer window.
    window.priceLabel = &PopUpTemplates::Label(root, "Price", "");
    window.totalTimeLabel = Composed(root, "Days", "Prolong for {days} days");
    Core::TemplateParts::Button(root, "ButtonBuy", "Buy", [](GameObject& self) {
        if (auto* buy = self.GetComponentInParent<VipWindowBuy>()) buy->BuyClick();
    });
    Core::TemplateParts::Button(root, "ButtonClose", "Close", Closes(Core::DialogCompleteState::CLOSE));
}

}  // namespace

// Creates the offer at once. `onComplete` is handed on for when the window is hidden and may be
// empty, as the buttons that open the offer pass null. Buying hides and destroys the window, so
// the returned pointer must not be used beyond that.
Core::WindowBaseView* VipPopUps::ShowVipOffer(Core::PopUpFactory& factory, std::function<void()> onComplete) {
    Core::PopUpFactory::LogShow("ShowVipOffer");
    GameObject& object = Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(OFFER));
    auto& window = Core::PopUpFactory::Require<Core::WindowBaseView>(object);
    Core::PopUpFactory::WhenHidden(window, std::move(onComplete));
    Core::PopUpFactory::SendOfferShowed("VipOffer");
    return &window;
}

void VipPopUps::ShowVipOfferOver(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowVipOfferOver");
    Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(PROLONG_OFFER));
    Core::PopUpFactory::SendOfferShowed("VipProlongOffer");
}

void VipPopUps::ShowVipOfferHaveHustBeenBought(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowVipOfferHaveHustBeenBought");
    // The template is fetched when the queued action runs, not when it is added. The action holds
    // a plain pointer, so the factory has to outlive the queue entry.
    Core::PopUpFactory* queued = &factory;
    factory.EnqueuePopUp(Core::ActionPriority::VIP_OFFER, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                         [queued] { Core::PopUpFactory::Instantiate(queued->GetBundleTemplate(ACTIVATED)); });
}

void VipPopUps::BuildCollectAllButton(GameObject& root) {
    root.SetName("ButtonCollectAll");
    // The root may already come with a transform; a second one is not added.
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    root.AddComponent<Engine::Button>();
    auto* animator = root.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("CollectAll");
    controller->AddParameter("VipActive", Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Shown");
    // Without VIP the button carries the VIP badge: its tap offers VIP instead of collecting.
    Framework::Animation::AddShowLayer(*controller, "VipActive", "VipBadge", false);
    animator->SetRuntimeAnimatorController(controller);
    root.AddComponent<VipTakeRewardsButton>();
    PopUpTemplates::Label(root, "Caption", "Collect all");
    // The name matches the one given to `AddShowLayer` above; renaming one means renaming both.
    GameObject& badge = Child(root, "VipBadge");
    badge.AddComponent<Engine::CanvasGroup>();
    PopUpTemplates::Label(badge, "Text", "VIP");
}

void VipPopUps::BuildVipSwitch(GameObject& root) {
    root.SetName("VipSale");
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    // The activator's target is this child and not the root: hiding the root would disable the
    // activator, whose `OnDisable` drops the subscription that brings the button back.
    GameObject& button = Child(root, "ButtonVipOffer");
    button.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([](GameObject&) {
        // The button's visibility may date from the last `EvChanged`; a tutorial or hint can have
        // started since, so the tap checks again.
        if (PremiumMode* mode = PremiumModeOrNull(); mode != nullptr && Util::UI::VipActivator::CanBuyVip()) {
            ShowVipOffer(mode->PopUpFactory(), nullptr);
        }
    });
    PopUpTemplates::Label(button, "Caption", "VIP");
    // The switch sits above what it shows and hides, so it keeps following the VIP mode.
    root.AddComponent<Util::UI::VipActivator>()->targets.emplace_back(&button);
}

const std::vector<std::string_view>& VipPopUps::TemplatePaths() {
    // `RegisterTemplates` lists the same three names, so a new window has to go into both. The
    // names here are bare, not passed through `BundleTemplatePath`.
    static const std::vector<std::string_view> paths = {OFFER, PROLONG_OFFER, ACTIVATED};
    return paths;
}

void VipPopUps::RegisterTemplates() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(OFFER), &BuildOffer);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(PROLONG_OFFER), &BuildProlong);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ACTIVATED), &BuildActivated);
}

}  // namespace Varko::Bonuses
