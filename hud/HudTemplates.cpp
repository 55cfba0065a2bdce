/*
 * Assembles the HUD's object trees in code: small helpers create named nodes, labels, animators
 * and buttons, and the bar builders combine them and store references to the parts in the
 * component that uses them. BuildHud gathers the map's bars, the survey badge and the menu under
 * one root, while BuildCoinsBar and BuildShieldsBar run the same code under another parent, so
 * tags and child names stay identical. RegisterAll registers the checkpoint template whose path
 * BuildChallengeHeader stores in its header, so it has to run before that template is
 * instantiated.
 */
#include "hud/HudTemplates.h"

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"

#include "hud/menu/MenuTemplates.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudAnimators.h"
#include "hud/bars/BanditEnergyBar.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/bars/CoinsPanel.h"
#include "hud/bars/DiamondsCounter.h"
#include "hud/bars/DiamondsPanel.h"
#include "hud/bars/EnergyBarView.h"
#include "hud/bars/HudTags.h"
#include "hud/bars/ShieldsBar.h"
#include "hud/challenge/ChallengeHeader.h"
#include "hud/challenge/RewardsChallengeBar.h"
#include "hud/level/LevelInfoBar.h"
#include "hud/level/LevelInfoPanel.h"
#include "popups/templates/TemplateParts.h"
#include "progression/questionnaire/view/QuestionnaireBadge.h"

namespace Varko::Hud {

namespace {

using Engine::GameObject;

// The position is relative to the parent, so moving a bar carries its icon, number and button
// along.
GameObject& Node(GameObject& parent, const char* name, float x = 0, float y = 0) {
    return Core::TemplateParts::At(parent, name, {x, y});
}

Engine::RichTextLabel* Label(GameObject& parent, const char* name) {
    return Node(parent, name).AddComponent<Engine::RichTextLabel>();
}

Engine::Animator* Animator(GameObject& object, const char* controller, std::initializer_list<const char*> triggers,
                           std::initializer_list<const char*> bools = {}) {
    auto* animator = object.AddComponent<Engine::Animator>();
    auto built = HudAnimators::Parameters(controller, triggers, bools);
    // AddFlagLayers is given only the controller, so it runs after the parameters were added and
    // before the animator receives the result.
    Framework::Animation::AddFlagLayers(*built);
    animator->SetRuntimeAnimatorController(built);
    return animator;
}

// The image is a raycast target so that the button has a surface the pointer can hit.
Engine::Button* PlusButton(GameObject& parent, const char* name) {
    GameObject& button = Node(parent, name, 60, 0);
    button.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    return button.AddComponent<Engine::Button>();
}

// Counter and label share the "Count" node, and the counter needs the reference to the label:
// CoinsCounter::Render returns without drawing when `text` is empty. The type parameter lets each
// panel get its own counter class.
template <typename Counter>
Counter* Number(GameObject& parent) {
    GameObject& object = Node(parent, "Count");
    auto* counter = object.AddComponent<Counter>();
    counter->text = object.AddComponent<Engine::RichTextLabel>();
    return counter;
}

// The offsets add up along the tree: with the bar at -200, the icon lands at -260 and the plus
// button at -140 in the HUD's own space.
void CoinsBar(GameObject& hud) {
    GameObject& bar = Node(hud, "CoinsBar", -200, 0);
    bar.SetTag(Tags::CoinsBar);
    auto* panel = bar.AddComponent<CoinsPanel>();
    panel->counter = Number<CoinsCounter>(bar);
    GameObject& icon = Node(bar, "Coin", -60, 0);
    panel->coin = Animator(icon, "CoinIcon", {"Bubble"});
    panel->coinTarget = &icon;
    panel->shopButton = PlusButton(bar, "ButtonCoinsShop");
}

void DiamondsBar(GameObject& hud) {
    GameObject& bar = Node(hud, "DiamondsBar", 0, 0);
    bar.SetTag(Tags::DiamondsBar);
    auto* panel = bar.AddComponent<DiamondsPanel>();
    panel->counter = Number<DiamondsCounter>(bar);
    GameObject& icon = Node(bar, "Diamond", -60, 0);
    // DiamondsPanel hands this animator out as its icon, so the controller has to know the
    // "Bubble" trigger.
    panel->animator = Animator(icon, "DiamondIcon", {"Bubble"});
    panel->target = &icon;
    panel->shopButton = PlusButton(bar, "ButtonDiamondsShop");
}

void ShieldsBarNode(GameObject& hud) {
    GameObject& bar = Node(hud, "ShieldsBar", 200, 0);
    bar.SetTag(Tags::ShieldsBar);
    auto* shields = bar.AddComponent<ShieldsBar>();
    // The index in `backs` equals the number in the name: the loop runs from 0 to 5 inclusive and
    // makes six nodes, "Back0" to "Back5". The temporary string lives until the end of the full
    // expression, so its characters are valid for the Node call but must not be kept.
    for (int k = 0; k <= 5; ++k) shields->backs.emplace_back(&Node(bar, ("Back" + std::to_string(k)).c_str()));
    GameObject& container = Node(bar, "Icons");
    shields->shieldContainer = &container;
    for (int i = 0; i < 3; ++i) {
        // The three icons are centred on the container: i = 0, 1, 2 gives x = -40, 0, 40. They
        // share one name, so they are told apart by their order in `shields`.
        GameObject& icon = Node(container, "Shield", -40.0F + 40.0F * static_cast<float>(i), 0);
        icon.AddComponent<Engine::Image>();
        shields->shields.emplace_back(&icon);
    }
}

// The survey's invitation: the badge comes from the survey's bundle into "Container" while the
// survey is offered; the animator shows or hides it and bubbles now and then.
void QuestionnaireBadgeNode(GameObject& hud) {
    // This controller is put together by hand instead of through the Animator helper because it
    // needs its own show and hide states ahead of the flag layers.
    GameObject& root = Node(hud, "QuestionnaireBadge", -200, -80);
    auto controller = HudAnimators::Parameters("QuestionnaireBadge", {"Bubble"});
    auto& layer = controller->AddLayer("Base Layer");
    // "Hide" takes the badge and its button away (the survey is not offered, or was sent).
    layer.AddState("Hide", Engine::AnimationClip::Create("QuestionnaireBadgeHide", 0.25F, false, {}))
        .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string(), false);
    layer.AddState("Show", Engine::AnimationClip::Create("QuestionnaireBadgeShow", 0.25F, false, {}))
        .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string(), true);
    Framework::Animation::AddFlagLayers(*controller);  // the bubble plays in a layer of its own
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    // The group is hidden at once as well, matching the first state "Hide", so the badge does not
    // depend on the animator having entered a state to start out of sight.
    Framework::Animation::ShowGroupOnEnter::Apply(*root.AddComponent<Engine::CanvasGroup>(), false);
    auto* badge = root.AddComponent<Questionnaire::QuestionnaireBadge>();
    badge->container = &Node(root, "Container");
}

