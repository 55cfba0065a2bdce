/*
 * Builds the raid screen's object tree in code and wires the references that its components use at
 * run time. BuildScreen creates the root component and fills its fields from one helper per part;
 * each helper adds the objects, their animator controllers and the view component. Objects,
 * animator parameters and text placeholders are tied together by name, so a string changed here
 * must also change in the component that sets it. Parts meant as templates for copies are left
 * inactive. RegisterAll hands the builder to the engine under the screen's path.
 */
#include "locations/raid/templates/RaidTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/raid/LocationRaid.h"
#include "assets/effects/SlotFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/raid/RaidHud.h"
#include "locations/raid/RaidUserWidget.h"
#include "locations/raid/RaidInfoSplash.h"
#include "locations/raid/RaidStolenTicker.h"
#include "locations/raid/SafeView.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetTemplate.h"
#include "widgets/effects/RewardAndComboView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "popups/templates/TemplateParts.h"
#include "services/audio/SoundAssets.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

GameObject& Child(GameObject& parent, const char* name, bool active = true) {
    return Core::TemplateParts::Child(parent, name, active);
}

// The placeholders in `format` are the item names that the views later fill, so the two must
// agree.
Framework::TextFormatEntity& Text(GameObject& parent, const char* name, const char* format) {
    return Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

/// A part of the HUD with a canvas group, for a flag of the HUD's animator to show and hide.
GameObject& Group(GameObject& parent, const char* name) {
    GameObject& part = Child(parent, name);
    part.AddComponent<Engine::CanvasGroup>();
    return part;
}

// Builds the HUD and fills its references. The "TopPanel" group holds the keys, the bank and the
// user widget, so one bool shows or hides them together.
RaidHud& Hud(GameObject& root) {
    GameObject& object = Child(root, "RaidHud");
    // The target and the keys, the loot counter and the bottom line each show while their bool holds.
    auto hudLook = BuildTemplates::Parameters("RaidHud", {"TopPanel", "ScoreInfo", "BottomPanel"});
    // Each name serves twice, as the bool and as the child group it shows. RaidHud passes the same
    // strings to SetPanel, and the groups created below must carry them too.
    for (const char* panel : {"TopPanel", "ScoreInfo", "BottomPanel"}) Framework::Animation::AddShowLayer(*hudLook, panel, panel);
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(hudLook);
    auto* hud = object.AddComponent<RaidHud>();
    hud->animator = object.GetComponent<Engine::Animator>();
    GameObject& top = Group(object, "TopPanel");
    GameObject& keys = Child(top, "Keys");
    hud->keysPanel = &keys;
    // The order of creation is the order of lighting: RaidHud treats the index in `keys` as the
    // key's number, so Key0 lights first.
    for (int i = 0; i < RaidTemplates::KEYS; ++i) {
        GameObject& key = Child(keys, ("Key" + std::to_string(i)).c_str());
        // The found key lights while "Active" holds.
        auto keyLook = BuildTemplates::Parameters("RaidKey", {"Active"});
        // The bool drives the "Lit" child only, so an unlit key's own object stays active.
        Framework::Animation::AddShowLayer(*keyLook, "Active", "Lit");
        Group(key, "Lit");
        key.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(keyLook);
        hud->keys.emplace_back(&key);
    }
    // "{amount}" is the item that RaidStolenTicker::Render sets. The ticker sits on the label's
    // own object, inside the "ScoreInfo" group.
    Framework::TextFormatEntity& stolen = Text(Group(object, "ScoreInfo"), "Stolen", "{amount}");
    auto* ticker = stolen.GetGameObject().AddComponent<RaidStolenTicker>();
    ticker->text = &stolen;
    hud->stoleCounter = ticker;
    hud->userCount = &Text(top, "Bank", "{text}");
    hud->userWidget = &Framework::Users::UserWidgetTemplate::Build(top, "User");
    // ShowBottomInfo fills all three placeholders: the text and the coins as format items, the
    // name through SetUserName.
    hud->bottomPanelTextInfo = &Text(Group(object, "BottomPanel"), "BottomInfo", "{text} {name} {coins}");
    // The congratulation over the HUD: hidden until its "Show".
    GameObject& headerObject = Group(object, "Header");
    auto headerLook = BuildTemplates::Parameters("RaidHeader", {}, {"Show"});
    // "Show" is a trigger here, not a bool as for the panels, and RaidHud::ShowCongrads fires it.
    Framework::Animation::AddShowHideLayer(*headerLook, "Header", "Show", "", "");
    auto* header = headerObject.AddComponent<Engine::Animator>();
    header->SetRuntimeAnimatorController(headerLook);
    hud->header = header;
    // The handler finds its HUD through the button's parents instead of capturing `hud`, so a
    // button in a copied screen reaches the copy's HUD and not the one built here.
    BuildTemplates::Button(object, "ButtonFinal", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<RaidHud>()) owner->OnFinButtonClick();
    });
    return *hud;
}

