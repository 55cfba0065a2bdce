#pragma once
// What the slot screens' components reach of the game context.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"

namespace Engine {
class GameObject;
}
namespace Varko::Ads {
class Interstitials;
enum class InterstitialPlacement : std::int32_t;
}
namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Core {
class ActionQueue;
class GameSpeedupController;
class PopUpFactory;
}
namespace Varko::Features {
class IActionRaid;
class IHints;
class IMiniTournament;
class IOfferTrigger;
class IPersonalEvents;
}
namespace Varko::Framework {
class ScreenTimeManager;
}

namespace Varko::Bandit {

class BanditManager;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the slot screens' components find it there with `Contexts::Find`. The
/// getters answer null while the manager does not exist.
class IBanditViewContext {
public:
    virtual ~IBanditViewContext() = default;

    /// The raid target the raid target view shows.
    [[nodiscard]] virtual Features::IActionRaid* ActionRaidOrNull() = 0;
    [[nodiscard]] virtual BanditManager* BanditOrNull() { return nullptr; }
    [[nodiscard]] virtual Bonuses::BonusHolder* BonusHolderOrNull() { return nullptr; }
    [[nodiscard]] virtual Core::ActionQueue* ActionQueueOrNull() { return nullptr; }
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() { return nullptr; }
    [[nodiscard]] virtual Features::IHints* HintsOrNull() { return nullptr; }
    /// Raised with a hint's key when it changes.
    [[nodiscard]] virtual Engine::Event<const std::string&>* HintChangedOrNull() { return nullptr; }
    [[nodiscard]] virtual bool TutorialActive() { return false; }
    [[nodiscard]] virtual Features::IOfferTrigger* OffersOrNull() { return nullptr; }
    /// The personal event (a neutral one without an event).
    [[nodiscard]] virtual Features::IPersonalEvents* PersonalEventsOrNull() { return nullptr; }
    /// The mini-tournament whose style dresses the reels and whose tokens a spin flies.
    [[nodiscard]] virtual Features::IMiniTournament* BanditMiniTournamentOrNull() { return nullptr; }
    [[nodiscard]] virtual Core::GameSpeedupController* SpeedupOrNull() { return nullptr; }
    [[nodiscard]] virtual Framework::ScreenTimeManager* ScreenTimeOrNull() { return nullptr; }
    [[nodiscard]] virtual Ads::Interstitials* InterstitialsOrNull() { return nullptr; }
    /// `Interstitials::TriggerInterstitial` when there are interstitials: true when one is due and
    /// will call `onComplete` after it shows; false (the callback not called) otherwise.
    virtual bool TriggerSlotInterstitial(Ads::InterstitialPlacement placement, std::function<void()> onComplete);
    /// The player's energy and level (0 before their items).
    [[nodiscard]] virtual std::int32_t PlayerEnergy() { return 0; }
    [[nodiscard]] virtual std::int32_t PlayerLevel() { return 0; }
    /// Shows (`Shown`) or hides (`Hidden`) the hint marker `marker` carries; false when it carries
    /// none, and the screen then switches the marker's object on or off itself.
    virtual bool SetHintMarkerShown(Engine::GameObject& marker, bool shown) {
        (void)marker;
        (void)shown;
        return false;
    }
    /// Raised when the link to the game server drops.
    [[nodiscard]] virtual Engine::Event<>* ConnectionLostOrNull() { return nullptr; }
    /// Raised with the new level when the player's level changes.
    [[nodiscard]] virtual Engine::Event<std::int32_t>& LevelChanged() {
        static Engine::Event<std::int32_t> never;
        return never;
    }

protected:
    IBanditViewContext() = default;
    IBanditViewContext(const IBanditViewContext&) = default;
    IBanditViewContext& operator=(const IBanditViewContext&) = default;
};

/// The installed context as `IBanditViewContext`, or null.
[[nodiscard]] IBanditViewContext* BanditContextOrNull();

}  // namespace Varko::Bandit
