/*
 * Builds the mini-tournament's screens, HUD icon and token effect as object trees in code.
 * RegisterAll ties each registered name in the StyleTemplates table to one builder by its position
 * there. A builder adds the view component, creates the child objects and stores pointers to them
 * in the view's fields, with shared helpers for windows, buttons, animators, reward packs and
 * lists. Animator controllers kept in function statics are made on first use and shared by every
 * later build.
 */
#include "challenges/minitournament/MiniTournamentTemplates.h"

#include <functional>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/minitournament/MiniTournamentTokenFX.h"

#include "challenges/minitournament/views/MiniTournamentDefaultPrizeWindow.h"
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "challenges/minitournament/views/MiniTournamentIconContainer.h"
#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"
#include "challenges/minitournament/views/MiniTournamentPlayerWidget.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardWidget.h"
#include "challenges/minitournament/views/MiniTournamentRulesPopup.h"
#include "challenges/minitournament/views/MiniTournamentScreen.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/items/RewardViewTemplate.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/users/UserWidget.h"

namespace Varko::MiniTournament {

namespace {

// Prepares the root, then adds the view and dresses it with the title. Callers fetch the view
// afterwards with GetComponent<T> and use it unchecked, so this has to be the first step of a
// screen's builder.
template <typename T>
void Window(Engine::GameObject& root, const char* title) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<T>(), title);
}

/// The button that hides the window and lets it go (once, however often it is tapped).
void CloseButton(Engine::GameObject& root, const char* caption) {
    Core::TemplateParts::Button(root, "ButtonClose", caption, [](Engine::GameObject& self) {
        // The handler captures nothing and looks for the window among the parents of the tapped
        // button. A button copied along with its window therefore closes that copy, not the object
        // it was first built on.
        auto* window = self.GetComponentInParent<Core::WindowBaseView>();
        if (window != nullptr && !window->Hiding()) window->HideAndDestroy();
    });
}

