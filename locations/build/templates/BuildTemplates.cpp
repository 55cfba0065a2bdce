#include "locations/build/templates/BuildTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildCardsInfoColumn.h"
#include "locations/build/BuildGiftBar.h"
#include "locations/build/BuildInfoCard.h"
#include "locations/build/BuildPanelDrag.h"
#include "locations/build/BuildWindowOpener.h"
#include "locations/build/CardBanditEffect.h"
#include "locations/build/CardBanditView.h"
#include "locations/build/FastRepairWidget.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/CardFlyFx.h"
#include "locations/build/LocationBuildNew.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/TemplateParts.h"
#include "popups/templates/PopUpTemplates.h"
#include "assets/text/TextFormatEntity.h"
#include "widgets/ads/AdvCoinsButton.h"
#include "popups/windows/PopUp.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

constexpr float FLIGHT_SHOW_SECONDS = 0.3F;
constexpr float GIFT_BAR_WIDTH = 400.0F;
constexpr float COMPLETE_SECONDS = 1.0F;
constexpr float MARKER_HIDE_SECONDS = 0.3F;
/// A marker's chest looks, "Image0" to "Image3".
constexpr int GIFT_BAR_MARKER_LOOKS = 4;

BuildCard& Card(GameObject& panel) {
    GameObject& card = BuildTemplates::Button(panel, "Card", [](GameObject& self) {
        if (auto* view = self.GetComponent<BuildCard>()) view->OnClick();
    });
    auto cardLook = BuildTemplates::Parameters("BuildCard", {"NeedFix", "Completed", "NoCards", "CanBuild", "CardsNeedToRepair", "SaleText", "Effect", "EffectBuild"},
                                               {"Bubble", "BuildEffect"});
    // The full price, crossed out, shows only on sale; a completed building has no price to show.
    Framework::Animation::AddShowLayer(*cardLook, "SaleText", "PriceFull");
    Framework::Animation::AddShowLayer(*cardLook, "Completed", "Price", false);
    // The count of cards shows only where cards are needed, its empty star while none is held;
    // the repair badge marks a damaged building, the build mark a card whose tap builds.
    Framework::Animation::AddShowLayer(*cardLook, "CardsNeedToRepair", "Stars");
    Framework::Animation::AddShowLayer(*cardLook, "NoCards", "Stars/Empty");
    Framework::Animation::AddShowLayer(*cardLook, "NeedFix", "Repair");
    Framework::Animation::AddShowLayer(*cardLook, "CanBuild", "BuildMark");
    // The card's bubble and its effects.
    Framework::Animation::AddFlagLayers(*cardLook);
    card.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(cardLook);
    auto* view = card.AddComponent<BuildCard>();
    GameObject* image = GameObject::Create("Image", &card);
    image->AddComponent<Engine::RectTransform>();
    view->image = image->AddComponent<Engine::Image>();
    view->image->SetMaterial(std::make_shared<Engine::Material>("BuildCard"));
    view->cardContainer = image;
    GameObject* stars = GameObject::Create("Stars", &card);
    stars->AddComponent<Engine::CanvasGroup>();
    view->starsText = stars->AddComponent<Engine::TextLabel>();
    GameObject::Create("Empty", stars)->AddComponent<Engine::CanvasGroup>();
    GameObject::Create("Repair", &card)->AddComponent<Engine::CanvasGroup>();
    GameObject::Create("BuildMark", &card)->AddComponent<Engine::CanvasGroup>();
    // The price and, on sale, the full price crossed out beside it.
    view->price = &Core::TemplateParts::Format(card, "Price", "{text}");
    view->price->GetGameObject().AddComponent<Engine::CanvasGroup>();
    view->priceFull = &Core::TemplateParts::Format(card, "PriceFull", "{text}");
    view->priceFull->GetGameObject().AddComponent<Engine::CanvasGroup>();
    view->unavailable = Engine::Color{0.5F, 0.5F, 0.5F, 1};
    card.SetActive(false);
    return *view;
}

