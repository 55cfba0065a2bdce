/*
 * Builds the world map screen, the HUD's shield button and the locked-location window as trees of
 * game objects, with the component references between them set directly in code. For the map,
 * AddMap lays out the scenery and calls Town for each name in the list; Town hangs its overlays,
 * icon and shield badge below one button and gets its animator controller from TownLook. Parts are
 * created first and then handed to the view that uses them, so GlobalMap comes after its nodes.
 * Controller parameters, child names and text placeholders are matched by string, so a rename has
 * to be made on both sides.
 */
#include "locations/map/templates/MapTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/TimerId.h"
#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/Log.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "locations/build/BuildPopUps.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/map/CarouselEffect.h"
#include "locations/map/GlobalMap.h"
#include "locations/map/MapObject.h"
#include "locations/map/Wave.h"
#include "locations/model/LocationShieldButton.h"
#include "locations/model/LocationShieldView.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/effects/RewardPlaces.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

// The child starts inactive, so a new town shows none of its overlays until its view switches one
// on.
GameObject* Overlay(GameObject& town, const char* name) {
    GameObject* overlay = GameObject::Create(name, &town);
    overlay->SetActive(false);
    return overlay;
}

/// The town's look: its colour state ("Red", "Green", "Yellow" or "Lock", each entered by its
/// trigger from wherever the town is), its size by "Scale" (0 small, 1 normal, 2 large) and the
/// fully upgraded town's look ("FullGrade").
std::shared_ptr<Engine::AnimatorController> TownLook() {
    using Engine::AnimatorConditionMode;
    // The first list holds the bools, the second the triggers and the third the value parameter.
    // The transitions and layers below refer to them by these names.
    auto controller = BuildTemplates::Parameters("Town", {"FullGrade"}, {"Red", "Green", "Yellow", "Lock"}, {"Scale"});
    auto& look = controller->AddLayer("Base Layer");
    look.AddState("Idle");
    for (const char* colour : {"Red", "Green", "Yellow", "Lock"}) {
        // The same colour again is taken where it is, so it cannot wait to undo the next one.
        look.AddState(colour).AddTransition(colour).When(AnimatorConditionMode::If, colour);
        // From any state means that Red can go straight to Lock without passing through Idle. No
        // transition leads back to Idle, so once a colour has been triggered this layer stays on
        // one of the four colours.
        look.AddAnyStateTransition(colour).When(AnimatorConditionMode::If, colour);
    }
    // The order of the states is the mapping: a "Scale" of 0 takes "Scale0" and 2 takes "Scale2",
    // so reordering the list would swap the sizes.
    Framework::Animation::AddValueLayer(*controller, "Scale", {"Scale0", "Scale1", "Scale2"});
    // The crown of a town with nothing left to upgrade.
    Framework::Animation::AddShowLayer(*controller, "FullGrade", "FullGrade");
    Framework::Animation::AddFlagLayers(*controller);
    return controller;
}

// Creates one town below `parent`, shifted by `x` along the strip. `name` becomes both the node's
// name and the location name of its view, which keeps the two in step.
void Town(GameObject& parent, const char* name, float x) {
    GameObject* town = GameObject::Create(name, &parent);
    town->GetTransform().localPosition = {x, 0, 0};
    town->AddComponent<Engine::RectTransform>();
    town->AddComponent<Engine::Button>();
    // The handler captures nothing and looks for the MapObject on the object it is handed. It can
    // therefore be added before that component exists, and a tap on an object without one does
    // nothing.
    town->AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* tapped = self.GetComponent<MapObject>()) tapped->OnClick();
    });
    auto* anim = town->AddComponent<Engine::Animator>();
    anim->SetRuntimeAnimatorController(TownLook());
    auto* view = town->AddComponent<MapObject>();
    view->locationName = name;
    view->animator = anim;
    view->damageEffect = Overlay(*town, "Damage");
    view->rewardPic = Overlay(*town, "Reward");
    view->notificationPic = Overlay(*town, "Notification");
    view->hammerPic = Overlay(*town, "Hammer");
    view->upgradePic = Overlay(*town, "Upgrade");
    view->adsSpeedupPic = Overlay(*town, "AdsSpeedup");
    // This child carries the name that TownLook gives to its "FullGrade" show layer; change the
    // two together.
    GameObject::Create("FullGrade", town)->AddComponent<Engine::CanvasGroup>();
    // Only the sprite goes below "Icon". The overlays, the crown and the shield are its siblings,
    // so resizing this node leaves them at their own size.
    GameObject* resized = GameObject::Create("Icon", town);
    view->resizedObject = resized;
    // The location's icon, scaled with the town.
    view->townSpriteRenderer = GameObject::Create("TownSprite", resized)->AddComponent<Engine::SpriteRenderer>();
    // The shield badge: "ShieldActive" while the town is shielded and can be entered.
    GameObject* shield = GameObject::Create("Shield", town);
    // Seen only while the town is shielded: a badge that shows no shield otherwise.
    shield->AddComponent<Engine::CanvasGroup>();
    // The badge has an animator of its own, and "ShieldActive" is declared only there. Setting
    // that bool on the town's animator would not reach the badge.
    auto shieldLook = BuildTemplates::Parameters("LocationShield", {"ShieldActive"}, {});
    Framework::Animation::AddShowLayer(*shieldLook, "ShieldActive", "");
    shield->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(shieldLook);
    view->shield = shield->AddComponent<LocationShieldView>();
}

}  // namespace