/// The tokens appear, fly (the last one sets "complete"), and the effect goes once the last has
/// had time to land.
void TokenFx(Engine::GameObject& root) {
    auto* effect = root.AddComponent<MiniTournamentTokenFX>();
    auto controller = std::make_shared<Engine::AnimatorController>("MiniTournamentTokenFX");
    // Both parameter names are read from the component, because Fly sets them through the same
    // fields. A literal here could drift away from the name that Fly uses.
    controller->AddParameter(effect->miniTournamentTokenFX, Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(effect->animatorCompleteParameter, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    // The event at the end of this clip starts the flights, so no token leaves during the first
    // 0.3 seconds. Its name must be one that MiniTournamentTokenFX registers.
    auto& appear = layer.AddState("Appear", Engine::AnimationClip::Create("MiniTournamentTokenFXAppear", 0.3F, false,
                                                                          {Engine::AnimationEvent{0.3F, "ItemAppeared", 0, 0, {}}}));
    appear.AddTransition("Complete").When(Engine::AnimatorConditionMode::If, effect->animatorCompleteParameter);
    // The flag for this state is set when the last token takes off, so the clip has to outlast
    // that flight. A last flight of 1 second, for example, puts DestroySelf at 1.2 seconds, which
    // also leaves room for the token's 0.1 second shrink after landing.
    const float landed = effect->flyDurationLastPiece + 0.2F;
    layer.AddState("Complete", Engine::AnimationClip::Create("MiniTournamentTokenFXComplete", landed, false,
                                                             {Engine::AnimationEvent{landed, "DestroySelf", 0, 0, {}}}));
    Framework::Animation::AddFlagLayers(*controller);  // the token's burst plays in a layer of its own
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    effect->animator = animator;
    // Ordinary tokens are clones of this object, while the last token is FlyObject itself. Both
    // start hidden, since Fly activates whatever it sends off.
    Engine::GameObject* token = Engine::GameObject::Create("Token", &root);
    token->AddComponent<Engine::Image>();
    token->SetActive(false);
    effect->oneUnitTemplate = token;
    Engine::GameObject* last = Engine::GameObject::Create("FlyObject", &root);
    last->AddComponent<Engine::Image>();
    last->SetActive(false);
    effect->flyObject = last;
}

using Core::TemplateParts;
using Engine::GameObject;

/// The progress track's chests: four along the bar, as the longest track a style shows.
constexpr int kTrackChests = 4;
// Length of the burst's clip, and so the time the "+score" stays up. A second burst fired 1 second
// into the first keeps it visible until about 2.5 seconds after the first began.
constexpr float kScoreBurstSeconds = 1.5F;

/// States and parameters of the small animators of the icon and the track.
/// `shape` adds the layers that show and hide parts by the flags (before the remaining flags get
/// layers of their own).
std::shared_ptr<Engine::AnimatorController> Controller(const char* name, const char* boolParameter, const char* trigger,
                                                       const std::function<void(Engine::AnimatorController&)>& shape = {}) {
    auto built = std::make_shared<Engine::AnimatorController>(name);
    // A null name leaves that parameter out: the icon passes only a trigger, the chests and the
    // rules panel only a bool.
    if (boolParameter != nullptr) built->AddParameter(boolParameter, Engine::AnimatorControllerParameterType::Bool);
    if (trigger != nullptr) built->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = built->AddLayer("Base Layer");
    layer.AddState("Idle");
    layer.AddState("Bubble", Engine::AnimationClip::Create(std::string(name) + "Bubble", 0.3F, false, {}));
    if (shape) shape(*built);
    Framework::Animation::AddFlagLayers(*built);
    return built;
}

/// The tokens won burst out of the icon ("Fire"): their "+score" shows only while it plays.
std::shared_ptr<Engine::AnimatorController> ScoreBurst() {
    using Framework::Animation::ShowGroupOnEnter;
    auto built = std::make_shared<Engine::AnimatorController>("MiniTournamentScoreFx");
    built->AddParameter("Fire", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = built->AddLayer("Base Layer");
    // Both states first: adding a state may move the ones before it.
    layer.AddState("Idle");
    layer.AddState("Fire", Engine::AnimationClip::Create("MiniTournamentScoreFxFire", kScoreBurstSeconds, false, {}));
    // Index 0 is Idle and index 1 is Fire, in the order they were added above. Swapping the
    // AddState calls would show the score at rest and hide it during the burst.
    layer.states[0].AddBehaviour<ShowGroupOnEnter>("Score", false);
    layer.states[0].AddTransition("Fire").When(Engine::AnimatorConditionMode::If, "Fire");
    layer.states[1].AddBehaviour<ShowGroupOnEnter>("Score", true);
    // A burst fired again while one plays starts it over.
    layer.states[1].AddTransition("Fire").When(Engine::AnimatorConditionMode::If, "Fire");
    // This transition has no condition: exit time alone leads back to Idle when the clip has
    // played, and entering Idle hides the score again.
    layer.states[1].AddTransition("Idle").hasExitTime = true;
    return built;
}

// Gives the object an animator of its own that runs a shared controller. The track's chests use
// one controller this way, and each still opens separately.
Engine::Animator& Animate(GameObject& object, const std::shared_ptr<Engine::AnimatorController>& controller) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return *animator;
}

// Makes a child that holds a reward pack together with the sample view its items are modelled on.
// The sample is switched off once built, so that it does not appear as a reward itself.
Framework::Inventory::ItemOrBonusPackView& Pack(GameObject& parent, const char* name) {
    GameObject& object = TemplateParts::Child(parent, name);
    auto* pack = object.AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    GameObject& sample = TemplateParts::Child(object, "Sample");
    pack->itemSample = &Framework::Inventory::RewardViewTemplate::Build(sample);
    sample.SetActive(false);
    return *pack;
}

// The icon runs two animators, the bubble on the root and the score burst on the ScoreFx child, so
// that either can play without interrupting the other.
void Icon(GameObject& root) {
    root.SetTag(MiniTournamentIcon::TAG);
    auto* icon = root.AddComponent<MiniTournamentIcon>();
    static const auto bubble = Controller("MiniTournamentIcon", nullptr, "bubble");
    static const auto burst = ScoreBurst();
    icon->animator = &Animate(root, bubble);
    icon->place = &TemplateParts::Format(root, "Place", "{text}");
    // The event is bound to SetActive of the label's whole object, so invoking it with false
    // removes the place from view without touching its text.
    icon->showPlace.AddListener(icon->place->GetGameObject(), &GameObject::SetActive);
    GameObject& scoreFx = TemplateParts::Child(root, "ScoreFx");
    icon->scoreFxAnimator = &Animate(scoreFx, burst);
    icon->scoreFxText = &TemplateParts::Format(scoreFx, "Score", "+{score}");
    // The burst's states show and hide a group named "Score". The child's name above and this
    // CanvasGroup both have to stay for that to work.
    icon->scoreFxText->GetGameObject().AddComponent<Engine::CanvasGroup>();
    TemplateParts::BoundButton(root, "Button", "Mini-tournament", &MiniTournamentIcon::OnClick);
}

void Row(GameObject& row) {
    auto* widget = row.AddComponent<MiniTournamentPlayerWidget>();
    widget->userWidget = TemplateParts::Child(row, "User").AddComponent<Framework::Users::UserWidget>();
    widget->rankIcon = TemplateParts::Child(row, "RankBadge").AddComponent<Engine::Image>();
    widget->labelPlayerRank = &TemplateParts::Format(row, "Rank", "{rank}");
    widget->labelMyRank = &TemplateParts::Format(row, "MyRank", "{rank}");
    widget->labelTournamentPoints = &TemplateParts::Format(row, "Points", "{score}");
    widget->itemOrBonusPackView = &Pack(row, "Reward");
}

// Fills four lists of the widget in step: index i in chests, chestWidgetAnimators, tooltips and
// tooltipRewards stands for the same chest. Each pass of the loop must add to all four, or a
// tooltip would end up beside the wrong chest.
MiniTournamentProgressRewardWidget& Track(GameObject& parent) {
    GameObject& object = TemplateParts::Child(parent, "Track");
    auto* track = object.AddComponent<MiniTournamentProgressRewardWidget>();
    // A chest reached shows open, one still to come closed.
    static const auto chestController = Controller("MiniTournamentChest", "opened", nullptr, [](Engine::AnimatorController& built) {
        Framework::Animation::AddSwitchLayer(built, "opened", "Opened", "Closed");
    });
    for (int i = 0; i < kTrackChests; ++i) {
        const std::string n = std::to_string(i);
        GameObject& chest = TemplateParts::Child(object, ("Chest" + n).c_str());
        // These two names must equal the ones given to AddSwitchLayer above, which shows one look
        // and hides the other by the "opened" flag.
        for (const char* look : {"Opened", "Closed"}) TemplateParts::Child(chest, look).AddComponent<Engine::CanvasGroup>();
        track->chests.emplace_back(&chest);
        track->chestWidgetAnimators.emplace_back(&Animate(chest, chestController));
        GameObject& tooltip = TemplateParts::Child(object, ("Tooltip" + n).c_str());
        track->tooltips.emplace_back(&tooltip);
        track->tooltipRewards.emplace_back(&Pack(tooltip, "Rewards"));
    }
    track->updateRewardsCollected.AddListener(TemplateParts::Format(object, "Collected", "{text}"),
                                              &Framework::TextFormatEntity::SetFormatItem);
    // The bar fills from the track's start to the highest chest by the share of its tokens.
    auto* bar = TemplateParts::Child(object, "Bar").AddComponent<Engine::Image>();
    bar->SetType(Engine::Image::Type::Filled);
    bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // The bar starts empty and moves only through updateProgress; a share of 0.25 fills its first
    // quarter.
    bar->SetFillAmount(0);
    track->updateProgress.AddListener(*bar, [](Engine::Image& fill, float share) {
        // The log line after this reads the amount back from the image, so it reports what the
        // image holds and not merely the share passed in.
        fill.SetFillAmount(share);
        Engine::Log::InfoF("[MiniTournamentProgressRewardWidget] [Bar] filled to {0}", fill.FillAmount());
    });
    return *track;
}

/// The list of contestants on a screen, over its rows.
Framework::ScrollableWidgetListBehaviour& Standings(GameObject& root) {
    // The list comes with one row object, which Row then dresses with the contestant widget. The
    // returned list belongs to the tree under root; callers only keep its address in their scroll
    // field.
    auto& list = Framework::ScrollListTemplate::Vertical(root, "Standings", {700, 900}, {700, 110}, 8);
    Row(Framework::ScrollListTemplate::Row(list));
    return list;
}

// Common part of the default prize popup and the final reward screen. T needs an
// itemOrBonusPackView field and has to be a MiniTournamentPrizeWindow for the Collect binding to
// reach it. No CloseButton is added, so Collect is the one button these windows are built with.
template <typename T>
T& PrizeWindow(GameObject& root, const char* title) {
    Window<T>(root, title);
    auto* window = root.GetComponent<T>();
    window->itemOrBonusPackView = &Pack(root, "Rewards");
    TemplateParts::BoundButton(root, "ButtonCollect", "Collect", &MiniTournamentPrizeWindow::CollectAndClose);
    return *window;
}

// PrizeWindow has already supplied the reward pack and the button, so only the badge and the two
// labels about the place are added here.
void FinalRewardScreen(GameObject& root) {
    auto& window = PrizeWindow<MiniTournamentFinalRewardScreen>(root, "Your reward");
    window.rankIcon = TemplateParts::Child(root, "RankBadge").AddComponent<Engine::Image>();
    window.labelMyRank = &TemplateParts::Format(root, "Place", "Place {rank}");
    window.labelTop = &TemplateParts::Format(root, "Top", "The best {top} win a prize");
}

void IntroScreen(GameObject& root) {
    Window<MiniTournamentIntroScreen>(root, "Mini-tournament");
    auto* intro = root.GetComponent<MiniTournamentIntroScreen>();
    intro->minTokensToJoinLabel = &TemplateParts::Format(root, "MinTokens", "Win {text} tokens to join the standings");
    intro->updateScore.AddListener(TemplateParts::Format(root, "Score", "Your tokens: {text}"),
                                   [](Framework::TextFormatEntity& label, const std::string& score) {
                                       // The key "text" must match the {text} placeholder of the
                                       // label: a score of "120" makes it read "Your tokens: 120".
                                       label.SetFormatItem(Framework::TextFormatItem::FromRawText("text", score));
                                   });
    // The rules panel slides in and out on its own animator.
    // Seen, and taking presses, only while active.
    static const auto rulesController = Controller("MiniTournamentRules", "active", nullptr, [](Engine::AnimatorController& built) {
        Framework::Animation::AddShowLayer(built, "active");
    });
    // The popup component sits on the root, where both rules buttons are made, while its animator
    // sits on the Rules child. Showing or hiding the rules thus animates the panel and leaves the
    // rest of the intro alone.
    auto* rules = root.AddComponent<MiniTournamentRulesPopup>();
    GameObject& rulesPanel = TemplateParts::Child(root, "Rules");
    rulesPanel.AddComponent<Engine::CanvasGroup>();
    rules->animator = &Animate(rulesPanel, rulesController);
    TemplateParts::BoundButton(root, "ButtonRules", "Rules", &MiniTournamentRulesPopup::Show);
    TemplateParts::BoundButton(root, "ButtonCloseRules", "Close", &MiniTournamentRulesPopup::Hide);
    // Unlike ButtonCloseRules, which only puts the rules panel away, this button ends the whole
    // intro window.
    CloseButton(root, "Close");
}

/// The granted reward's chest: one skin per chest of the track, opening, idling and going away
/// (shorter than the window's hide, so it ends before the window goes).
std::shared_ptr<Engine::SkeletonData> ChestSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("MiniTournamentChest");
        // Skins count from 1 and the track's objects from 0, so Chest0 on the track corresponds to
        // "chest_1", which is also index 0 of the list. Using kTrackChests keeps the number of
        // skins equal to the number of chests.
        for (int i = 1; i <= kTrackChests; ++i) built->skins.push_back("chest_" + std::to_string(i));
        built->AddAnimation("open", 0.5F);
        built->AddAnimation("idle", 1.0F);
        built->AddAnimation("disappear", Core::PopUpTemplates::HIDE_SECONDS);
        return built;
    }();
    return data;
}