/// The panel's states by "State" (`BuildPanelState`): the card row takes presses in the row and
/// the plan, the plan only in the plan; out of sight, neither. The progress bar shows while
/// "GiftBar" holds (until the location's first completion).
std::shared_ptr<Engine::AnimatorController> PanelLook() {
    using Framework::Animation::ShowGroupOnEnter;
    auto controller = BuildTemplates::Parameters("BuildPanel", {"GiftBar"}, {}, {"State"});
    auto& states = Framework::Animation::AddValueLayer(*controller, "State", {"MovedAway", "Hided", "Panel", "Window"});
    for (std::size_t i = 0; i < states.states.size(); ++i) {
        const auto state = static_cast<BuildPanelState>(i);
        states.states[i].AddBehaviour<ShowGroupOnEnter>("Cards", state == BuildPanelState::Panel || state == BuildPanelState::Window);
        states.states[i].AddBehaviour<ShowGroupOnEnter>("InfoPanels", state == BuildPanelState::Window);
    }
    Framework::Animation::AddShowLayer(*controller, "GiftBar", "GiftBar");
    return controller;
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
    Framework::Animation::AddFlagLayers(*controller);  // the card's bubble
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

/// A small card of the build plan: picture, cards, the max star, the stars and the hammer.
BuildInfoCard& InfoCard(GameObject& column, const char* name) {
    GameObject* object = GameObject::Create(name, &column);
    object->AddComponent<Engine::RectTransform>();
    auto* card = object->AddComponent<BuildInfoCard>();
    GameObject* image = GameObject::Create("Image", object);
    image->AddComponent<Engine::RectTransform>();
    card->image = image->AddComponent<Engine::Image>();
    card->starsText = GameObject::Create("StarsText", object)->AddComponent<Engine::TextLabel>();
    card->maxStar = GameObject::Create("MaxStar", object);
    card->stars = GameObject::Create("Stars", object);
    card->hammer = GameObject::Create("Hammer", object);
    object->SetActive(false);
    return *card;
}

/// The column template of the build plan: one per building, its cards stacked in `Content`.
BuildCardsInfoColumn& InfoColumn(GameObject& panel) {
    GameObject* object = GameObject::Create("InfoColumn", &panel);
    object->AddComponent<Engine::RectTransform>();
    auto* column = object->AddComponent<BuildCardsInfoColumn>();
    GameObject* content = GameObject::Create("Content", object);
    content->AddComponent<Engine::RectTransform>();
    column->content = content;
    GameObject* separator = GameObject::Create("Separator", object);
    separator->AddComponent<Engine::RectTransform>();
    separator->SetActive(false);
    column->separatorTemplate = separator;
    column->fixTemplate = &InfoCard(*object, "Fix");
    column->builtTemplate = &InfoCard(*object, "Built");
    column->noCardsTemplate = &InfoCard(*object, "NoCards");
    column->canBuildTemplate = &InfoCard(*object, "CanBuild");
    object->SetActive(false);
    return *column;
}

/// A threshold's marker stays seen until its chest is received ("Hide"), then for good: the
/// received chest is no longer to come.
std::shared_ptr<Engine::AnimatorController> MarkerLook() {
    static const auto controller = [] {
        using Framework::Animation::ShowGroupOnEnter;
        auto built = BuildTemplates::Parameters("BuildGiftBarMarker", {}, {"Hide"});
        auto& layer = built->AddLayer("Base Layer");
        // Both states first: adding a state may move the ones before it.
        layer.AddState("Shown");
        layer.AddState("Hidden", Engine::AnimationClip::Create("BuildGiftBarMarkerHide", MARKER_HIDE_SECONDS, false));
        layer.states[0].AddBehaviour<ShowGroupOnEnter>("", true);
        layer.states[0].AddTransition("Hidden").When(Engine::AnimatorConditionMode::If, "Hide");
        layer.states[1].AddBehaviour<ShowGroupOnEnter>("", false);
        return built;
    }();
    return controller;
}

/// The progress bar: its fill's width is the location's share of 100 %, a marker per chest to come.
void GiftBar(GameObject& panel) {
    GameObject* object = GameObject::Create("GiftBar", &panel);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::CanvasGroup>();
    auto* bar = object->AddComponent<BuildGiftBar>();
    GameObject* fill = GameObject::Create("Fill", object);
    fill->AddComponent<Engine::RectTransform>()->SetSizeDelta({0, 20});
    fill->AddComponent<Engine::Image>();
    bar->barRectTransform = fill;
    bar->baseWidth = GIFT_BAR_WIDTH;
    GameObject* markers = GameObject::Create("Markers", object);
    markers->AddComponent<Engine::RectTransform>();
    GameObject* marker = GameObject::Create("Marker", markers);
    marker->AddComponent<Engine::RectTransform>();
    marker->AddComponent<Engine::CanvasGroup>();
    marker->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(MarkerLook());
    // One chest look per place counted from the last threshold ("Image3" for the last, "Image0" for
    // the fourth from the end and every earlier one); the bar makes the one of its place active.
    for (int i = 0; i < GIFT_BAR_MARKER_LOOKS; ++i) {
        const std::string name = "Image" + std::to_string(i);
        GameObject* look = GameObject::Create(name, marker);
        look->AddComponent<Engine::RectTransform>();
        look->AddComponent<Engine::Image>()->SetSprite(Engine::Sprite::Create("BuildGiftBarChest" + std::to_string(i), 48, 48));
        look->SetActive(false);
    }
    marker->SetActive(false);
    bar->markerTemplate = marker;
    // The bar pulses as the progress grows.
    auto barLook = BuildTemplates::Parameters("BuildGiftBar", {}, {"Anim"});
    Framework::Animation::AddFlagLayers(*barLook);
    object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(barLook);
}

/// The fast repair of a damaged location completed before: the tool count, or a plus to the shop.
void FastRepair(GameObject& screen) {
    GameObject* object = GameObject::Create("FastRepair", &screen);
    object->AddComponent<Engine::RectTransform>();
    auto* widget = object->AddComponent<FastRepairWidget>();
    GameObject* root = GameObject::Create("Root", object);
    root->AddComponent<Engine::RectTransform>();
    widget->root = root;
    GameObject& button = BuildTemplates::Button(*root, "ButtonRepair", [](GameObject&) {});
    widget->button = button.GetComponent<Engine::Button>();
    widget->label = &Core::TemplateParts::Format(*root, "Count", "{num}");
    // Outside the root, so a tool entry of 0 hides the count while the plus shows.
    GameObject& plus = BuildTemplates::Button(*object, "Plus", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<FastRepairWidget>()) owner->OnTap();
    });
    plus.SetActive(false);
    widget->plus = &plus;
}

