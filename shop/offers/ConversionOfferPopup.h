#pragma once
// The window of a conversion offer: the lots of its shop group, one pooled row each.

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::ConversionOffers {

class ConversionOfferLotView;

/// Rows are copies of `sampleLotView` under `lotContainer` (the window itself when not set),
/// rebuilt once per frame after the group changes or the catalogue updates; released rows wait
/// deactivated in a queue inside the window and are reused before new copies are made. A row's
/// buy button buys its lot in-app with its cascade offers and closes the window at once with
/// status OK. While enabled the HUD bars are blocked. Sends "payments:offer_<id>:show", ":begin"
/// and, for a purchase that succeeded, ":complete".
class ConversionOfferPopup final : public Core::WindowBaseView {
public:
    /// The bundle template, relative to "Assets/Varko/".
    static constexpr const char* TEMPLATE_PATH = "ConversionOffers/Templates/ConversionOffer";

    ConversionOfferPopup() = default;
    /// A copy starts without rows, pool, group or offer.
    ConversionOfferPopup(const ConversionOfferPopup& other);
    ENGINE_CLONEABLE(ConversionOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Logs "[PopUpFactory] [ShowConversionOffer]", opens the template and sets the group and the
    /// offer, then sends "offer_showed:ConversionOffer"; null (the copy removed, no event) when
    /// the template carries no window of this kind.
    static ConversionOfferPopup* Show(Core::PopUpFactory& factory, const std::string& offerId, const std::string& groupId);

    [[nodiscard]] const std::string& GroupId() const { return groupId; }
    /// Another group marks the rows for rebuild.
    void SetGroupId(const std::string& value);
    [[nodiscard]] const std::string& OfferId() const { return offerId; }
    void SetOfferId(std::string value) { offerId = std::move(value); }

    /// Rebuilds now when a rebuild is pending.
    void UpdateState();
    [[nodiscard]] std::vector<ConversionOfferLotView*> LotViews() const;
    [[nodiscard]] std::size_t PooledCount() const { return lotPool.size(); }

    void OnShowed() override;
    void OnBuyProduct(ConversionOfferLotView* row);

    Engine::Ref<ConversionOfferLotView> sampleLotView;
    Engine::Ref<Engine::GameObject> lotContainer;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Rebuild();
    void ReleaseRows();
    ConversionOfferLotView* TakeRow();
    void SendOfferEvent(const char* step) const;

    std::vector<Engine::Ref<ConversionOfferLotView>> lotViews;
    std::deque<Engine::Ref<Engine::GameObject>> lotPool;
    std::string groupId;
    std::string offerId;
    bool invalidState = false;
    bool barsBlocked = false;
    Shop::ShopController* subscribedShop = nullptr;
};

}  // namespace Varko::ConversionOffers