void ProgressRewardScreen(GameObject& root) {
    Window<MiniTournamentProgressRewardScreen>(root, "Chest");
    // The window's hide animation takes the chest away as it starts.
    static const auto windowController =
        Core::PopUpTemplates::WindowController("MiniTournamentProgressReward", {}, {Engine::AnimationEvent{0, "Disappear", 0, 0, {}}});
    // Replaces the controller of the animator already on the root, so it has to come after Window;
    // before it there would be no animator to fetch.
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(windowController);
    auto* screen = root.GetComponent<MiniTournamentProgressRewardScreen>();
    auto* skeleton = TemplateParts::Child(root, "Chest").AddComponent<Engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset(ChestSkeleton());
    screen->chestSkeleton = skeleton;
    // The skin list is taken from the skeleton itself, so it follows any change there. The three
    // animation names below are plain strings and must be kept equal to those added in
    // ChestSkeleton.
    screen->chestSkins = ChestSkeleton()->skins;
    screen->chestOpenAnimation = "open";
    screen->chestIdleAnimation = "idle";
    screen->chestDisappearAnimation = "disappear";
    screen->itemOrBonusPackView = &Pack(root, "Rewards");
    CloseButton(root, "OK");
}

// Standings is shared with the final results screen, so a change to a contestant's row shows in
// both; the track is built for this screen alone.
void MainScreen(GameObject& root) {
    Window<MiniTournamentScreen>(root, "Standings");
    auto* screen = root.GetComponent<MiniTournamentScreen>();
    screen->scroll = &Standings(root);
    screen->progressRewardWidget = &Track(root);
    CloseButton(root, "Close");
}

}  // namespace