/// The effect a card's bandit plays: one of its looks, drawn at random, shown for a moment.
void CardEffect(GameObject& card) {
    GameObject* object = GameObject::Create("BanditEffect", &card);
    auto* effect = object->AddComponent<CardBanditEffect>();
    GameObject* container = GameObject::Create("Container", object);
    container->SetActive(false);
    effect->container = container;
    auto* view = container->AddComponent<CardBanditView>();
    for (const char* look : {"Look0", "Look1", "Look2"}) view->objs.emplace_back(GameObject::Create(look, container));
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
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ScreenAnimator());
    auto* screen = root.AddComponent<LocationBuildNew>();
    screen->FieldContainer = GameObject::Create("FieldContainer", &root);
    BuildTemplates::Button(root, "ButtonBack", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<LocationBuildNew>()) owner->OnNavigateBackAction();
    });
    GameObject* panelObject = GameObject::Create("BuildPanel", &root);
    panelObject->SetTag(BuildPanel::TAG);
    panelObject->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(PanelLook());
    auto* panel = panelObject->AddComponent<BuildPanel>();
    screen->buildPanel = panel;
    panel->container = GameObject::Create("Cards", panelObject);
    panel->container->AddComponent<Engine::CanvasGroup>();
    panel->infoPanelsContainer = GameObject::Create("InfoPanels", panelObject);
    panel->infoPanelsContainer->AddComponent<Engine::CanvasGroup>();
    panel->cardTemplate = &Card(*panelObject);
    // A card or a column of the plan that asks for cards opens the cards wheel through the panel:
    // every copy the panel makes of them keeps the panel as its listener.
    panel->cardTemplate->evOnGet.AddListener(*panel, &BuildPanel::GetCards);
    CardEffect(panel->cardTemplate->GetGameObject());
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
    // The build plan: its columns scroll in the window state.
    panel->infoPanelsContainer->AddComponent<Engine::RectTransform>();
    panel->scrolledObj = panel->infoPanelsContainer;
    panel->infoColumnTemplate = &InfoColumn(*panelObject);
    panel->infoColumnTemplate->evOnGet.AddListener(*panel, &BuildPanel::GetCards);
    GiftBar(*panelObject);
    // Where a built card lands: a splash of dots.
    GameObject* splash = GameObject::Create("DotsSplash", panelObject);
    splash->SetActive(false);
    panel->dotsSplashFxForCards = splash;
    // The button that opens the build plan.
    BuildTemplates::Button(*panelObject, "ButtonBuildPlan", [](GameObject& self) {
        if (auto* opener = self.GetComponent<BuildWindowOpener>()) opener->Open();
    }).AddComponent<BuildWindowOpener>();
    // The drag surface: up raises the panel a state, down lowers it.
    GameObject* drag = GameObject::Create("DragSurface", panelObject);
    drag->AddComponent<Engine::RectTransform>();
    drag->AddComponent<BuildPanelDrag>();
    // The field moves up with the card row and the plan.
    auto fieldLook = BuildTemplates::Parameters("Field", {"MovedUp"}, {});
    auto& place = fieldLook->AddLayer("MovedUp");
    // Both states first: adding a state may move the ones before it.
    place.AddState("Down");
    place.AddState("Up");
    place.states[0].AddBehaviour<Framework::Animation::PlaceOnEnter>(Framework::Animation::PlaceOnEnter::Axis::Y, 0.0F);
    place.states[0].AddTransition("Up").When(Engine::AnimatorConditionMode::If, "MovedUp");
    place.states[1].AddBehaviour<Framework::Animation::PlaceOnEnter>(Framework::Animation::PlaceOnEnter::Axis::Y,
                                                                BuildTemplates::FIELD_RAISED_Y);
    place.states[1].AddTransition("Down").When(Engine::AnimatorConditionMode::IfNot, "MovedUp");
    screen->FieldContainer->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(fieldLook);
    panel->fieldAnimator = screen->FieldContainer->GetComponent<Engine::Animator>();
    // A location completed again plays a salute.
    GameObject* salute = GameObject::Create("SaluteFx", &root);
    salute->SetActive(false);
    screen->saluteFx = salute;
    FastRepair(root);
}

std::shared_ptr<Engine::AnimatorController> BuildTemplates::ScreenAnimator() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("LocationBuildNew");
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle");
        layer.AddState("Complete", Engine::AnimationClip::Create("Complete", COMPLETE_SECONDS, false));
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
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
