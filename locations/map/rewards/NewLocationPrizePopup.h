#pragma once
// The window of a newly opened location's gifts, boosted by the location-boost promo.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Sequence;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusView;
}  // namespace Varko::Framework::Inventory

namespace Varko::Locations {

/// Lays the prizes out in one column (up to three) or two, shows them one after another from the
/// highest index, and, while the location-boost promo runs and its HUD badge is on screen, first
/// shows each amount without the promo's share, flies a flyer from the badge to it and counts it
/// up. The collect button hides the window and plays "Effect" on each prize, whose animation
/// raises the prize's object event, which flies that prize to the HUD through one delivery pop-up.
///
/// Counted in `NumPrizePopups` and holding one bar block while enabled; the badge is lifted
/// above the pop-ups from `Init` until the window is disabled. Main thread only.
class NewLocationPrizePopup final : public Core::DialogWindowView {
public:
    /// The bundle template of the window.
    static constexpr const char* TEMPLATE = "LocationReward/NewLocationPrizePopup";
    static constexpr const char* PROMO_STYLE = "promo_location_boost";
    /// The tag of that promo's HUD badge.
    static constexpr const char* PROMO_TAG = "Varko/UI/PromoLocationBoost";

    NewLocationPrizePopup() = default;
    NewLocationPrizePopup(const NewLocationPrizePopup& other);
    ENGINE_CLONEABLE(NewLocationPrizePopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Queues (priority 0, no animation and no pop-up) the window of the bundle template with
    /// these gifts and the text id of the location's name.
    static void Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> gifts,
                     std::string locationNameTranslated);

    void Init(const std::vector<BrisenKovald::Server::ItemOrBonus>& prizes, const std::string& locationNameTranslated);
    /// The local position of prize `index` among `prizesCount`.
    [[nodiscard]] Engine::Vector3 GetPos(int index, int prizesCount) const;
    /// Bound to the collect button.
    void OnClick();
    /// The object event of each prize view.
    void OnSlotToCarrier(Engine::GameObject& slot);

    [[nodiscard]] const std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>>& PrizePics() const { return prizePics; }
    /// 1 + the promo's value / 100, when a promo runs.
    [[nodiscard]] float PromoFactor() const { return promoFactor; }

    float offset = 0;
    float offsetX = 0;
    Engine::Ref<Engine::GameObject> bonusContainer;
    /// Placeholder "name".
    Engine::Ref<Framework::TextFormatEntity> textName;
    Engine::Ref<Engine::GameObject> flyerTemplate;
    float flyerDuration = 0.3F;
    float flyerDelay = 0.18F;
    float flyerInterval = 0.2F;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> prizeTemplate;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flight(std::size_t index, std::int64_t fullCount);

    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>> prizePics;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;
    Engine::Ref<Engine::GameObject> promoIconOrNull;
    bool hasPromo = false;
    float promoFactor = 1;
    std::int32_t promoValue = 0;
    bool badgeLifted = false;
    bool countedAndBlocking = false;
    std::shared_ptr<Engine::Sequence> sequence;
};

}  // namespace Varko::Locations