// Order matters, because RegisterAll picks entries by index. A new entry belongs at the end, with
// its own Register call; inserted earlier, it would shift every later name onto the wrong builder.
// The views point at string literals, so they stay valid for the whole run.
const std::vector<std::pair<std::string_view, std::string_view>>& MiniTournamentTemplates::StyleTemplates() {
    static const std::vector<std::pair<std::string_view, std::string_view>> templates = {
        {"Templates/MiniTournamentTokenFX", "Varko/MiniTournament/TokenFX"},
        {"Templates/MiniTournamentIcon", "Varko/MiniTournament/Icon"},
        {"Templates/MiniTournamentIntroScreen", "Varko/MiniTournament/IntroScreen"},
        {"Templates/MiniTournamentScreen", "Varko/MiniTournament/Screen"},
        {"Templates/MiniTournamentDefaultPrizePopup", "Varko/MiniTournament/DefaultPrizePopup"},
        {"Templates/MiniTournamentProgressRewardScreen", "Varko/MiniTournament/ProgressRewardScreen"},
        {"Templates/MiniTournamentFinalResultsScreen", "Varko/MiniTournament/FinalResultsScreen"},
        {"Templates/MiniTournamentFinalRewardScreen", "Varko/MiniTournament/FinalRewardScreen"},
    };
    return templates;
}

