/*
 * Runs reward flights inside a pop-up that can hold the HUD bars blocked meanwhile. A shown view's
 * flight passes from DeliverViewToHud through DeliverToHud and Deliver to the delivery component,
 * which picks the target. Deliver lists the carrier it gets, the completion handler takes it off
 * again, and an empty list destroys the pop-up when autoDestroy is set. That disables the
 * component, and OnDisable gives back the bar block.
 */
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"

#include "widgets/items/ItemOrBonusView.h"

#include <algorithm>

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Framework::Inventory {

// Leaves out the carriers and the block flag on purpose: a copy with the flag set would release a
// block it never took when disabled.
ItemOrBonusDeliveryPopup::ItemOrBonusDeliveryPopup(const ItemOrBonusDeliveryPopup& other)
    : GameBehaviour(other),
      itemOrBonusDelivery(other.itemOrBonusDelivery),
      dynamicSortingOrder(other.dynamicSortingOrder),
      autoDestroy(other.autoDestroy) {}

void ItemOrBonusDeliveryPopup::OnCloned(const Engine::CloneMap& map) {
    itemOrBonusDelivery = map.Map(itemOrBonusDelivery);
    dynamicSortingOrder = map.Map(dynamicSortingOrder);
}

ItemOrBonusDeliveryPopup* ItemOrBonusDeliveryPopup::Show(Core::PopUpFactory& factory) {
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->DeliveryPopup));
    return object.GetComponentInChildren<ItemOrBonusDeliveryPopup>(true);
}

// A non-null result only says that the pop-up opened; the carrier may still have failed to start,
// which CarriersInFlight shows.
ItemOrBonusDeliveryPopup* ItemOrBonusDeliveryPopup::Show(Core::PopUpFactory& factory, const ItemOrBonusPtr& value,
                                                         float fromX, float fromY, const std::string& carrierType,
                                                         ItemOrBonusDelivery::Callback onMoveStop) {
    ItemOrBonusDeliveryPopup* popup = Show(factory);
    if (popup != nullptr) popup->Deliver(value, fromX, fromY, carrierType, std::move(onMoveStop));
    return popup;
}

void ItemOrBonusDeliveryPopup::BuildTemplate(Engine::GameObject& root) {
    auto* delivery = root.AddComponent<ItemOrBonusDelivery>();
    auto* popup = root.AddComponent<ItemOrBonusDeliveryPopup>();
    popup->itemOrBonusDelivery = delivery;
}

// The flag is set only after a block was really taken, so a call made without an effect system
// leaves nothing to release and can be repeated later.
void ItemOrBonusDeliveryPopup::BlockBars() {
    if (isBarBlock) return;
    Effects::EffectSystem* effects = Widgets::EffectSystemOrNull();
    if (effects == nullptr) return;
    Engine::Log::Info("[ItemOrBonusDeliveryPopup] [BlockBars] EffectSystem.BlockBars");
    effects->BlockBars();
    isBarBlock = true;
}

void ItemOrBonusDeliveryPopup::OnDisable() {
    if (!isBarBlock) return;
    // Cleared with the release, so that enabling and disabling again never releases twice.
    isBarBlock = false;
    Engine::Log::Info("[ItemOrBonusDeliveryPopup] [OnDisable] EffectSystem.UnblockBars");
    if (Effects::EffectSystem* effects = Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

// The handler holds its own share of the reward and looks the effect system up on arrival, as that
// system may be gone by then.
ItemOrBonusCarrier* ItemOrBonusDeliveryPopup::DeliverToHud(const ItemOrBonusPtr& value, const Engine::GameObject& from) {
    const Engine::Vector3 at = TransformSpace::WorldPosition(from);
    return Deliver(value, at.x, at.y, "CarrierToHud", [value] {
        Effects::EffectSystem* effects = Widgets::EffectSystemOrNull();
        if (effects == nullptr || !value) return;
        if (value->IsBonus()) {
            effects->SyncBonus(value->BonusType());
        } else {
            effects->AnimateCounter(value->ItemType(), value->ItemCount(), -1);
        }
    });
}

// The caller keeps `held` between calls. The first call opens the pop-up and blocks the bars; a
// second one during the flight reuses both. Once the pop-up has destroyed itself the reference
// reads null, and the next call opens a new one. The result is true even when no carrier could
// start.
bool ItemOrBonusDeliveryPopup::DeliverViewToHud(Engine::Ref<ItemOrBonusDeliveryPopup>& held, Core::PopUpFactory* factory,
                                                const ItemOrBonusView* view) {
    if (view == nullptr || view->ItemOrBonus() == nullptr || view->ItemOrBonus()->IsEmpty()) return false;
    const Engine::GameObject* icon = view->IconTransformOrNull();
    if (icon == nullptr) return false;
    if (held.Get() == nullptr) {
        ItemOrBonusDeliveryPopup* opened = factory != nullptr ? Show(*factory) : nullptr;
        if (opened == nullptr) return false;
        opened->BlockBars();
        held = opened;
    }
    ItemOrBonusDeliveryPopup* popup = held.Get();
    // The in-flight test protects earlier rewards: if the second of two fails to start while the
    // first still flies, the pop-up stays.
    if (popup->DeliverToHud(view->ItemOrBonus(), *icon) == nullptr && popup->CarriersInFlight() == 0) {
        // No carrier flies (no target or carrier art): the bars take the server's values when
        // released.
        Engine::Object::Destroy(&popup->GetGameObject());
        held = nullptr;
    }
    return true;
}

ItemOrBonusCarrier* ItemOrBonusDeliveryPopup::Deliver(const ItemOrBonusPtr& value, float fromX, float fromY,
                                                      const std::string& carrierType,
                                                      ItemOrBonusDelivery::Callback onMoveStop) {
    ItemOrBonusDelivery* delivery = itemOrBonusDelivery.Get();
    if (delivery == nullptr) return nullptr;
    ItemOrBonusCarrier* carrier = delivery->Deliver(value, fromX, fromY, carrierType, std::move(onMoveStop));
    if (carrier == nullptr) return nullptr;
    Engine::Ref<ItemOrBonusDeliveryPopup> self(this);
    Engine::Ref<ItemOrBonusCarrier> carrierRef(carrier);
    // With carriers A and B listed, A's completion leaves one and the pop-up stays; B's empties
    // the list and the pop-up goes. Entries whose carrier was destroyed are dropped in the same
    // pass, so they cannot keep it open.
    carrier->OnComplete([self, carrierRef] {
        ItemOrBonusDeliveryPopup* popup = self.Get();
        if (popup == nullptr) return;
        std::erase_if(popup->carriers, [&carrierRef](const Engine::Ref<ItemOrBonusCarrier>& held) {
            return held.Get() == nullptr || held == carrierRef;
        });
        if (popup->carriers.empty() && popup->autoDestroy) Engine::Object::Destroy(&popup->GetGameObject());
    });
    if (auto* sorting = dynamicSortingOrder.Get()) sorting->RebaseToCanvasSortingOrder(&carrier->GetGameObject(), 2);
    carriers.emplace_back(carrier);
    return carrier;
}

}  // namespace Varko::Framework::Inventory
