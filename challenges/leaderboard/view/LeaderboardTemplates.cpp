/*
 * Builds the object tree of the leaderboard screen and wires its parts together. `BuildScreen`
 * adds the screen component first, because the tab and the mode toggles point back at it, and then
 * hands it the loader, the tab template, the log-in object and the list. Tabs and modes share one
 * toggle builder, so both get the same animator and press handling. One set of styles serves the
 * screen, the tab and the rows.
 */
#include "challenges/leaderboard/view/LeaderboardTemplates.h"

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "challenges/leaderboard/view/AnimatedToggle.h"
#include "challenges/leaderboard/view/LeaderboardModeToggle.h"
#include "challenges/leaderboard/view/LeaderboardPlayerWidget.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "challenges/leaderboard/view/LeaderboardToggle.h"
#include "challenges/leaderboard/view/LeaderboardTypes.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/navigation/NavigationButtonTemplates.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Leaderboard {

namespace {

using Core::TemplateParts;
using Type = BrisenKovald::Enums::LeaderboardType;

/// A toggle of `group` whose animator has the bool "On": the toggle's "Selected" mark shows while
/// it is on, so the chosen board and mode stand out from the others.
Engine::Toggle& AnimatedToggleObject(Engine::GameObject& object, Engine::ToggleGroup& group, bool on) {
    // Made on the first call and shared by tabs and modes alike, since they need the same single
    // bool and show layer.
    static const auto controller = [] {
        auto built = Engine::AnimatorController::Create("LeaderboardToggle");
        built->AddParameter(AnimatedToggle::ON_BOOL, Engine::AnimatorControllerParameterType::Bool);
        Framework::Animation::AddShowLayer(*built, AnimatedToggle::ON_BOOL, "Selected");
        return built;
    }();
    // The animator and the toggle must be on the object before the caller adds its
    // `AnimatedToggle` subclass: `Awake` there looks both up and adds no listener when it finds no
    // toggle.
    object.AddComponent<Engine::Image>();
    Framework::Animation::ShowGroupOnEnter::Apply(*TemplateParts::Child(object, "Selected").AddComponent<Engine::CanvasGroup>(), false);
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* toggle = object.AddComponent<Engine::Toggle>();
    // Nobody is notified here; `AnimatedToggle::Awake` reads this state later and passes it on
    // through `SetOn`.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(&group);
    // A tap is the toggle's own press (the group keeps one of them on).
    object.AddComponent<Engine::Button>();
    // The handler captures nothing and finds the toggle on the object it is given, so a copied tab
    // presses its own toggle and not the template's.
    object.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* pressed = self.GetComponent<Engine::Toggle>()) pressed->Click();
    });
    return *toggle;
}

void Mode(Engine::GameObject& modes, Engine::ToggleGroup& group, LeaderboardScreen& screen, const char* name, bool friends) {
    Engine::GameObject& object = TemplateParts::Child(modes, name);
    // The global mode (`friends` false) starts on, which agrees with the screen's default
    // `topFriends` of false. Its first report therefore changes nothing and sends no request.
    AnimatedToggleObject(object, group, !friends);
    TemplateParts::Format(object, "Caption", friends ? "Friends" : "World");
    auto* mode = object.AddComponent<LeaderboardModeToggle>();
    mode->screen = &screen;
    mode->topFriends = friends;
}

void Row(Engine::GameObject& row, const std::shared_ptr<const LeaderboardTypes>& types) {
    auto* widget = row.AddComponent<LeaderboardPlayerWidget>();
    widget->userWidget = TemplateParts::Child(row, "User").AddComponent<Framework::Users::UserWidget>();
    widget->rankIcon = TemplateParts::Child(row, "RankIcon").AddComponent<Engine::Image>();
    // The names in braces must match the item names that `LeaderboardPlayerWidget::Set` passes,
    // "rank" here and "score" below, or the numbers have no place to go.
    widget->labelRank = &TemplateParts::Format(row, "Rank", "{rank}");
    widget->scoreIcon = TemplateParts::Child(row, "ScoreIcon").AddComponent<Engine::Image>();
    widget->labelScore = &TemplateParts::Format(row, "Score", "{score}");
    widget->types = types;
    // The order matters, since the widget uses the zero-based rank as the index: rank 0 takes the
    // first name, rank 2 the last.
    for (const char* place : {"leaderboard_rank_1", "leaderboard_rank_2", "leaderboard_rank_3"}) {
        widget->rankSprites.push_back(Engine::Sprite::Create(place, 48, 48));
    }
}

}  // namespace