// Adds to a live HUD object directly and is not registered as a template. The container component
// sits on the holder and gets the separate Icons child as the parent for icons.
void MiniTournamentTemplates::BuildIconContainer(GameObject& hud) {
    GameObject& holder = TemplateParts::Child(hud, "MiniTournament");
    holder.AddComponent<MiniTournamentIconContainer>()->iconsContainer = &TemplateParts::Child(holder, "Icons");
}

// The index is the only link between a name and its builder: t[3] is "Varko/MiniTournament/Screen"
// and so goes with MainScreen. Swapping two rows of the table would still compile but exchange
// their screens.
void MiniTournamentTemplates::RegisterAll() {
    const auto& t = StyleTemplates();
    Engine::Templates::Register(std::string(t[0].second), TokenFx);
    Engine::Templates::Register(std::string(t[1].second), Icon);
    Engine::Templates::Register(std::string(t[2].second), IntroScreen);
    Engine::Templates::Register(std::string(t[3].second), MainScreen);
    // The popup needs nothing beyond the shared prize parts, so the returned window is dropped on
    // purpose; FinalRewardScreen uses the same reference to add its labels.
    Engine::Templates::Register(std::string(t[4].second),
                                [](GameObject& root) { (void)PrizeWindow<MiniTournamentDefaultPrizeWindow>(root, "Thanks for playing"); });
    Engine::Templates::Register(std::string(t[5].second), ProgressRewardScreen);
    // Despite its caption, "Next" is an ordinary CloseButton: it hides and destroys this window
    // and opens nothing by itself.
    Engine::Templates::Register(std::string(t[6].second), [](GameObject& root) {
        Window<MiniTournamentFinalResultsScreen>(root, "Final standings");
        root.GetComponent<MiniTournamentFinalResultsScreen>()->scroll = &Standings(root);
        CloseButton(root, "Next");
    });
    Engine::Templates::Register(std::string(t[7].second), FinalRewardScreen);
}

}  // namespace Varko::MiniTournament
