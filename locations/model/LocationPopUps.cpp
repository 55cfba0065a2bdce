/*
 * Opens the location windows through the popup factory and supplies the builders for the shield
 * windows. RegisterTemplates binds each builder to a path made from the same constants that the
 * show methods look up, so the two sides must stay in step. A shield window whose template is not
 * found costs an error line and nothing else. The auto-collect window takes its own route through
 * AutoloccectTownRewardsPopup.
 */
#include "locations/model/LocationPopUps.h"

#include <functional>

#include "assets/text/TextFormatEntity.h"
#include "widgets/items/ItemUnitView.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"
#include "locations/model/EnableShieldWindow.h"
#include "locations/model/LocationReward.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

using Core::PopUpTemplates;
using Core::TemplateParts;

// Shared body of the windows that only inform: a title, a text and an OK button that ends the
// dialog with the OK state.
void MessageWindow(GameObject& root, const char* title, const char* message) {
    TemplateParts::Window<Core::DialogWindowView>(root, title);
    PopUpTemplates::Label(root, "Message", message);
    TemplateParts::Button(root, "ButtonOk", "OK",
                          Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
}

/// A button that calls the window's action, then closes the window.
Core::ClickBinding::Handler Buy(void (EnableShieldWindow::*action)()) {
    // Only the member function is captured. The builder has no window to bind to that a player
    // will click, so the window is looked up from the pressed button at click time.
    return [action](GameObject& self) {
        auto* window = self.GetComponentInParent<EnableShieldWindow>();
        if (window == nullptr) return;
        (window->*action)();
        // Closing comes last because the action runs on the window that this call destroys. It
        // follows whatever the action did, so a purchase that fails closes the window too.
        if (auto* view = window->GetGameObject().GetComponent<Core::WindowBaseView>()) view->HideAndDestroy();
    };
}

void ActivateWindow(GameObject& root) {
    TemplateParts::Window<Core::DialogWindowView>(root, "World shield");
    auto* content = root.AddComponent<EnableShieldWindow>();
    // The {hours} placeholders are not filled here; the labels are handed to the component through
    // its caption fields.
    content->captionText1 = &PopUpTemplates::ComposedLabel(root, "Caption1", "Shield every location for {hours} h");
    content->captionText2 = &PopUpTemplates::ComposedLabel(root, "Caption2", "{hours} h of peace");
    GameObject* price = GameObject::Create("Price", &root);
    price->AddComponent<Engine::RectTransform>();
    // The view is created without a price; the component keeps the pointer to it.
    content->price = price->AddComponent<Framework::Inventory::ItemUnitView>();
    TemplateParts::Button(root, "ButtonGreen", "Activate", Buy(&EnableShieldWindow::OnGreenButton));
    TemplateParts::Button(root, "ButtonAlt", "Buy", Buy(&EnableShieldWindow::OnAltButton));
    // Ends the dialog without calling either action of EnableShieldWindow.
    TemplateParts::Button(root, "ButtonClose", "Close",
                          Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::CLOSE)));
}

}  // namespace

void LocationPopUps::ShowAutocollectVipLocationBonusPopup(const std::vector<LocationReward>& reweards,
                                                          const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated) {
    // Neither list is checked here; LocationManager calls this only with a non-empty aggregated
    // list.
    AutoloccectTownRewardsPopup::Show(factory, reweards, aggregated);
}

void LocationPopUps::ShowNoLocationShieldsPopUp() {
    ShowOptional("ShowNoLocationShieldsPopUp", NO_SHIELDS, "[PopUpFactory] no NoLocationShieldsPopUp");
}

void LocationPopUps::ShowWaitForEndShieldsPopUp() {
    ShowOptional("ShowWaitForEndShieldsPopUp", WAIT_FOR_END, "[PopUpFactory] no ShowWaitForEndShieldsPopUp");
}

void LocationPopUps::ShowActivateLocationShieldsPopUp() {
    ShowOptional("ShowActivateLocationShieldsPopUp", ACTIVATE, "[PopUpFactory] no ActivateLocationShieldsPopUp");
}

void LocationPopUps::ShowOptional(std::string_view tag, std::string_view relativePath, std::string_view missing) {
    // Logged before the lookup, so a missing template leaves both the attempt and the error in the
    // log.
    Core::PopUpFactory::LogShow(tag);
    GameObject* original = factory.GetBundleTemplateOrNull(relativePath);
    if (original == nullptr) {
        Engine::Log::Error(missing);
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

// Built once on first use and kept until the program ends, so callers may hold the reference. A
// new shield window needs an entry here as well as a registration below.
const std::vector<std::string_view>& LocationPopUps::TemplatePaths() {
    static const std::vector<std::string_view> paths = {NO_SHIELDS, WAIT_FOR_END, ACTIVATE};
    return paths;
}

void LocationPopUps::RegisterTemplates() {
    // Registration uses the full path from BundleTemplatePath, while ShowOptional hands the
    // factory the relative one.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(NO_SHIELDS), [](GameObject& root) {
        MessageWindow(root, "No shields", "You have no shields left. Win them on the slot machine.");
    });
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(WAIT_FOR_END), [](GameObject& root) {
        MessageWindow(root, "Shield", "A world shield can be bought again when this one ends.");
    });
    // Passed directly, since it already has the builder's signature; the other two need a lambda
    // to supply their texts.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ACTIVATE), ActivateWindow);
}

}  // namespace Varko::Locations
