#include "hud/menu/MenuTemplates.h"

#include <memory>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "hud/menu/BonusHud.h"
#include "hud/menu/JackpotMenuAvalibility.h"
#include "hud/menu/JackpotSwitchAvailability.h"
#include "hud/menu/LeaderboardMenuAvailability.h"
#include "hud/menu/MainMenuController.h"
#include "hud/menu/MainMenuEventCounter.h"
#include "hud/menu/MainMenuFunctions.h"
#include "hud/menu/ShowPlayerLevelInfo.h"
#include "hud/menu/ShuffleMenuAvailability.h"
#include "hud/menu/VarkoWheelMenuAvailability.h"
#include "hud/menu/VipMenuAvailibility.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Hud {

using Core::TemplateParts;
using Engine::GameObject;

namespace {

constexpr const char* kMenuPanel = "MainMenu";

std::shared_ptr<Engine::AnimatorController> HudController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("Hud");
        built->AddParameter("HeaderShowed", Engine::AnimatorControllerParameterType::Bool);
        // The jackpot switch's: the HUD's jackpot art while the jackpot may be shown.
        built->AddParameter("JackpotIsActive", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        // The menu panel is seen and takes presses only while the menu shows.
        layer.AddState("Hide", Engine::AnimationClip::Create("HudHide", MenuTemplates::SHOW_SECONDS, false, {}))
            .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kMenuPanel, false);
        layer.AddState("Show", Engine::AnimationClip::Create("HudShow", MenuTemplates::SHOW_SECONDS, false, {}))
            .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kMenuPanel, true);
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

struct Entry {
    const char* name;
    void (MainMenuFunctions::*action)();
};

constexpr Entry kEntries[] = {
    {"ButtonBandit", &MainMenuFunctions::ButtonBandit},          {"ButtonMap", &MainMenuFunctions::ButtonMap},
    {"ButtonVarkoWheel", &MainMenuFunctions::ButtonVarkoWheel},  {"ButtonJackpot", &MainMenuFunctions::ButtonJackpot},
    {"ButtonShop", &MainMenuFunctions::ButtonShop},              {"ButtonTournament", &MainMenuFunctions::ButtonTournament},
    {"ButtonShuffle", &MainMenuFunctions::ButtonShuffle},        {"ButtonCup", &MainMenuFunctions::ButtonCup},
    {"ButtonVip", &MainMenuFunctions::ButtonVip},                {"ButtonFriends", &MainMenuFunctions::ButtonFriends},
    {"ButtonLeaderboard", &MainMenuFunctions::ButtonLeaderboard}, {"ButtonAchievements", &MainMenuFunctions::ButtonAchievements},
    {"ButtonProfile", &MainMenuFunctions::ButtonProfile},        {"ButtonSettings", &MainMenuFunctions::ButtonSettings},
    {"ButtonJournal", &MainMenuFunctions::ButtonJournal},        {"ButtonNews", &MainMenuFunctions::ButtonNews},
};

}  // namespace

void MenuTemplates::AddTo(GameObject& hud) {
    auto* animator = hud.GetComponent<Engine::Animator>();
    if (animator == nullptr) animator = hud.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(HudController());
    auto* controller = hud.AddComponent<MainMenuController>();
    controller->hudAnimator = animator;
    hud.AddComponent<BonusHud>();
    hud.AddComponent<JackpotSwitchAvailability>();

    GameObject& button = TemplateParts::BoundButton(hud, "ButtonMenu", "Menu", &MainMenuController::OnMenuButtonClick);
    auto* badge = button.AddComponent<MainMenuEventCounter>();
    GameObject& badgeObject = TemplateParts::Child(button, "Badge");
    badge->counter = &badgeObject;
    badge->counterText = &Core::PopUpTemplates::Label(badgeObject, "Count", "");

    GameObject& panel = TemplateParts::Child(hud, kMenuPanel);
    Framework::Animation::ShowGroupOnEnter::Apply(*panel.AddComponent<Engine::CanvasGroup>(), false);
    // The key-input element is the scene's: a focus element is not copied with a template.
    auto* functions = panel.AddComponent<MainMenuFunctions>();
    functions->menu = controller;
    for (const Entry& entry : kEntries) {
        GameObject& item = TemplateParts::BoundButton(panel, entry.name, entry.name + 6, entry.action);
        if (entry.action == &MainMenuFunctions::ButtonJackpot) panel.AddComponent<JackpotMenuAvalibility>()->jackpotButton = &item;
        if (entry.action == &MainMenuFunctions::ButtonVarkoWheel) {
            panel.AddComponent<VarkoWheelMenuAvailability>()->varkoWheelButton = &item;
        }
        if (entry.action == &MainMenuFunctions::ButtonVip) panel.AddComponent<VipMenuAvailibility>()->vipButton = &item;
        if (entry.action == &MainMenuFunctions::ButtonShuffle) panel.AddComponent<ShuffleMenuAvailability>()->shuffleButton = &item;
        if (entry.action == &MainMenuFunctions::ButtonLeaderboard) {
            panel.AddComponent<LeaderboardMenuAvailability>()->leaderboardButton = &item;
        }
    }
    TemplateParts::BoundButton(panel, "ButtonBack", "Back", &MainMenuController::OnBackButtonClick);
    TemplateParts::BoundButton(hud, "ButtonLevelInfo", "Level", &ShowPlayerLevelInfo::ShowPopup);
    hud.AddComponent<ShowPlayerLevelInfo>();
}

}  // namespace Varko::Hud