/// Closed, then opening into open when "Opened" is set, or open at once when "Forced" is set with
/// it (a safe opened for the player shows no opening).
std::shared_ptr<Engine::AnimatorController> SafeLook() {
    using Engine::AnimatorConditionMode;
    auto controller = BuildTemplates::Parameters("Safe", {SafeView::OPENED_PARAMETER, SafeView::FORCED_PARAMETER});
    auto& layer = controller->AddLayer("Base Layer");
    auto& closed = layer.AddState("Closed");
    // The two ways out of "Closed" differ in "Forced" and so exclude each other: "Opened" with
    // "Forced" leads to "Open", "Opened" alone to "Opening". "Forced" without "Opened" leaves the
    // safe closed.
    closed.AddTransition("Open").When(AnimatorConditionMode::If, SafeView::OPENED_PARAMETER).When(AnimatorConditionMode::If, SafeView::FORCED_PARAMETER);
    closed.AddTransition("Opening").When(AnimatorConditionMode::If, SafeView::OPENED_PARAMETER).When(AnimatorConditionMode::IfNot, SafeView::FORCED_PARAMETER);
    // Leaves by exit time with no condition, so an opening that has begun runs its 0.5 seconds
    // into "Open" even if "Opened" is cleared meanwhile.
    layer.AddState("Opening", Engine::AnimationClip::Create("SafeOpening", RaidTemplates::SAFE_OPENING_SECONDS)).AddTransition("Open").hasExitTime = true;
    // Clearing "Opened" closes the safe at once in the controller's terms, with no closing state
    // between.
    layer.AddState("Open").AddTransition("Closed").When(AnimatorConditionMode::IfNot, SafeView::OPENED_PARAMETER);
    return controller;
}

// Builds the safe as a button with its view, skeleton and glow. The click handler looks up
// SafeView on the clicked object, so each copy raises its own OpenEvent.
GameObject& Safe(GameObject& root) {
    GameObject& safe = BuildTemplates::Button(root, "Safe", [](GameObject& self) {
        if (auto* view = self.GetComponent<SafeView>()) view->OnButtonClick();
    });
    safe.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(SafeLook());
    auto* view = safe.AddComponent<SafeView>();
    // The animator has to be added before this lookup; without it SafeView::Open returns false.
    view->animator = safe.GetComponent<Engine::Animator>();
    view->openAudioEvent = Audio::SoundAssets::EventPath("RaidSafeOpen");
    view->appearAudioEvent = Audio::SoundAssets::EventPath("RaidSafeAppear");
    view->effectTransform = &Child(safe, "Effects");
    // The safe's skeleton and the glow that follows its "glow" slot in the location's colour.
    GameObject& bones = Child(safe, "Skeleton");
    view->skeleton = bones.AddComponent<Engine::SkeletonAnimation>();
    GameObject& glow = Child(bones, "Glow");
    view->glowSpriteRenderer = glow.AddComponent<Engine::SpriteRenderer>();
    auto* follower = glow.AddComponent<Util::SlotFollower>();
    follower->slotName = "glow";
    // Keeps the follower from initialising on creation; SafeView::SetGlowColor does it after
    // setting the colour.
    follower->initializeOnCreate = false;
    follower->SetSkeletonRenderer(view->skeleton.Get());
    view->glowSlotFollower = follower;
    // Child can create an object inactive, but this one comes from Button, so it is switched off
    // here once it is assembled.
    safe.SetActive(false);
    return safe;
}

/// "Idle", then "Show" and "Effect", played by name.
Framework::Inventory::ItemOrBonusView& Prize(GameObject& root) {
    GameObject& prize = Child(root, "SomePrize", false);
    auto controller = BuildTemplates::Parameters("SomePrize", {});
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    // No transitions join the states: whoever plays "Show" or "Effect" by name also has to choose
    // what follows.
    for (const char* state : {"Show", "Effect"}) layer.AddState(state, Engine::AnimationClip::Create(state, 1.0F));
    prize.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return *prize.AddComponent<Framework::Inventory::ItemOrBonusView>();
}

