#pragma once
// What the main menu's scene components reach of the game context.

namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
}
namespace Varko::Features {
class ILeaderboards;
class IMenuWindows;
class IPremiumMode;
class IPrizeWheel;
class IPyramidBonuses;
class IShopWindows;
class IShuffleController;
class IVarkoBoxController;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Journal {
class JournalList;
}
namespace Varko::Journal::View {
class JournalPopUps;
}
namespace Varko::Achievements {
class AchievementList;
}
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}

namespace Varko::Hud {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the menu's components find it there. Every getter answers null while its
/// manager does not exist.
class IMenuViewContext {
public:
    virtual ~IMenuViewContext() = default;
    [[nodiscard]] virtual Navigation::NavigationManager* NavigationOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* MenuPopUpFactoryOrNull() = 0;
    [[nodiscard]] virtual Core::ActionQueue* MenuActionQueueOrNull() = 0;
    [[nodiscard]] virtual Player::PlayerData* MenuPlayerOrNull() = 0;
    [[nodiscard]] virtual Tutorial::TutorialManager* MenuTutorialOrNull() = 0;
    [[nodiscard]] virtual Tutorial::HintManager* MenuHintsOrNull() = 0;
    [[nodiscard]] virtual Journal::JournalList* MenuJournalOrNull() = 0;
    [[nodiscard]] virtual Journal::View::JournalPopUps* JournalPopUpsOrNull() = 0;
    [[nodiscard]] virtual Achievements::AchievementList* MenuAchievementsOrNull() = 0;
    [[nodiscard]] virtual Profiles::ProfileManager* MenuProfileManagerOrNull() = 0;
    [[nodiscard]] virtual Features::IVarkoBoxController* MenuVarkoBoxOrNull() = 0;
    [[nodiscard]] virtual Features::IPyramidBonuses* PyramidBonusesOrNull() = 0;
    [[nodiscard]] virtual Features::IPrizeWheel* PrizeWheelOrNull() = 0;
    [[nodiscard]] virtual Features::IMenuWindows* MenuWindowsOrNull() = 0;
    [[nodiscard]] virtual Features::IShopWindows* MenuShopWindowsOrNull() = 0;
    [[nodiscard]] virtual Features::IPremiumMode* MenuPremiumOrNull() = 0;
    /// The shuffle duel: the duel button shows while it is offered.
    [[nodiscard]] virtual Features::IShuffleController* MenuShuffleOrNull() = 0;
    [[nodiscard]] virtual Features::ILeaderboards* MenuLeaderboardsOrNull() = 0;
};

/// The installed context as `IMenuViewContext`, or null.
[[nodiscard]] IMenuViewContext* MenuContextOrNull();

}  // namespace Varko::Hud