std::shared_ptr<const LeaderboardTypes> LeaderboardTemplates::Types() {
    // Nothing changes the styles once they are built, so the pointers that `GetStyle` returns into
    // them stay valid.
    static const std::shared_ptr<const LeaderboardTypes> types = [] {
        auto built = std::make_shared<LeaderboardTypes>();
        // Each entry holds the type, the tab's title id, the description id and the score icon. A
        // board of a type not listed here gets no tab, no description and no score icon.
        built->styles = {
            {Type::Stars, "ui.leaderboard.stars", "ui.leaderboard.stars_description", Engine::Sprite::Create("leaderboard_star", 32, 32)},
            {Type::Shuffle, "ui.leaderboard.shuffle", "ui.leaderboard.shuffle_description",
             Engine::Sprite::Create("leaderboard_chip", 32, 32)},
            {Type::Challenge, "ui.leaderboard.challenge", "ui.leaderboard.challenge_description",
             Engine::Sprite::Create("leaderboard_token", 32, 32)},
        };
        return built;
    }();
    return types;
}

void LeaderboardTemplates::BuildScreen(Engine::GameObject& root) {
    root.SetName("LeaderboardScreen");
    root.AddComponent<Engine::RectTransform>();
    auto* screen = root.AddComponent<LeaderboardScreen>();
    screen->types = Types();
    screen->description = &TemplateParts::Format(root, "Description", "{text}");
    screen->loader = &TemplateParts::Child(root, "Loader");

    // The board tabs: a pool of copies of a hidden tab, one switched on at a time.
    Engine::GameObject& toggles = TemplateParts::Child(root, "Toggles");
    Engine::GameObject& container = TemplateParts::Child(toggles, "Tabs");
    auto* tabs = container.AddComponent<Engine::ToggleGroup>();
    Engine::GameObject& tabObject = TemplateParts::Child(container, "Tab");
    // The template starts off, and `Init` switches on the first tab made from it. Having no board,
    // the template itself never calls `SetLeaderboard`.
    AnimatedToggleObject(tabObject, *tabs, false);
    auto* tab = tabObject.AddComponent<LeaderboardToggle>();
    tab->types = screen->types;
    tab->title = &TemplateParts::Format(tabObject, "Title", "{text}");
    tab->screen = screen;
    screen->toggleTemplate = tab;
    screen->toggleContainer = &container;
    screen->toggles = &toggles;

    Engine::GameObject& modes = TemplateParts::Child(root, "Modes");
    // A group apart from the tabs' one, so choosing a mode leaves the chosen board's tab on.
    auto* modeGroup = modes.AddComponent<Engine::ToggleGroup>();
    Mode(modes, *modeGroup, *screen, "Global", false);
    Mode(modes, *modeGroup, *screen, "Friends", true);

    Engine::GameObject& login = TemplateParts::Child(root, "LoginToFacebook");
    TemplateParts::BoundButton(login, "ButtonLogin", "Log in with Facebook", &LeaderboardScreen::OnLoginButton);
    // Stays hidden until the first accepted answer, when `OnLeaderboardUpdated` decides whether to
    // offer it.
    login.SetActive(false);
    screen->loginToFacebook = &login;

    auto& list = Framework::ScrollListTemplate::Vertical(root, "List", {700, 900}, {700, 110}, 8);
    Row(Framework::ScrollListTemplate::Row(list), screen->types);
    screen->scroll = &list;
    Navigation::NavigationButtonTemplates::AddBackButton(root);
}

}  // namespace Varko::Leaderboard
