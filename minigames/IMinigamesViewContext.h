#pragma once
// What the minigames' scene components reach of the game context.

#include <cstdint>
#include <functional>

namespace Varko::Ads {
enum class InterstitialPlacement : std::int32_t;
enum class RewardVideoPlacement : std::int32_t;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::VarkoBox {
class VarkoBoxController;
}
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::CardsWheel {
class CardsWheelActor;
}
namespace Varko::Parrot {
class ParrotController;
}
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::Core {
class Timers;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Collecting {
class CollectingController;
}
namespace Varko::Features {
class IHints;
class IPremiumMode;
}
namespace Varko::Pyramid {
class PyramidController;
}
namespace Varko::Framework {
class InviteManager;
}
namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::Minigames {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. Each getter is null
/// while its manager does not exist.
class IMinigamesViewContext {
public:
    virtual ~IMinigamesViewContext() = default;
    [[nodiscard]] virtual VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() = 0;
    [[nodiscard]] virtual Shop::ShopController* ShopControllerOrNull() = 0;
    /// Asks for an interstitial at that placement, with no completion (nothing without adverts).
    virtual void TriggerInterstitial(Ads::InterstitialPlacement placement) = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    /// Whether the tutorial runs now.
    [[nodiscard]] virtual bool TutorialActive() = 0;
    [[nodiscard]] virtual VarkoWheel::VarkoWheelController* VarkoWheelControllerOrNull() { return nullptr; }
    [[nodiscard]] virtual CardsWheel::CardsWheelActor* CardsWheelOrNull() { return nullptr; }
    [[nodiscard]] virtual Parrot::ParrotController* ParrotOrNull() { return nullptr; }
    [[nodiscard]] virtual Framework::ScreenTimeManager* ScreenTimeOrNull() { return nullptr; }
    [[nodiscard]] virtual Shuffle::ShuffleController* ShuffleOrNull() { return nullptr; }
    /// The shared timers (the duel's countdowns read them).
    [[nodiscard]] virtual Core::Timers* TimersOrNull() { return nullptr; }
    /// The player's mirrored amounts (the duel's purchase panel reads the coins).
    [[nodiscard]] virtual Features::IPlayerData* FeaturePlayerDataOrNull() { return nullptr; }
    /// Leaves the full-screen content on top (the duel screen's back and close).
    virtual void NavigateBack() {}
    [[nodiscard]] virtual Collecting::CollectingController* CollectingOrNull() { return nullptr; }
    [[nodiscard]] virtual Pyramid::PyramidController* PyramidOrNull() { return nullptr; }
    /// Pushes the pyramid's invitation screen.
    virtual void NavigateToPyramidInvite() {}
    /// The invitations' share sheet.
    [[nodiscard]] virtual Framework::InviteManager* InviteManagerOrNull() { return nullptr; }
    /// The session's environment (the invitation addresses); null before the log-in gave one.
    [[nodiscard]] virtual const Services::MobileEnvironmentApi* EnvironmentOrNull() { return nullptr; }
    [[nodiscard]] virtual Features::IHints* HintsOrNull() { return nullptr; }
    [[nodiscard]] virtual Features::IPremiumMode* PremiumStateOrNull() { return nullptr; }
    /// Opens the VIP offer; `onComplete` runs when it has hidden, or at once when it cannot open.
    virtual void ShowVipOffer(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    /// Starts a rewarded video; `onComplete(watched)` comes later. False (and no call) when none
    /// started.
    virtual bool ShowRewardedVideo(Ads::RewardVideoPlacement /*placement*/, std::function<void(bool)> /*onComplete*/) { return false; }
};

/// The installed context, or null.
[[nodiscard]] IMinigamesViewContext* InstalledMinigamesContextOrNull();

}  // namespace Varko::Minigames
