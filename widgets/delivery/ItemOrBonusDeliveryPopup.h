#pragma once
// A pop-up that flies rewards to the HUD while it holds the bars, and goes after its last carrier.

#include <string>
#include <vector>

#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "core/views/framework/GameBehaviour.h"

namespace Varko::Util {
class DynamicSortingOrder;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusCarrier;
class ItemOrBonusView;

/// Owns a delivery component; takes at most one bar block on request and releases it when it is
/// disabled (destroying it disables it first). With `autoDestroy` it destroys its object when
/// its last carrier completes.
class ItemOrBonusDeliveryPopup : public GameBehaviour {
public:
    ENGINE_CLONEABLE(ItemOrBonusDeliveryPopup)

    ItemOrBonusDeliveryPopup() = default;
    ItemOrBonusDeliveryPopup(const ItemOrBonusDeliveryPopup& other);

    void BlockBars();
    void SetAutoDestroy(bool value) { autoDestroy = value; }
    [[nodiscard]] bool HoldsBarBlock() const { return isBarBlock; }
    [[nodiscard]] std::size_t CarriersInFlight() const { return carriers.size(); }

    /// From a world point to the automatic target; none without a delivery component or target.
    ItemOrBonusCarrier* Deliver(const ItemOrBonusPtr& value, float fromX, float fromY, const std::string& carrierType,
                                ItemOrBonusDelivery::Callback onMoveStop = {});

    /// A reward flying from the object to the HUD ("CarrierToHud"): on arrival the item's bar
    /// counts up by the reward, or the bonus views read the bonus again.
    ItemOrBonusCarrier* DeliverToHud(const ItemOrBonusPtr& value, const Engine::GameObject& from);
    /// A shown reward view flying to the HUD from its icon through the delivery pop-up `held`,
    /// which the first delivery opens (taking one bar block). Skipped (false) for a view without a
    /// reward or icon; when nothing flies and nothing is in flight the pop-up goes again, so it
    /// never holds the bars for nothing.
    static bool DeliverViewToHud(Engine::Ref<ItemOrBonusDeliveryPopup>& held, Core::PopUpFactory* factory,
                                 const ItemOrBonusView* view);

    void OnCloned(const Engine::CloneMap& map) override;

    // The pop-up factory's delivery pop-ups.
    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "DeliveryPopup";
    /// A new pop-up from the configured template, without a delivery; null when the template
    /// has no delivery pop-up.
    static ItemOrBonusDeliveryPopup* Show(Core::PopUpFactory& factory);
    /// The same, starting a delivery of `value` from the screen point; null as above.
    static ItemOrBonusDeliveryPopup* Show(Core::PopUpFactory& factory, const ItemOrBonusPtr& value, float fromX,
                                          float fromY, const std::string& carrierType,
                                          ItemOrBonusDelivery::Callback onMoveStop);
    /// The code-built template: a delivery pop-up over a delivery component; the carriers'
    /// templates are the bundles' art, so a build without them starts no carrier.
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<ItemOrBonusDelivery> itemOrBonusDelivery;
    Engine::Ref<Util::DynamicSortingOrder> dynamicSortingOrder;
    bool autoDestroy = true;

protected:
    void OnDisable() override;

private:
    std::vector<Engine::Ref<ItemOrBonusCarrier>> carriers;
    bool isBarBlock = false;
};

}  // namespace Varko::Framework::Inventory
