#include "locations/build/templates/BuildTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/CardFlyFx.h"
#include "locations/build/LocationBuildNew.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "assets/text/TextFormatEntity.h"
#include "widgets/ads/AdvCoinsButton.h"
#include "popups/windows/PopUp.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

constexpr float FLIGHT_SHOW_SECONDS = 0.3F;

BuildCard& Card(GameObject& panel) {
    GameObject& card = BuildTemplates::Button(panel, "Card", [](GameObject& self) {
        if (auto* view = self.GetComponent<BuildCard>()) view->OnClick();
    });
    card.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        BuildTemplates::Parameters("BuildCard", {"NeedFix", "Completed", "NoCards", "CanBuild", "CardsNeedToRepair", "SaleText", "Effect", "EffectBuild"},
                   {"Bubble", "BuildEffect"}));
    auto* view = card.AddComponent<BuildCard>();
    GameObject* image = GameObject::Create("Image", &card);
    image->AddComponent<Engine::RectTransform>();
    view->image = image->AddComponent<Engine::Image>();
    view->image->SetMaterial(std::make_shared<Engine::Material>("BuildCard"));
    view->cardContainer = image;
    view->starsText = GameObject::Create("Stars", &card)->AddComponent<Engine::TextLabel>();
    view->unavailable = Engine::Color{0.5F, 0.5F, 0.5F, 1};
    card.SetActive(false);
    return *view;
}

/// "Idle"; "ShowAnim" ends with `OnShowed`, "HideAnim" with `OnHided` (both played by name).
std::shared_ptr<Engine::AnimatorController> FlightController() {
    auto controller = BuildTemplates::Parameters("CardFlyFx", {}, {"bubble"});
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    for (const auto& [state, event] : {std::pair{"ShowAnim", "OnShowed"}, std::pair{"HideAnim", "OnHided"}}) {
        layer.AddState(state, Engine::AnimationClip::Create(state, FLIGHT_SHOW_SECONDS, false,
                                                            {Engine::AnimationEvent{FLIGHT_SHOW_SECONDS, event, 0, 0, {}}}));
    }
    return controller;
}

CardFlyFx& Flight(GameObject& panel) {
    GameObject* flight = GameObject::Create("CardFlyFx", &panel);
    flight->AddComponent<Core::PopUp>();
    flight->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(FlightController());
    auto* fx = flight->AddComponent<CardFlyFx>();
    GameObject* pile = GameObject::Create("Pile", flight);
    fx->container = pile;
    for (auto* slot : {&fx->cardFlyer1, &fx->cardFlyer2}) {
        GameObject* flyer = GameObject::Create(slot == &fx->cardFlyer1 ? "Flyer1" : "Flyer2", pile);
        flyer->SetActive(false);
        *slot = flyer;
    }
    // A tap on the flight speeds the game up.
    BuildTemplates::Button(*flight, "ButtonSpeedup", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<CardFlyFx>()) owner->OnClick();
    });
    flight->SetActive(false);
    return *fx;
}

}  // namespace

GameObject& BuildTemplates::Button(GameObject& parent, const char* name, std::function<void(GameObject&)> onClick) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Button>();
    object->AddComponent<Core::ClickBinding>(std::move(onClick));
    return *object;
}

void BuildTemplates::BuildScreen(GameObject& root) {
    root.SetName("LocationBuildNew");
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BuildTemplates::Parameters("LocationBuildNew", {}, {"Complete"}));
    auto* screen = root.AddComponent<LocationBuildNew>();
    screen->FieldContainer = GameObject::Create("FieldContainer", &root);
    BuildTemplates::Button(root, "ButtonBack", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<LocationBuildNew>()) owner->OnNavigateBackAction();
    });
    GameObject* panelObject = GameObject::Create("BuildPanel", &root);
    panelObject->SetTag(BuildPanel::TAG);
    panelObject->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BuildTemplates::Parameters("BuildPanel", {"GiftBar"}, {}, {"State"}));
    auto* panel = panelObject->AddComponent<BuildPanel>();
    screen->buildPanel = panel;
    panel->container = GameObject::Create("Cards", panelObject);
    panel->infoPanelsContainer = GameObject::Create("InfoPanels", panelObject);
    panel->cardTemplate = &Card(*panelObject);
    panel->cardFlyFx = &Flight(*panelObject);
    // The advert offer's coins while the location is being built; the button hides itself otherwise.
    GameObject* advert = GameObject::Create("AdvCoins", &root);
    advert->AddComponent<Engine::RectTransform>();
    auto* advertCoins = advert->AddComponent<Ads::AdvCoinsButton>();
    GameObject* advertButton = GameObject::Create("ButtonAdvCoins", advert);
    advertButton->AddComponent<Engine::RectTransform>();
    advertCoins->button = advertButton->AddComponent<Engine::Button>();
    advertCoins->textCount = &Core::PopUpTemplates::ComposedLabel(*advertButton, "Count", "{count}");
    GameObject* hint = GameObject::Create("NoEnergyHint", panelObject);
    hint->SetActive(false);
    panel->noEnergyHintPopup = hint;
}

std::shared_ptr<Engine::AnimatorController> BuildTemplates::Parameters(const char* name, std::initializer_list<const char*> bools,
                                                                      std::initializer_list<const char*> triggers,
                                                                      std::initializer_list<const char*> ints) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    for (const char* b : bools) controller->AddParameter(b, Engine::AnimatorControllerParameterType::Bool);
    for (const char* t : triggers) controller->AddParameter(t, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* i : ints) controller->AddParameter(i, Engine::AnimatorControllerParameterType::Int);
    return controller;
}

void BuildTemplates::RegisterAll() { Engine::Templates::Register(SCREEN, &BuildScreen); }

}  // namespace Varko::Locations
