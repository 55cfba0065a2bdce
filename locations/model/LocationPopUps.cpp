#include "locations/model/LocationPopUps.h"

#include <functional>

#include "assets/text/TextFormatEntity.h"
#include "widgets/items/ItemUnitView.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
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

constexpr int kPopUpSortingOrder = 100;

Engine::TextLabel& Label(GameObject& parent, const char* name, std::string text) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    auto* label = object->AddComponent<Engine::TextLabel>();
    label->SetText(std::move(text));
    return *label;
}

void Button(GameObject& parent, const char* name, const char* caption, Core::ClickBinding::Handler handler) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Button>();
    object->AddComponent<Core::ClickBinding>(std::move(handler));
    Label(*object, "Caption", caption);
}

Core::DialogWindowView& Window(GameObject& root, const char* title) {
    root.AddComponent<Engine::RectTransform>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kPopUpSortingOrder);
    root.AddComponent<Core::PopUp>();
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Core::PopUpTemplates::WindowController());
    auto* view = root.AddComponent<Core::DialogWindowView>();
    view->showAudioId = "PopupShow";
    view->hideAudioId = "PopupHide";
    Label(root, "Title", title);
    return *view;
}

void MessageWindow(GameObject& root, const char* title, const char* message) {
    Window(root, title);
    Label(root, "Message", message);
    Button(root, "ButtonOk", "OK", Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
}

Framework::TextFormatEntity* Caption(GameObject& root, const char* name, const char* format) {
    GameObject& object = Label(root, name, "").GetGameObject();
    auto* text = object.AddComponent<Framework::TextFormatEntity>();
    text->SetFormat(format);
    return text;
}

/// A button that calls the window's action, then closes the window.
Core::ClickBinding::Handler Buy(void (EnableShieldWindow::*action)()) {
    return [action](GameObject& self) {
        auto* window = self.GetComponentInParent<EnableShieldWindow>();
        if (window == nullptr) return;
        (window->*action)();
        if (auto* view = window->GetGameObject().GetComponent<Core::WindowBaseView>()) view->HideAndDestroy();
    };
}

void ActivateWindow(GameObject& root) {
    Window(root, "World shield");
    auto* content = root.AddComponent<EnableShieldWindow>();
    content->captionText1 = Caption(root, "Caption1", "Shield every location for {hours} h");
    content->captionText2 = Caption(root, "Caption2", "{hours} h of peace");
    GameObject* price = GameObject::Create("Price", &root);
    price->AddComponent<Engine::RectTransform>();
    content->price = price->AddComponent<Framework::Inventory::ItemUnitView>();
    Button(root, "ButtonGreen", "Activate", Buy(&EnableShieldWindow::OnGreenButton));
    Button(root, "ButtonAlt", "Buy", Buy(&EnableShieldWindow::OnAltButton));
    Button(root, "ButtonClose", "Close",
           Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::CLOSE)));
}

}  // namespace

void LocationPopUps::ShowAutocollectVipLocationBonusPopup(const std::vector<LocationReward>& reweards,
                                                          const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated) {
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
    Core::PopUpFactory::LogShow(tag);
    GameObject* original = factory.GetBundleTemplateOrNull(relativePath);
    if (original == nullptr) {
        Engine::Log::Error(missing);
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

const std::vector<std::string_view>& LocationPopUps::TemplatePaths() {
    static const std::vector<std::string_view> paths = {NO_SHIELDS, WAIT_FOR_END, ACTIVATE};
    return paths;
}

void LocationPopUps::RegisterTemplates() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(NO_SHIELDS), [](GameObject& root) {
        MessageWindow(root, "No shields", "You have no shields left. Win them on the slot machine.");
    });
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(WAIT_FOR_END), [](GameObject& root) {
        MessageWindow(root, "Shield", "A world shield can be bought again when this one ends.");
    });
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ACTIVATE), ActivateWindow);
}

}  // namespace Varko::Locations
