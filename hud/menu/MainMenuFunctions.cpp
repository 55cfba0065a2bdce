/*
 * Turns presses on the menu's entries into actions. Each handler first raises menuItemClick, which
 * Awake connects to the controller so that the menu starts closing. Navigation, the prize wheel
 * and the coming-soon pop-up then follow at once, jackpot and VIP go through the action queue, and
 * the remaining windows wait in a delayed routine. Services are looked up when they are needed,
 * and a missing one means the press only closes the menu.
 */
#include "hud/menu/MainMenuFunctions.h"

#include "assets/utils/ComingSoonType.h"
#include "core/actions/ActionQueue.h"
#include "core/features/ILeaderboards.h"
#include "core/features/IMenuFeatures.h"
#include "core/features/IShopWindows.h"
#include "core/features/IVarkoBoxController.h"
#include "engine/routines/Routine.h"
#include "hud/menu/MainMenuController.h"
#include "hud/menu/MenuViewContext.h"
#include "hud/navigation/NavigationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/news/view/NewsPopUps.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/profiles/ProfileManager.h"

namespace Varko::Hud {

namespace {

// Looked up on each call, so no pointer is kept to a manager that may come and go with the
// context.
Navigation::NavigationManager* Navigation() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->NavigationOrNull() : nullptr;
}

Core::PopUpFactory* Factory() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->MenuPopUpFactoryOrNull() : nullptr;
}

// The condition holds the action back while pop-ups are active. The closing menu counts as one
// until it is Hidden, so no fixed delay is needed here. Without a queue the action is dropped.
void Queue(std::int32_t priority, std::function<void()> action) {
    IMenuViewContext* context = MenuContextOrNull();
    if (Core::ActionQueue* queue = context != nullptr ? context->MenuActionQueueOrNull() : nullptr) {
        queue->Enqueue(priority, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, std::move(action));
    }
}

}  // namespace

// The event is a member, so the captured this cannot outlive the component through it. The copy
// constructor does not copy the event, so a clone makes its own connection when it wakes.
void MainMenuFunctions::Awake() {
    menuItemClick.Subscribe([this] {
        if (MainMenuController* controller = menu.Get()) controller->OnBackButtonClick();
    });
}

void MainMenuFunctions::After(std::function<void()> action) { StartRoutine(Delayed(std::move(action))); }

// The action is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once After returns. The default timeout of 0.3 seconds equals the length of the "Hide"
// clip.
Engine::Routine MainMenuFunctions::Delayed(std::function<void()> action) {
    co_await Engine::WaitForSeconds(timeout);
    action();
}

void MainMenuFunctions::ButtonBandit() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateToBandit();
}

void MainMenuFunctions::ButtonMap() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateHome();
}

void MainMenuFunctions::ButtonVarkoWheel() {
    menuItemClick.Invoke();
    IMenuViewContext* context = MenuContextOrNull();
    if (Features::IPrizeWheel* wheel = context != nullptr ? context->PrizeWheelOrNull() : nullptr) wheel->ShowVarkoWheel();
}

void MainMenuFunctions::ButtonJackpot() {
    menuItemClick.Invoke();
    // The lambda captures nothing and finds the context again when it runs, which may be well
    // after the click.
    Queue(0, [] {
        IMenuViewContext* context = MenuContextOrNull();
        if (Features::IMenuWindows* windows = context != nullptr ? context->MenuWindowsOrNull() : nullptr) windows->ShowJackpotInfo();
    });
}

void MainMenuFunctions::ButtonShop() {
    menuItemClick.Invoke();
    After([] {
        IMenuViewContext* context = MenuContextOrNull();
        Features::IShopWindows* shop = context != nullptr ? context->MenuShopWindowsOrNull() : nullptr;
        // Passing this check also proves that context is not null, which the next line relies on.
        if (shop == nullptr) return;
        Features::IVarkoBoxController* boxes = context->MenuVarkoBoxOrNull();
        // Counted when the shop opens, not at the click. One available box opens the VarkoBox
        // page; none, or no box controller, opens the page used last.
        const bool boxesAvailable = boxes != nullptr && boxes->AvailableBoxCount() > 0;
        shop->ShowShopOrSelectPage(boxesAvailable ? Features::ShopPageType::VarkoBox : Features::ShopPageType::LastOpen);
    });
}

void MainMenuFunctions::ButtonTournament() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateToTournament();
}

void MainMenuFunctions::ButtonShuffle() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateToShuffle();
}

void MainMenuFunctions::ButtonCup() {
    menuItemClick.Invoke();
    // Shown without delay, while the menu is still closing.
    if (Core::PopUpFactory* factory = Factory()) factory->ShowComingSoonPopup(Util::ComingSoonType::Cup, nullptr);
}

void MainMenuFunctions::ButtonVip() {
    menuItemClick.Invoke();
    Queue(200, [] {
        IMenuViewContext* context = MenuContextOrNull();
        if (Features::IMenuWindows* windows = context != nullptr ? context->MenuWindowsOrNull() : nullptr) windows->ShowVipOffer();
    });
}

// Despite its name, this leads to the pyramid screen.
void MainMenuFunctions::ButtonFriends() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateToPyramid();
}

void MainMenuFunctions::ButtonLeaderboard() {
    menuItemClick.Invoke();
    IMenuViewContext* context = MenuContextOrNull();
    Features::ILeaderboards* leaderboards = context != nullptr ? context->MenuLeaderboardsOrNull() : nullptr;
    // The menu is already closing by now; without leaderboards there is nothing to pass on, so no
    // navigation follows.
    if (leaderboards == nullptr) return;
    if (auto* navigation = Navigation()) navigation->NavigateToLeaderboard(leaderboards->RegularLeaderboards());
}

void MainMenuFunctions::ButtonAchievements() {
    menuItemClick.Invoke();
    if (auto* navigation = Navigation()) navigation->NavigateToAchievements();
}

void MainMenuFunctions::ButtonProfile() {
    menuItemClick.Invoke();
    After([] {
        IMenuViewContext* context = MenuContextOrNull();
        Core::PopUpFactory* factory = Factory();
        Profiles::ProfileManager* profiles = context != nullptr ? context->MenuProfileManagerOrNull() : nullptr;
        // A non-null profile manager implies a non-null context, so the context can be used below.
        // The player is not checked and may reach the form as null.
        if (factory == nullptr || profiles == nullptr) return;
        Profiles::View::ProfileForm::Show(*factory, context->MenuPlayerOrNull(), profiles->ActiveProfile());
    });
}

void MainMenuFunctions::ButtonSettings() {
    menuItemClick.Invoke();
    After([] {
        if (Core::PopUpFactory* factory = Factory()) factory->ShowSettingsPopup();
    });
}

void MainMenuFunctions::ButtonJournal() {
    menuItemClick.Invoke();
    After([] {
        IMenuViewContext* context = MenuContextOrNull();
        // The journal has its own pop-up object in the context instead of going through the
        // factory.
        if (Journal::View::JournalPopUps* journal = context != nullptr ? context->JournalPopUpsOrNull() : nullptr) {
            journal->ShowJournalPopup();
        }
    });
}

void MainMenuFunctions::ButtonNews() {
    menuItemClick.Invoke();
    After([] {
        if (Core::PopUpFactory* factory = Factory()) News::NewsPopUps::ShowNewsListPopup(*factory);
    });
}

}  // namespace Varko::Hud
