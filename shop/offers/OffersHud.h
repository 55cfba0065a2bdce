#pragma once
// The HUD strip of contextual offer badges: login first, then the offers that run longest.

#include <vector>

#include "server/protocol/Enums.h"
#include "shop/BadgeStrip.h"
#include "shop/offers/ContextOfferAspect.h"
#include "shop/offers/ContextualOfferIcon.h"

namespace Varko::Shop {
class ShopController;
}

namespace Varko::ContextualOffers {

class ContextualOffersController;

/// Rebuilt when enabled and at every catalogue update (an offer whose lot lost its price loses
/// its badge, and gets it back with the price); a kind in `offersToHide` never shows here.
class OffersHud final : public Shop::BadgeStrip<ContextOfferAspect, ContextualOfferIcon> {
public:
    /// The bundle template of a style's badge, relative to "Assets/Varko/".
    [[nodiscard]] static std::string BadgeTemplatePath(const std::string& style) {
        return "ContextualOffers/" + style + "/ContextualOfferBage";
    }

    OffersHud() = default;
    OffersHud(const OffersHud& other) : BadgeStrip(other), offersToHide(other.offersToHide) {}
    ENGINE_CLONEABLE(OffersHud)
    void OnCloned(const Engine::CloneMap& map) override { CloneStrip(map); }
    ~OffersHud() override { Stop(); }

    [[nodiscard]] ContextualOfferIcon* GetBadgeByAspectOrNull(const ContextOfferAspect* offer) const { return IconOrNull(offer); }

    std::vector<BrisenKovald::Enums::SpecialTag> offersToHide;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    [[nodiscard]] std::vector<ContextOfferAspect*> ShowableItems() const override;
    [[nodiscard]] bool CanShow(const ContextOfferAspect& offer) const override;
    [[nodiscard]] std::string BadgePath(const ContextOfferAspect& offer) const override { return BadgeTemplatePath(offer.Style()); }
    [[nodiscard]] bool Before(const ContextOfferAspect& a, const ContextOfferAspect& b) const override;
    [[nodiscard]] const char* StripName() const override { return "OffersHud"; }

private:
    void Stop();

    ContextualOffersController* followed = nullptr;
    Shop::ShopController* shop = nullptr;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId deletedId = 0;
};

}  // namespace Varko::ContextualOffers
