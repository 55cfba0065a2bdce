/*
 * Gives the bandit view components one object through which to reach the managers and two game
 * events. The context owns nothing: it keeps references to the owners' `unique_ptr` variables, so
 * every call sees whatever manager is there at that moment, including one created after the
 * context. Getters hand out raw non-owning pointers, while the tutorial, energy, level and
 * hint-marker methods do the lookup themselves and return plain values. The owners and both events
 * must outlive the context.
 */
#pragma once
// What the scene components behind `Bandit::IBanditViewContext` reach of the game context.

#include <memory>

#include "engine/Event.h"
#include "slot/machine/BanditViewContext.h"

namespace Varko::Tutorial {
// Forward declarations are enough here, since the class stores only references and the inline
// getters return `get()` with its type unchanged. A getter that converts to a base interface or
// calls into a manager needs the full type and belongs in the source file.
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Locations {
class ActionRaid;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::Features {
class IHints;
class IPersonalEvents;
}  // namespace Varko::Features
namespace Varko::Ads {
class Interstitials;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Core {

class ActionQueue;
class GameSpeedupController;
class PopUpFactory;

/// `Bandit::IBanditViewContext` over the managers `GameContext` owns. It reaches `ActionQueue`, `HintManager`,
/// `PopUpFactory`, `BonusHolder`, `PlayerData`, `ScreenTimeManager`, `ActionRaid`, `BanditManager`, `IPersonalEvents`,
/// `IHints`, `TutorialManager`, `Interstitials`, `OfferController`, `MiniTournamentController`,
/// `GameSpeedupController`, the `connectionLost` event, the `levelChanged` event. Each getter answers null while its
/// manager does not exist. Made and registered once by the game context; main thread only.
class BanditContext final : public Bandit::IBanditViewContext {
public:
    // Only binds references and touches no manager, so it can run while the pointers are still
    // empty. Each argument must be the owner's long-lived `unique_ptr` variable, because a
    // temporary would leave the member dangling. Within the initializer list, the name in
    // parentheses is the parameter, not the member of the same name.
    BanditContext(const std::unique_ptr<Core::ActionQueue>& actionQueue,
                  const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
                  const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                  const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder,
                  const std::unique_ptr<::Varko::Player::PlayerData>& player,
                  const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager,
                  const std::unique_ptr<Locations::ActionRaid>& actionRaid,
                  const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit,
                  const std::unique_ptr<Features::IPersonalEvents>& personalEvents,
                  const std::unique_ptr<Features::IHints>& playerHints,
                  const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                  const std::unique_ptr<Ads::Interstitials>& interstitials,
                  const std::unique_ptr<::Varko::Offers::OfferController>& offers,
                  const std::unique_ptr<::Varko::MiniTournament::MiniTournamentController>& miniTournament,
                  const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController,
                  Engine::Event<>& connectionLost, Engine::Event<std::int32_t>& levelChanged)
        : actionQueue(actionQueue),
          hintManager(hintManager),
          popUpFactory(popUpFactory),
          bonusHolder(bonusHolder),
          player(player),
          screenTimeManager(screenTimeManager),
          actionRaid(actionRaid),
          bandit(bandit),
          personalEvents(personalEvents),
          playerHints(playerHints),
          tutorial(tutorial),
          interstitials(interstitials),
          offers(offers),
          miniTournament(miniTournament),
          gameSpeedupController(gameSpeedupController),
          connectionLost(connectionLost),
          levelChanged(levelChanged) {}

    // Returned as the feature interface, so callers do not depend on `ActionRaid` itself.
    [[nodiscard]] Features::IActionRaid* ActionRaidOrNull() override;
    [[nodiscard]] ::Varko::Bandit::BanditManager* BanditOrNull() override { return bandit.get(); }
    [[nodiscard]] Bonuses::BonusHolder* BonusHolderOrNull() override { return bonusHolder.get(); }
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Features::IHints* HintsOrNull() override { return playerHints.get(); }
    // Null while there is no hint manager, so a subscriber that asks too early has to ask again
    // later.
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override;
    // False both when the tutorial is inactive and when there is no tutorial manager.
    [[nodiscard]] bool TutorialActive() override;
    [[nodiscard]] Features::IOfferTrigger* OffersOrNull() override;
    [[nodiscard]] Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvents.get(); }
    [[nodiscard]] Features::IMiniTournament* BanditMiniTournamentOrNull() override;
    [[nodiscard]] Core::GameSpeedupController* SpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* ScreenTimeOrNull() override { return screenTimeManager.get(); }
    [[nodiscard]] Ads::Interstitials* InterstitialsOrNull() override { return interstitials.get(); }
    // Gives 0 without player data, which a caller cannot tell from a player who has run out of
    // energy.
    [[nodiscard]] std::int32_t PlayerEnergy() override;
    [[nodiscard]] std::int32_t PlayerLevel() override;
    // Not marked `[[nodiscard]]`, so callers may ignore whether the marker had a hint component.
    bool SetHintMarkerShown(Engine::GameObject& marker, bool shown) override;
    // Never null despite its name, because it is the address of an event bound in the constructor.
    [[nodiscard]] Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }
    // Returned by reference with no null case; subscribing works even before player data exists.
    [[nodiscard]] Engine::Event<std::int32_t>& LevelChanged() override { return levelChanged; }

private:
    // These members refer to the owner's pointers and are not copies of them. When the owner
    // resets or replaces a manager, the next call here follows the change, but a raw pointer
    // handed out earlier does not.
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager;
    const std::unique_ptr<Locations::ActionRaid>& actionRaid;
    const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit;
    const std::unique_ptr<Features::IPersonalEvents>& personalEvents;
    const std::unique_ptr<Features::IHints>& playerHints;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    const std::unique_ptr<Ads::Interstitials>& interstitials;
    const std::unique_ptr<::Varko::Offers::OfferController>& offers;
    const std::unique_ptr<::Varko::MiniTournament::MiniTournamentController>& miniTournament;
    const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController;
    // The two events are bound directly, without a `unique_ptr`, so they have to exist before this
    // context is constructed.
    Engine::Event<>& connectionLost;
    Engine::Event<std::int32_t>& levelChanged;
};

}  // namespace Varko::Core
