#pragma once
// The offer-window scheduler's view of the windows other features own.

#include "shop/offers/IOfferWindows.h"

namespace Varko::Locations {
class ILocationPopUps;
}

namespace Varko::Core {

class GameContext;

/// Answers each window from the game context's managers; a window whose feature this client does
/// not have yet cannot be shown. Made by the game context with the offer controller; main thread
/// only.
class OfferWindows final : public Offers::IOfferWindows {
public:
    OfferWindows(GameContext& context, Locations::ILocationPopUps& locationPopUps)
        : context(context), locationPopUps(locationPopUps) {}

    [[nodiscard]] bool CanShow(Offers::OfferWidget widget) override;
    Engine::Ref<WindowBaseView> Show(Offers::OfferWidget widget) override;
    [[nodiscard]] bool HasActiveConversionOffer() override;
    void IgnoreAllConversionOffers() override;
    [[nodiscard]] bool IsHintActive(const std::string& key) override;
    [[nodiscard]] bool TutorialActive() override;
    void ShowCollectRestartShop() override;
    void ShowNoLocationShieldsPopUp() override;
    void ShowGiftForLocationUnlock(const std::vector<BrisenKovald::Server::ItemOrBonus>& gifts,
                                   std::int32_t locationId) override;
    [[nodiscard]] std::vector<RewardBox> RewardBoxes() override;
    void ShowUnknownOfferRewardWindow(const std::string& style, std::function<void()> onClosed) override;
    [[nodiscard]] bool CanGetLinkReward() override;
    [[nodiscard]] bool WaitingSocialLogin() override;
    void ShowLoginReward() override;
    void ShowDebugWindow(const std::string& triggerText, const std::string& widgetsText) override;

private:
    GameContext& context;
    Locations::ILocationPopUps& locationPopUps;
};

}  // namespace Varko::Core
