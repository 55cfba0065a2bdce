#pragma once

#include <functional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Routine;
}

namespace Varko::Hud {

class MainMenuController;

/// The actions of the menu's sixteen buttons. Every one first raises `menuItemClick` (the HUD
/// closes the menu on it); the pop-up buttons open their window `timeout` seconds later, as
/// routines of this component, so a menu deactivated meanwhile opens nothing.
class MainMenuFunctions final : public Framework::GameBehaviour {
public:
    MainMenuFunctions() = default;
    MainMenuFunctions(const MainMenuFunctions& other) : GameBehaviour(other), timeout(other.timeout), menu(other.menu) {}
    ENGINE_CLONEABLE(MainMenuFunctions)

    void ButtonBandit();
    void ButtonMap();
    void ButtonVarkoWheel();
    void ButtonJackpot();
    void ButtonShop();
    void ButtonTournament();
    void ButtonShuffle();
    void ButtonCup();
    void ButtonVip();
    void ButtonFriends();
    void ButtonLeaderboard();
    void ButtonAchievements();
    void ButtonProfile();
    void ButtonSettings();
    void ButtonJournal();
    void ButtonNews();
    void MenuItemClickEvent() { menuItemClick.Invoke(); }

    void OnCloned(const Engine::CloneMap& map) override { menu = map.Map(menu); }

    float timeout = 0.3F;
    Engine::Event<> menuItemClick;
    /// The menu a button closes (connected to `menuItemClick` when the component wakes).
    Engine::Ref<MainMenuController> menu;

protected:
    void Awake() override;

private:
    void After(std::function<void()> action);
    Engine::Routine Delayed(std::function<void()> action);
};

}  // namespace Varko::Hud
