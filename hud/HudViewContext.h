#pragma once
// What the HUD's scene components reach of the game context.

#include <functional>

namespace Varko::Player {
class PlayerData;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
}
namespace Varko::Features {
class IChallenges;
class IShopWindows;
class IPremiumMode;
struct ChallengeId;
}

namespace Varko::Hud {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the HUD's components find it there with `Contexts::Find`. The getters
/// answer null while the manager does not exist.
class IHudViewContext {
public:
    virtual ~IHudViewContext() = default;

    [[nodiscard]] virtual Player::PlayerData* PlayerOrNull() = 0;
    /// The shop's window factory (the plus buttons of the resource bars open it).
    [[nodiscard]] virtual Features::IShopWindows* ShopWindowsOrNull() const = 0;
    /// The VIP mode as the level panel's sign shows it.
    [[nodiscard]] virtual Features::IPremiumMode* PremiumStateOrNull() = 0;
    /// Asks the game director to queue the level-up pop-up; false (and the callback called with
    /// false) when it declines.
    virtual bool TryShowLevelUpPopup(std::function<void(bool)> callBack) = 0;
    /// The deferred actions (the challenge header's queued windows).
    [[nodiscard]] virtual Core::ActionQueue* ActionQueueOrNull() = 0;
    /// Opens the challenge's reward window (the challenge header's click).
    virtual void ShowChallengeRewardPopup(Features::IChallenges& challenges, Features::ChallengeId id) = 0;
};

/// The installed context as `IHudViewContext`, or null.
[[nodiscard]] IHudViewContext* HudContextOrNull();

}  // namespace Varko::Hud