// The panel's references reach three levels deep: the root carries the tag, the level text and the
// "Bubble" animator, "Bar" carries the progress image together with its component, and "Sparks"
// sits under "Bar" so that it moves with it. The score change has a separate animator, so "Flash"
// and "Bubble" can be fired independently.
void LevelPanel(GameObject& hud) {
    GameObject& root = Node(hud, "LevelPanel", 0, -80);
    root.SetTag(Tags::LevelAvatar);
    auto* panel = root.AddComponent<LevelInfoPanel>();
    panel->levelText = Label(root, "Level");
    panel->bubbler = Animator(root, "LevelPanel", {"Bubble"});
    GameObject& barObject = Node(root, "Bar", 80, 0);
    auto* bar = barObject.AddComponent<LevelInfoBar>();
    bar->progressSprite = barObject.AddComponent<Engine::Image>();
    panel->bar = bar;
    GameObject& delta = Node(root, "ScoreDelta", 80, 30);
    panel->scoreDeltaText = delta.AddComponent<Engine::RichTextLabel>();
    panel->scoreDeltaAnimator = Animator(delta, "ScoreDelta", {"Flash"});
    // Shown with a score gain and put away when the panel is: none shows before the first gain.
    delta.SetActive(false);
    GameObject& effect = Node(barObject, "Sparks");
    auto* particles = effect.AddComponent<Engine::ParticleSystem>();
    // The effect must not start with the object: it is a single half-second burst that code
    // holding `scoreBarEffect` has to play.
    particles->Main().playOnAwake = false;
    particles->Main().loop = false;
    particles->Main().duration = 0.5F;
    panel->scoreBarEffect = particles;
    GameObject& vip = Node(root, "VipSign", -40, 0);
    vip.SetActive(false);
    panel->vipSign = &vip;
}

}  // namespace

void HudTemplates::RegisterAll() {
    // The template is a bare root with a RectTransform and no visuals, enough for the header to
    // instantiate it by path.
    Engine::Templates::Register(CHALLENGE_CHECKPOINT, [](GameObject& root) { root.AddComponent<Engine::RectTransform>(); });
}

void HudTemplates::BuildHud(GameObject& root) {
    root.SetName("HUD");
    // The caller may pass a root that already has a RectTransform, so one is added only when it is
    // absent, which avoids a second one on the same object.
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    CoinsBar(root);
    DiamondsBar(root);
    ShieldsBarNode(root);
    LevelPanel(root);
    QuestionnaireBadgeNode(root);
    MenuTemplates::AddTo(root);
}

void HudTemplates::BuildCoinsBar(GameObject& parent) { CoinsBar(parent); }

void HudTemplates::BuildShieldsBar(GameObject& parent) { ShieldsBarNode(parent); }

