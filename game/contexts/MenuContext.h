/*
 * Gives menu code live access to managers that are owned elsewhere. The constructor stores
 * references to the owning `unique_ptr` objects, not the raw pointers inside them, and a getter
 * reads its owner at the moment of the call. A manager created, replaced or destroyed after this
 * object was built is therefore seen by the next call without any re-registration. Nothing is
 * owned here, so the owners must outlive this object.
 */
#pragma once
// What the scene components behind `Hud::IMenuViewContext` reach of the game context.

#include <memory>

#include "hud/menu/MenuViewContext.h"

namespace Varko::Tutorial {
// Forward declarations are enough: the fields are references to `unique_ptr` and the inline
// getters just call `get()`, neither of which needs the complete class. This class does not
// destroy the managers either, so it needs no deleter for them.
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::Features {
class IMenuWindows;
class IPremiumMode;
class IPrizeWheel;
class IPyramidBonuses;
class IVarkoBoxController;
}  // namespace Varko::Features
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Journal::View {
class JournalPopUps;
}
namespace Varko::Journal {
class JournalList;
}
namespace Varko::Achievements {
class AchievementList;
}
namespace Varko::Leaderboard {
class LeaderboardController;
}
namespace Varko::Core {

class ActionQueue;
class PopUpFactory;

/// `Hud::IMenuViewContext` over the managers `GameContext` owns. It reaches `ActionQueue`, `HintManager`,
/// `PopUpFactory`, `ProfileManager`, `NavigationManager`, `ShuffleController`, `IVarkoBoxController`, `PlayerData`,
/// `ShopController`, `JournalPopUps`, `TutorialManager`, `JournalList`, `AchievementList`, `IPremiumMode`,
/// `LeaderboardController`, `IPyramidBonuses`, `IPrizeWheel`, `IMenuWindows`. Each getter answers null while its
/// manager does not exist. Made and registered once by the game context; main thread only.
class MenuContext final : public Hud::IMenuViewContext {
public:
    // The arguments must be the long-lived owners themselves. An empty owner is valid and may be
    // filled later, but a temporary is not: a literal `nullptr` would convert to a temporary
    // `unique_ptr` and leave the field dangling once the constructor call ends. In each
    // initializer the outer name is the field and the inner one is the parameter that shadows it.
    MenuContext(const std::unique_ptr<Core::ActionQueue>& actionQueue,
                const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
                const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                const std::unique_ptr<Profiles::ProfileManager>& profileManager,
                const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle,
                const std::unique_ptr<Features::IVarkoBoxController>& varkoBox,
                const std::unique_ptr<::Varko::Player::PlayerData>& player,
                const std::unique_ptr<Shop::ShopController>& shop,
                const std::unique_ptr<::Varko::Journal::View::JournalPopUps>& journalPopUps,
                const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                const std::unique_ptr<::Varko::Journal::JournalList>& journalList,
                const std::unique_ptr<Achievements::AchievementList>& achievementList,
                const std::unique_ptr<Features::IPremiumMode>& hudPremium,
                const std::unique_ptr<Leaderboard::LeaderboardController>& leaderboard,
                const std::unique_ptr<Features::IPyramidBonuses>& pyramidBonuses,
                const std::unique_ptr<Features::IPrizeWheel>& prizeWheel,
                const std::unique_ptr<Features::IMenuWindows>& menuWindows)
        : actionQueue(actionQueue),
          hintManager(hintManager),
          popUpFactory(popUpFactory),
          profileManager(profileManager),
          navigationManager(navigationManager),
          shuffle(shuffle),
          varkoBox(varkoBox),
          player(player),
          shop(shop),
          journalPopUps(journalPopUps),
          tutorial(tutorial),
          journalList(journalList),
          achievementList(achievementList),
          hudPremium(hudPremium),
          leaderboard(leaderboard),
          pyramidBonuses(pyramidBonuses),
          prizeWheel(prizeWheel),
          menuWindows(menuWindows) {}

    // The result is a borrowed snapshot. With `navigationManager` empty this returns null; once
    // the owner is given a manager the same call returns it, and after a reset it returns null
    // again, while a pointer kept from the middle call would dangle. Fetch it anew for each use
    // instead of storing it.
    [[nodiscard]] Navigation::NavigationManager* NavigationOrNull() override { return navigationManager.get(); }
    [[nodiscard]] Core::PopUpFactory* MenuPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Core::ActionQueue* MenuActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] ::Varko::Player::PlayerData* MenuPlayerOrNull() override { return player.get(); }
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* MenuTutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* MenuHintsOrNull() override { return hintManager.get(); }
    [[nodiscard]] ::Varko::Journal::JournalList* MenuJournalOrNull() override { return journalList.get(); }
    [[nodiscard]] ::Varko::Journal::View::JournalPopUps* JournalPopUpsOrNull() override { return journalPopUps.get(); }
    [[nodiscard]] Achievements::AchievementList* MenuAchievementsOrNull() override { return achievementList.get(); }
    [[nodiscard]] Profiles::ProfileManager* MenuProfileManagerOrNull() override { return profileManager.get(); }
    // The owner is already typed on the interface, so `get()` can be returned inline with no
    // conversion.
    [[nodiscard]] Features::IVarkoBoxController* MenuVarkoBoxOrNull() override { return varkoBox.get(); }
    [[nodiscard]] Features::IPyramidBonuses* PyramidBonusesOrNull() override { return pyramidBonuses.get(); }
    [[nodiscard]] Features::IPrizeWheel* PrizeWheelOrNull() override { return prizeWheel.get(); }
    [[nodiscard]] Features::IMenuWindows* MenuWindowsOrNull() override { return menuWindows.get(); }
    // Calls into `ShopController`, which is merely declared here, so the body has to live in the
    // .cpp.
    [[nodiscard]] Features::IShopWindows* MenuShopWindowsOrNull() override;
    [[nodiscard]] Features::IPremiumMode* MenuPremiumOrNull() override { return hudPremium.get(); }
    // This getter and the next return an interface of a concrete controller. The compiler accepts
    // that pointer conversion only where the derivation is visible, so both bodies sit beside the
    // controller includes in the .cpp.
    [[nodiscard]] Features::IShuffleController* MenuShuffleOrNull() override;
    [[nodiscard]] Features::ILeaderboards* MenuLeaderboardsOrNull() override;

private:
    // The `const` covers the owner, not the manager: this class cannot reset or replace a manager,
    // yet its getters hand out non-const pointers. References cannot be rebound, so a context
    // stays tied to the owners given at construction and cannot be assigned to.
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Profiles::ProfileManager>& profileManager;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle;
    const std::unique_ptr<Features::IVarkoBoxController>& varkoBox;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    // The controller itself is not handed out; callers get just the popup factory reached through
    // it.
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<::Varko::Journal::View::JournalPopUps>& journalPopUps;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    const std::unique_ptr<::Varko::Journal::JournalList>& journalList;
    const std::unique_ptr<Achievements::AchievementList>& achievementList;
    const std::unique_ptr<Features::IPremiumMode>& hudPremium;
    const std::unique_ptr<Leaderboard::LeaderboardController>& leaderboard;
    const std::unique_ptr<Features::IPyramidBonuses>& pyramidBonuses;
    const std::unique_ptr<Features::IPrizeWheel>& prizeWheel;
    const std::unique_ptr<Features::IMenuWindows>& menuWindows;
};

}  // namespace Varko::Core