// Builds the outcome splash with both of its labels. All the looks exist as child groups from the
// start, and the "index" parameter only selects which one is visible.
RaidInfoSplash& Splash(GameObject& root) {
    GameObject& object = Child(root, "InfoSplash", false);
    // One picture per opening of the raid ("index", counted from 0): the splash of the first key
    // looks another than the second's, and so on; the last look serves any later opening.
    auto splashLook = BuildTemplates::Parameters("RaidInfoSplash", {}, {}, {"index"});
    std::vector<std::string> states;
    for (int i = 0; i < RaidTemplates::SPLASH_LOOKS; ++i) {
        // The position in this list is the value of "index" that selects the state, so "Index2"
        // must stay third.
        states.push_back("Index" + std::to_string(i));
        Child(object, ("Look" + std::to_string(i)).c_str()).AddComponent<Engine::CanvasGroup>();
    }
    auto& looks = Framework::Animation::AddValueLayer(*splashLook, "index", states);
    for (int i = 0; i < RaidTemplates::SPLASH_LOOKS; ++i) {
        for (int look = 0; look < RaidTemplates::SPLASH_LOOKS; ++look) {
            // Each state sets all four groups, not just its own: entering "Index2" shows Look2 and
            // hides Look0, Look1 and Look3. Otherwise the look of an earlier state could stay
            // visible.
            looks.states[static_cast<std::size_t>(i)].AddBehaviour<Framework::Animation::ShowGroupOnEnter>("Look" + std::to_string(look), look == i);
        }
    }
    // Above the last look, the last look stays.
    looks.AddAnyStateTransition(states.back()).When(Engine::AnimatorConditionMode::Greater, "index", static_cast<float>(RaidTemplates::SPLASH_LOOKS - 1));
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(splashLook);
    auto* splash = object.AddComponent<RaidInfoSplash>();
    // Both labels take an item named "text"; the plus sign is part of the score's format, so the
    // number is passed without it.
    splash->scoreInfo = &Text(object, "Score", "+{text}");
    splash->loseInfo = &Text(object, "Lose", "{text}");
    return *splash;
}

}  // namespace

// Each call builds a full set of objects below `root` and expects a root without these parts,
// since nothing is looked up or reused.
void RaidTemplates::BuildScreen(GameObject& root) {
    root.SetName("LocationRaid");
    auto* screen = root.AddComponent<LocationRaid>();
    screen->FieldContainer = &Child(root, "FieldContainer");
    screen->raidHud = &Hud(root);
    // The target player of the raid and their bank, repainted after every raid item update.
    GameObject& target = Child(root, "RaidTarget");
    auto* targetView = target.AddComponent<RaidUserWidget>();
    // A second user widget, apart from the HUD's: RaidUserWidget paints this one from the raid
    // controller, while the HUD's changes through RaidHud::SetUserInfo.
    targetView->userWidget = &Framework::Users::UserWidgetTemplate::Build(target, "User");
    targetView->labelBank = &Text(target, "Bank", "{text}");
    screen->rewardMultiplierView = &FactorView(root);
    screen->safeTemplate = &Safe(root);
    screen->successAnimTemplate = &Child(root, "CoinsFx", false);
    screen->failAnimTemplate = &Child(root, "EmptyFx", false);
    screen->somePrizeTemplate = &Prize(root);
    screen->infoSplashTemplate = &Splash(root);
}

Effects::RewardAndComboView& RaidTemplates::FactorView(GameObject& parent) {
    GameObject& factors = Child(parent, "RewardMultiplier");
    // The factors show only while "Visibility" holds: a bet or a chain above one.
    factors.AddComponent<Engine::CanvasGroup>();
    auto factorsLook = BuildTemplates::Parameters("RewardMultiplier", {"Visibility"});
    // The empty name addresses the object itself, which is why the canvas group sits on
    // "RewardMultiplier" and not on a child.
    Framework::Animation::AddShowLayer(*factorsLook, "Visibility", "");
    factors.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(factorsLook);
    auto* view = factors.AddComponent<Effects::RewardAndComboView>();
    view->animator = factors.GetComponent<Engine::Animator>();
    view->betFactorObject = &Child(factors, "Bet");
    // The label is built below "Bet", so switching that object off hides the factor with its text;
    // "Combo" is laid out the same way.
    view->betFactorText = &Text(*view->betFactorObject.Get(), "Count", "×{count}");
    view->comboObject = &Child(factors, "Combo");
    view->comboText = &Text(*view->comboObject.Get(), "Count", "×{count}");
    return *view;
}

// Stores the function and not a built screen, so registering creates no objects.
void RaidTemplates::RegisterAll() { Engine::Templates::Register(SCREEN, &BuildScreen); }

}  // namespace Varko::Locations
