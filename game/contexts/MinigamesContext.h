/*
 * Lets minigame code use managers in two ways. Pointer getters hand out a borrowed pointer that
 * the caller must test, while the action methods look up the manager themselves and deal with its
 * absence in their own bodies. Both read the owning `unique_ptr` through a stored reference on
 * every call, so managers may come and go between calls. No other state is kept, so the methods
 * need no particular order among themselves.
 */
#pragma once
// What the scene components behind `Minigames::IMinigamesViewContext` reach of the game context.

#include <memory>

#include "minigames/IMinigamesViewContext.h"

namespace Varko::Navigation {
// Declaring the managers instead of including them keeps their headers out of everything that
// includes this one. Code that dereferences a returned pointer must include that manager's own
// header.
class NavigationManager;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::VarkoBox {
class VarkoBoxController;
}
namespace Varko::Features {
class IHints;
class IPlayerData;
class IPremiumMode;
}  // namespace Varko::Features
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Framework {
class InviteManager;
class ScreenTimeManager;
}  // namespace Varko::Framework
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::CardsWheel {
class CardsWheelActor;
}
namespace Varko::Collecting {
class CollectingController;
}
namespace Varko::Tutorial {
class TutorialManager;
}
namespace Varko::Ads {
class Interstitials;
class RewardedVideo;
}  // namespace Varko::Ads
namespace Varko::Pyramid {
class PyramidController;
}
namespace Varko::Parrot {
class ParrotController;
}
namespace Varko::Core {

class GameDirector;
class PopUpFactory;
class Timers;

/// `Minigames::IMinigamesViewContext` over the managers `GameContext` owns. It reaches `Timers`, `PopUpFactory`,
/// `NavigationManager`, `ShuffleController`, `VarkoBoxController`, `IPlayerData`, `ShopController`,
/// `ScreenTimeManager`, `IHints`, `VarkoWheelController`, `CardsWheelActor`, `CollectingController`, `TutorialManager`,
/// `RewardedVideo`, `Interstitials`, `PyramidController`, `IPremiumMode`, `InviteManager`, `ParrotController`,
/// `GameDirector`. Each getter answers null while its manager does not exist. Made and registered once by the game
/// context; main thread only.
class MinigamesContext final : public Minigames::IMinigamesViewContext {
public:
    // The pointee types all differ, so swapping two owners in the call fails to compile instead of
    // wiring up the wrong manager. A new manager needs a parameter, an initializer and a field.
    // Keep the initializers in field order, because members are initialised in declaration order
    // whatever the list says.
    MinigamesContext(const std::unique_ptr<Core::Timers>& timers,
                     const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                     const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                     const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle,
                     const std::unique_ptr<VarkoBox::VarkoBoxController>& varkoBoxController,
                     const std::unique_ptr<Features::IPlayerData>& shopPlayerData,
                     const std::unique_ptr<Shop::ShopController>& shop,
                     const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager,
                     const std::unique_ptr<Features::IHints>& playerHints,
                     const std::unique_ptr<::Varko::VarkoWheel::VarkoWheelController>& varkoWheelController,
                     const std::unique_ptr<::Varko::CardsWheel::CardsWheelActor>& cardsWheel,
                     const std::unique_ptr<::Varko::Collecting::CollectingController>& collecting,
                     const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                     const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo,
                     const std::unique_ptr<Ads::Interstitials>& interstitials,
                     const std::unique_ptr<::Varko::Pyramid::PyramidController>& pyramid,
                     const std::unique_ptr<Features::IPremiumMode>& hudPremium,
                     const std::unique_ptr<Framework::InviteManager>& inviteManager,
                     const std::unique_ptr<::Varko::Parrot::ParrotController>& parrot,
                     const std::unique_ptr<GameDirector>& director)
        : timers(timers),
          popUpFactory(popUpFactory),
          navigationManager(navigationManager),
          shuffle(shuffle),
          varkoBoxController(varkoBoxController),
          shopPlayerData(shopPlayerData),
          shop(shop),
          screenTimeManager(screenTimeManager),
          playerHints(playerHints),
          varkoWheelController(varkoWheelController),
          cardsWheel(cardsWheel),
          collecting(collecting),
          tutorial(tutorial),
          rewardedVideo(rewardedVideo),
          interstitials(interstitials),
          pyramid(pyramid),
          hudPremium(hudPremium),
          inviteManager(inviteManager),
          parrot(parrot),
          director(director) {}