void HudTemplates::BuildEnergyBar(GameObject& root) {
    root.SetName("EnergyBar");
    root.SetTag(Tags::EnergyBar);
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    GameObject& viewObject = Node(root, "View");
    auto* view = viewObject.AddComponent<Bandit::EnergyBarView>();
    view->text = Label(viewObject, "Count");
    GameObject& fill = Node(viewObject, "Fill");
    auto* image = fill.AddComponent<Engine::Image>();
    // The image is of the Filled type so that its visible part can follow a fraction without the
    // node being resized.
    image->SetType(Engine::Image::Type::Filled);
    view->bar = image;
    GameObject& timer = Node(viewObject, "Timer", 0, -30);
    timer.AddComponent<Engine::RichTextLabel>();
    auto* timerText = timer.AddComponent<Framework::TextFormatEntity>();
    // The placeholder names are a contract with the code that fills this line; renaming one here
    // means renaming it there too.
    timerText->SetFormat("{text} {time}");
    view->timer = timerText;
    // The caption has the same position as "Timer", so the two texts overlap if both are visible.
    GameObject& caption = Node(viewObject, "Caption", 0, -30);
    caption.AddComponent<Engine::RichTextLabel>();
    view->textInfo = caption.AddComponent<Framework::TextFormatEntity>();
    root.AddComponent<BanditEnergyBar>()->view = view;
}

void HudTemplates::BuildChallengeHeader(GameObject& root) {
    root.SetName("ChallengeHeader");
    root.SetTag(Tags::ChallengeHeader);
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    auto* header = root.AddComponent<ChallengeHeader>();
    // The animated background is seen while a reward waits to be claimed (or the challenge ended
    // without its pass); a reached checkpoint flashes over it for a moment.
    auto* back = root.AddComponent<Engine::Animator>();
    // The two parameters drive separate layers: the bool "Active" keeps "Back" shown for as long
    // as it is set, while the trigger "Checkpoint" plays "Flash" once. A checkpoint can therefore
    // flash whether or not the background is showing.
    auto backController = HudAnimators::Parameters("ChallengeHeader", {"Checkpoint"}, {"Active"});
    Framework::Animation::AddShowLayer(*backController, "Active", "Back");
    using Framework::Animation::ShowGroupOnEnter;
    auto& flash = backController->AddLayer("Checkpoint");
    flash.AddState("Idle").AddBehaviour<ShowGroupOnEnter>("Flash", false);
    flash.AddState("Checkpoint", Engine::AnimationClip::Create("ChallengeHeaderCheckpoint", CHALLENGE_CHECKPOINT_SECONDS, false))
        .AddBehaviour<ShowGroupOnEnter>("Flash", true);
    // front() is "Idle" and back() is "Checkpoint" because exactly these two states were added, in
    // this order. Another state appended before these lines would change what back() refers to.
    flash.states.front().AddTransition("Checkpoint").When(Engine::AnimatorConditionMode::If, "Checkpoint");
    // The way back has no condition and relies on exit time, so the length of the clip,
    // CHALLENGE_CHECKPOINT_SECONDS (1 second), sets how long the flash lasts.
    flash.states.back().AddTransition("Idle").hasExitTime = true;
    back->SetRuntimeAnimatorController(backController);
    header->backAnim = back;
    // The names must match the group names given to the layers above, or the states would have no
    // group to show. Both images ignore raycasts so that they do not take clicks from the rewards
    // button, and both groups start hidden.
    for (const char* part : {"Back", "Flash"}) {
        GameObject& layer = Node(root, part);
        layer.AddComponent<Engine::Image>()->SetRaycastTarget(false);
        ShowGroupOnEnter::Apply(*layer.AddComponent<Engine::CanvasGroup>(), false);
    }
    header->newCheckpointTemplate = CHALLENGE_CHECKPOINT;
    GameObject& tokens = Node(root, "Tokens", -120, 0);
    auto* counter = tokens.AddComponent<CoinsCounter>();
    counter->text = tokens.AddComponent<Engine::RichTextLabel>();
    header->tokensCounter = counter;
    GameObject& barObject = Node(root, "Bar", 40, 0);
    auto* bar = barObject.AddComponent<RewardsChallengeBar>();
    GameObject& fill = Node(barObject, "Fill");
    fill.AddComponent<Engine::Image>();
    // The RectTransform is fetched, not added, so the node must already carry one here. Its width
    // delta starts at 0.
    auto* fillRect = fill.GetComponent<Engine::RectTransform>();
    fillRect->SetSizeDelta({0, 20});
    bar->barRectTransform = fillRect;
    bar->baseWidth = 200;
    header->rewardsBar = bar;
    Core::TemplateParts::BoundButton(root, "ButtonRewards", "Rewards", &ChallengeHeader::OnClick);
}

}  // namespace Varko::Hud
