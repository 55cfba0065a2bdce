#pragma once
// What a purchase brought: a chest opens, the goods fly into their slots, and on collect they fly
// to the HUD bars, which then count up.

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/Object.h"
#include "widgets/KeyedEvent.h"
#include "widgets/delivery/RewardWindow.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCarrier;
class ItemOrBonusDelivery;
}
namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::Shop {

namespace View {
class ShopChestView;
}

/// When the window has shown the chest becomes visible; when the chest opens the goods fly from
/// `chestStartPoint` into their slots ("CarrierToSlot", 0.15 s apart) and the collect button
/// comes on after the last flight. Collect flies them to the HUD ("CarrierToHud", last slot
/// first), animates the counters and closes the window after the last carrier; close is refused
/// while collecting. HUD bar updates are blocked while the window is enabled. Disposal raises
/// `DeactivateEvent` first.
class PurchaseResultPopup final : public Framework::Inventory::RewardWindow {
public:
    PurchaseResultPopup() = default;
    PurchaseResultPopup(const PurchaseResultPopup& other);
    ENGINE_CLONEABLE(PurchaseResultPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const Framework::Inventory::ItemOrBonusPack& FirstPack() const { return firstPack; }
    void SetFirstPack(Framework::Inventory::ItemOrBonusPack value);
    [[nodiscard]] bool Collecting() const { return collecting; }

    void Fill();
    void Collect() override;
    void Close();

    Framework::KeyedEvent<PurchaseResultPopup&> DeactivateEvent;

    Engine::Ref<Core::WindowBaseView> windowBaseView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> firstPackView;
    Engine::Ref<View::ShopChestView> chestView;
    Engine::Ref<Engine::GameObject> chestStartPoint;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    Engine::Routine FillRoutine();
    Engine::Routine CollectRoutine();
    void Rebase(Framework::Inventory::ItemOrBonusCarrier& carrier);

    Framework::Inventory::ItemOrBonusPack firstPack;
    bool collecting = false;
    Engine::RoutineHandle fillRoutine;
    Engine::RoutineHandle collectRoutine;
    Engine::Ref<View::ShopChestView> openedChest;
    std::shared_ptr<int> pending = std::make_shared<int>(0);
};

}  // namespace Varko::Shop
