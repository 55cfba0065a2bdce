#pragma once
// What the offer-window scheduler asks of the windows it shows, most of which belong to others.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "shop/offers/OfferWidget.h"

namespace Varko::Core {
class WindowBaseView;
}

namespace Varko::Offers {

/// Implemented by the composition root over the features that own the windows; a window whose
/// feature does not exist answers that it cannot be shown. Main thread only.
class IOfferWindows {
public:
    /// A reward box waiting for the player; `claim` claims it while it is still there.
    struct RewardBox {
        std::string style;
        /// The style is one the client's own windows show ("regular", "wall", "survey").
        bool knownStyle = false;
        std::function<void()> claim;
    };

    virtual ~IOfferWindows() = default;
    /// Whether the window has something to show now.
    [[nodiscard]] virtual bool CanShow(OfferWidget widget) = 0;
    /// Shows the window; the window whose close status tells whether the player took the offer,
    /// for the windows that report one (else none).
    virtual Engine::Ref<Core::WindowBaseView> Show(OfferWidget widget) = 0;
    /// The conversion offers: whether one is active, and telling the server to ignore them all.
    [[nodiscard]] virtual bool HasActiveConversionOffer() = 0;
    virtual void IgnoreAllConversionOffers() = 0;
    /// Whether the hint of that key is on screen.
    [[nodiscard]] virtual bool IsHintActive(const std::string& key) = 0;
    [[nodiscard]] virtual bool TutorialActive() = 0;
    /// The windows of the notifications the scheduler turns into windows.
    virtual void ShowCollectRestartShop() = 0;
    virtual void ShowNoLocationShieldsPopUp() = 0;
    virtual void ShowGiftForLocationUnlock(const std::vector<BrisenKovald::Server::ItemOrBonus>& gifts,
                                           std::int32_t locationId) = 0;

    /// The player's reward boxes, and the window of a style the client does not know
    /// (`onClosed` once it has hidden).
    [[nodiscard]] virtual std::vector<RewardBox> RewardBoxes() = 0;
    virtual void ShowUnknownOfferRewardWindow(const std::string& style, std::function<void()> onClosed) = 0;
    /// The account-link reward: whether it can be claimed, whether a social log-in is under way,
    /// and its window, which claims it on collect.
    [[nodiscard]] virtual bool CanGetLinkReward() = 0;
    [[nodiscard]] virtual bool WaitingSocialLogin() = 0;
    virtual void ShowLoginReward() = 0;
    /// The developer window with the scheduler's two texts; nothing when its template is missing.
    virtual void ShowDebugWindow(const std::string& triggerText, const std::string& widgetsText) = 0;
};

}  // namespace Varko::Offers
