#include "hud/menu/MenuTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "core/views/focus/InputElement.h"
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
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Hud {

using Core::TemplateParts;
using Engine::GameObject;

namespace {

/// The HUD's header, below the HUD.
const std::vector<std::string>& HeaderParts() {
    static const std::vector<std::string> parts = {"CoinsBar", "DiamondsBar", "ShieldsBar", "LevelPanel", "ButtonMenu", "ButtonLevelInfo"};
    return parts;
}

/// The HUD's animator; `jackpotBar`: for a HUD that carries the jackpot bar and its switch.
std::shared_ptr<Engine::AnimatorController> BuildHudController(bool jackpotBar) {
    auto built = std::make_shared<Engine::AnimatorController>("Hud");
    built->AddParameter("HeaderShowed", Engine::AnimatorControllerParameterType::Bool);
    built->parameters.back().defaultBool = true;  // the header shows until a screen hides it
    auto& layer = built->AddLayer("Base Layer");
    // The menu panel and its entries are seen, and take presses, only while the menu opens
    // or is open; "Hide" is where the animator starts, so a HUD coming back has it closed.
    layer.AddState("Hide", Engine::AnimationClip::Create("HudHide", MenuTemplates::SHOW_SECONDS, false, {}))
        .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(MenuTemplates::PANEL, false);
    layer.AddState("Show", Engine::AnimationClip::Create("HudShow", MenuTemplates::SHOW_SECONDS, false, {}))
        .AddBehaviour<Framework::Animation::ShowGroupOnEnter>(MenuTemplates::PANEL, true);
    // The header (the bars, the level panel and the menu button) is seen, and takes presses,
    // only while it shows: the build screen hides it while its panel is lowered.
    Framework::Animation::AddShowLayer(*built, "HeaderShowed", HeaderParts());
    built->layers.back().defaultState = 1;  // "Shown", as the flag starts
    if (jackpotBar) {
        // The jackpot switch's: the HUD's jackpot bar is seen, and takes taps, only while the
        // jackpot may be shown (not in the tutorial, nor while its hint holds it back).
        built->AddParameter("JackpotIsActive", Engine::AnimatorControllerParameterType::Bool);
        Framework::Animation::AddShowLayer(*built, "JackpotIsActive", MenuTemplates::JACKPOT_BAR);
    }
    return built;
}

std::shared_ptr<Engine::AnimatorController> HudController(bool jackpotBar) {
    static const auto plain = BuildHudController(false);
    static const auto withJackpot = BuildHudController(true);
    return jackpotBar ? withJackpot : plain;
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
    animator->SetRuntimeAnimatorController(HudController(false));
    auto* controller = hud.AddComponent<MainMenuController>();
    controller->hudAnimator = animator;
    hud.AddComponent<BonusHud>();

    GameObject& button = TemplateParts::BoundButton(hud, "ButtonMenu", "Menu", &MainMenuController::OnMenuButtonClick);
    auto* badge = button.AddComponent<MainMenuEventCounter>();
    GameObject& badgeObject = TemplateParts::Child(button, "Badge");
    badge->counter = &badgeObject;
    badge->counterText = &Core::PopUpTemplates::Label(badgeObject, "Count", "");

    GameObject& panel = TemplateParts::Child(hud, PANEL);
    Framework::Animation::ShowGroupOnEnter::Apply(*panel.AddComponent<Engine::CanvasGroup>(), false);
    // The device's back key closes the open menu; the controller enables the element only while
    // the menu opens or is open.
    auto* input = panel.AddComponent<Focus::InputElement>();
    input->SetEnabled(false);
    input->BindKey(Engine::KeyCode::Escape, Core::ClickBinding::OnOwner<MainMenuController>(
                                                [](MainMenuController& menu) { menu.OnBackButtonClick(); }));
    controller->inputElement = input;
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
    for (const std::string& path : HeaderParts()) {
        GameObject* part = hud.Find(path);
        if (part != nullptr && part->GetComponent<Engine::CanvasGroup>() == nullptr) part->AddComponent<Engine::CanvasGroup>();
    }
}

void MenuTemplates::AddJackpotSwitch(GameObject& hud) {
    if (auto* animator = hud.GetComponent<Engine::Animator>()) animator->SetRuntimeAnimatorController(HudController(true));
    hud.AddComponent<JackpotSwitchAvailability>();
}

}  // namespace Varko::Hud