// Builds the button with its count and timer labels and connects the world shield's timer event to
// the timer's visibility.
void MapTemplates::BuildShieldButton(GameObject& hud) {
    GameObject& button = Core::TemplateParts::Button(hud, "ButtonShields", "", [](GameObject& self) {
        if (auto* shields = self.GetComponent<LocationShieldButton>()) shields->OnClick();
    });
    // The button is there only while the world shield exists; its call for attention is a look.
    auto controller = BuildTemplates::Parameters("LocationShieldButton", {"Attention", "Enabled"}, {});
    Framework::Animation::AddShowLayer(*controller, "Enabled");
    Framework::Animation::AddFlagLayers(*controller);
    button.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    button.AddComponent<Engine::CanvasGroup>();
    auto* view = button.AddComponent<LocationShieldButton>();
    // The placeholder has to stay "{num}", because the count is supplied under the item name
    // "num".
    view->count = &Core::TemplateParts::Format(button, "Count", "{num}");
    // The running world shield's time left, seen only while one runs.
    Framework::TextFormatEntity& timer = Core::TemplateParts::Format(button, "Timer", "{text}");
    // The item's name "text" matches the label's "{text}" placeholder. The value comes from the
    // world shield's timer, so no code here has to refresh the label.
    timer.SetFormatItem(Framework::TextFormatItem::FromTimerId("text", Core::TimerId::TimerWorldShield, Util::TimerFormat::HHMMSS));
    auto* timerGroup = timer.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Hidden by hand first, since the listener below acts only when the event is raised. Without
    // this the label would be visible before the first report.
    Framework::Animation::ShowGroupOnEnter::Apply(*timerGroup, false);
    // The group is given to the event as the listener's target and comes back as an argument, so
    // the lambda keeps no pointer to one particular timer label.
    view->WorldShieldTimerActive.AddListener(Engine::Ref<Engine::CanvasGroup>(timerGroup), [](Engine::CanvasGroup& group, bool active) {
        Framework::Animation::ShowGroupOnEnter::Apply(group, active);
    });
    // Where shield-tool rewards fly.
    button.SetTag(std::string(Effects::RewardPlaces::LocationShieldsBarTag));
}