    // Hands out the concrete controller, whereas `MenuContext` exposes a
    // `Features::IVarkoBoxController`. The two contexts refer to owners of different pointee
    // types, so they cannot be bound to one and the same `unique_ptr` object.
    [[nodiscard]] VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return varkoBoxController.get(); }
    [[nodiscard]] Shop::ShopController* ShopControllerOrNull() override { return shop.get(); }
    // Reports nothing back, so callers must carry on without waiting to hear whether an advert was
    // triggered.
    void TriggerInterstitial(Ads::InterstitialPlacement placement) override;
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    // False covers two cases: the tutorial is not active, or there is no tutorial manager to ask.
    [[nodiscard]] bool TutorialActive() override;
    [[nodiscard]] ::Varko::VarkoWheel::VarkoWheelController* VarkoWheelControllerOrNull() override {
        return varkoWheelController.get();
    }
    [[nodiscard]] ::Varko::CardsWheel::CardsWheelActor* CardsWheelOrNull() override { return cardsWheel.get(); }
    [[nodiscard]] ::Varko::Parrot::ParrotController* ParrotOrNull() override { return parrot.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* ScreenTimeOrNull() override { return screenTimeManager.get(); }
    // Returns the stored type unchanged, so an inline body works here, while `MenuContext` has to
    // convert the same class to an interface.
    [[nodiscard]] ::Varko::Shuffle::ShuffleController* ShuffleOrNull() override { return shuffle.get(); }
    [[nodiscard]] Core::Timers* TimersOrNull() override { return timers.get(); }
    // Reads the `shopPlayerData` owner. The type is the `Features::IPlayerData` interface, not the
    // `PlayerData` class that `MenuContext` returns.
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    void NavigateBack() override;
    [[nodiscard]] ::Varko::Collecting::CollectingController* CollectingOrNull() override { return collecting.get(); }
    [[nodiscard]] ::Varko::Pyramid::PyramidController* PyramidOrNull() override { return pyramid.get(); }
    void NavigateToPyramidInvite() override;
    [[nodiscard]] Framework::InviteManager* InviteManagerOrNull() override { return inviteManager.get(); }
    // Unlike the other pointer getters, this one goes through a second object. Null means either
    // that `director` is empty or that the director has no environment, and the caller cannot tell
    // which. The pointee is const, so it is offered for reading.
    [[nodiscard]] const Services::MobileEnvironmentApi* EnvironmentOrNull() override;
    [[nodiscard]] Features::IHints* HintsOrNull() override { return playerHints.get(); }
    [[nodiscard]] Features::IPremiumMode* PremiumStateOrNull() override { return hudPremium.get(); }
    void ShowVipOffer(std::function<void()> onComplete) override;
    // False can mean that there is no rewarded video manager, and in that case `onComplete` will
    // not run. A caller that paused its flow must resume it from the return value then, not from
    // the callback.
    bool ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) override;

private:
    // Owners are read without a lock, so a getter running on one thread during a reset on another
    // would be a data race. Keep both the calls and the changes to the owners on the main thread.
    const std::unique_ptr<Core::Timers>& timers;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    // Has no getter of its own; callers reach it through `NavigateBack` and
    // `NavigateToPyramidInvite`.
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle;
    const std::unique_ptr<VarkoBox::VarkoBoxController>& varkoBoxController;
    const std::unique_ptr<Features::IPlayerData>& shopPlayerData;
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager;
    const std::unique_ptr<Features::IHints>& playerHints;
    const std::unique_ptr<::Varko::VarkoWheel::VarkoWheelController>& varkoWheelController;
    const std::unique_ptr<::Varko::CardsWheel::CardsWheelActor>& cardsWheel;
    const std::unique_ptr<::Varko::Collecting::CollectingController>& collecting;
    // Exposed only as the yes or no answer of `TutorialActive`, so callers cannot drive the
    // tutorial from here.
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    // This owner and `interstitials` serve the two advert methods and are not handed out as
    // pointers.
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    const std::unique_ptr<Ads::Interstitials>& interstitials;
    const std::unique_ptr<::Varko::Pyramid::PyramidController>& pyramid;
    const std::unique_ptr<Features::IPremiumMode>& hudPremium;
    const std::unique_ptr<Framework::InviteManager>& inviteManager;
    const std::unique_ptr<::Varko::Parrot::ParrotController>& parrot;
    // Used to find the environment; the director itself stays hidden from callers.
    const std::unique_ptr<GameDirector>& director;
};

}  // namespace Varko::Core