// Creates the map's nodes below `root`, then adds GlobalMap to `root` itself and fills in its
// references.
void MapTemplates::AddMap(GameObject& root) {
    GameObject* container = GameObject::Create("MapContainer", &root);
    GameObject* back = GameObject::Create("MapBack", container);
    auto* strip = back->AddComponent<Engine::MeshRenderer>();
    // The size is set by hand because no mesh is assigned here to take it from: 30 units wide and
    // 10 high.
    strip->SetBoundsSize({BACK_WIDTH, 10, 0});
    strip->SetSharedMaterial(std::make_shared<Engine::Material>("MapBack"));
    GameObject* towns = GameObject::Create("TownsSlice", container);
    GameObject* objects = GameObject::Create("Towns", towns);
    // Three towns land at -10, 0 and 10. Starting one spacing to the left centres the row only for
    // three names: a fourth would stand at 20, beyond the strip's half width of 15.
    float x = -TOWN_SPACING;
    for (const char* name : TOWNS) {
        Town(*objects, name, x);
        x += TOWN_SPACING;
    }
    GameObject* waves = GameObject::Create("WaveSlice", container);
    for (int i = 0; i < 3; ++i) {
        GameObject* wave = GameObject::Create("Wave" + std::to_string(i), waves);
        // With a width of 30 the waves stand at -10, 0 and 10, all 4 units below the container's
        // origin. The cast keeps the arithmetic in floats.
        wave->GetTransform().localPosition = {-BACK_WIDTH / 3 + static_cast<float>(i) * BACK_WIDTH / 3, -4, 0};
        wave->AddComponent<Engine::MeshRenderer>();
        auto* bob = wave->AddComponent<Wave>();
        bob->vertSpeed = 0.5F;
        bob->amplitude = 0.2F;
    }
    GameObject* carousel = GameObject::Create("Carousel", container);
    auto* effect = carousel->AddComponent<CarouselEffect>();
    GameObject* decorations = GameObject::Create("Decorations", carousel);
    // The decorations stay under an inactive parent, so they are not shown where they stand; the
    // effect receives references to them.
    decorations->SetActive(false);
    for (int i = 0; i < 3; ++i) effect->objectsToUse.emplace_back(GameObject::Create("Decoration" + std::to_string(i), decorations));
    // There are five slots for three decorations, so the two lists in the effect differ in length
    // and an index into one is not an index into the other.
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), carousel);
        auto* anim = slot->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>("CarouselSlot");
        // Each slot's animator holds its own "offset" value, so the slots can stand at different
        // points of the turn at the same time.
        controller->AddParameter("offset", Engine::AnimatorControllerParameterType::Float);
        Framework::Animation::AddFlagLayers(*controller);  // the slot's place along the turn
        anim->SetRuntimeAnimatorController(controller);
        effect->anims.emplace_back(anim);
    }
    GameObject* blocker = GameObject::Create("MapTouchBlocker", &root);
    blocker->AddComponent<Engine::RectTransform>();
    // Off from the start, so it cannot take touches until it is activated.
    blocker->SetActive(false);
    GameObject* opening = GameObject::Create("OpeningEffect", &root);
    // Handed to GlobalMap as a template, so the node itself stays inactive.
    opening->SetActive(false);
    // The "noEnergy" hint arrow: off until the start-up makes it a hint marker.
    GameObject* noEnergyArrow = GameObject::Create("NoEnergyArrow", &root);
    noEnergyArrow->SetActive(false);

    // A symmetrical hump with flat tangents: 0.8 at both ends and 1.0 in the middle, easing in and
    // out of each key. At 0.25 it gives 0.9.
    const Engine::AnimationCurve curve(std::vector<Engine::Keyframe>{{0, 0.8F, 0, 0}, {0.5F, 1.0F, 0, 0}, {1, 0.8F, 0, 0}});
    // The fields are filled after the component has been added, so GlobalMap cannot count on them
    // while it is being constructed.
    auto* map = root.AddComponent<GlobalMap>();
    map->scaleCurve = curve;
    map->mapContainer = container;
    map->mapBack = strip;
    map->townsSlice = towns;
    map->mapObjectsContainer = objects;
    map->waveSlice = waves;
    map->touchBlocker = blocker;
    map->openingEffectTemplate = opening;
    map->noEnergyHintArrow = noEnergyArrow;
}

void MapTemplates::BuildLockedTemplate(GameObject& root) {
    Core::TemplateParts::Window<Core::DialogWindowView>(root, "Locked");
    Core::PopUpTemplates::Label(root, "Message", "Finish the locations before this one to open it.");
    GameObject* ok = GameObject::Create("ButtonOk", &root);
    ok->AddComponent<Engine::Button>();
    // The button reports its result as a number, hence the cast; a tap completes the dialog with
    // OK.
    ok->AddComponent<Core::ClickBinding>(Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
    Core::PopUpTemplates::Label(*ok, "Caption", "OK");
}

void MapTemplates::ShowLockedLocationPopup(Core::PopUpFactory& factory) {
    // The member pointer selects which configuration field names the window, so no template path
    // is fixed here.
    BuildPopUps::ShowConfigured(factory, "ShowLockedLocationPopup", &Core::GameConfig::LockedLocationPopup);
}

}  // namespace Varko::Locations
