#pragma once
// The pop-up that pays the daily quest's final reward out of a chest.

#include <memory>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Util {
class DynamicSortingOrder;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCarrier;
class ItemOrBonusDelivery;
class ItemOrBonusPackView;
class ItemOrBonusView;
}

namespace Varko::DailyQuest::View {

class DailyQuestChestView;

/// The chest flies in from the quest window's header chest and opens; the rewards fly into
/// their slots 0.15 s apart; collect sends the quest's collect (when the quest item is held)
/// and flies them to the HUD in reverse order, closing after the last carrier. The close
/// button works until the collect flight has begun. While enabled the HUD bars are held.
class DailyQuestChestPopup : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(DailyQuestChestPopup)
    DailyQuestChestPopup() = default;
    /// A copy starts without reward and subscribers.
    DailyQuestChestPopup(const DailyQuestChestPopup& other);

    static constexpr float kStepSeconds = 0.15F;

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Reward() const { return reward; }
    void SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value);
    /// Where the chest starts its flight, in world space.
    void SetStartPosition(Engine::Vector2 position) { startPosition = position; }
    [[nodiscard]] Engine::Vector2 StartPosition() const { return startPosition; }
    [[nodiscard]] bool Collecting() const { return collecting; }

    // Bound in the template.
    void Collect();
    void Close();
    void OnAppearChest();
    void Fill();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Core::WindowBaseView> windowBaseView;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewardView;
    Engine::Ref<DailyQuestChestView> chestView;
    Engine::Ref<Engine::GameObject> chestStartPoint;
    Engine::Ref<Framework::Inventory::ItemOrBonusDelivery> delivery;
    Engine::Ref<Engine::Button> collectButton;
    /// Puts each carrier above the pop-up's canvas (its order + 2), so the rewards fly in front.
    Engine::Ref<Util::DynamicSortingOrder> dynamicSortingOrder;
    Engine::Ref<Engine::ParticleSystem> chestAppearEffect;
    Engine::Ref<Engine::ParticleSystem> saluteEffect;

    Engine::Event<DailyQuestChestPopup&> destroyEvent;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    bool LaunchToSlot(Framework::Inventory::ItemOrBonusView& slot, const std::shared_ptr<int>& counter);
    bool LaunchToHud(Framework::Inventory::ItemOrBonusView& slot, const std::shared_ptr<int>& counter);
    /// Puts the carrier above the pop-up's canvas; answers the carrier's own order after it (0 for
    /// a carrier without a canvas).
    int Rebase(Framework::Inventory::ItemOrBonusCarrier& carrier);
    Engine::Routine FillRoutine();
    Engine::Routine CollectRoutine();
    void HideAndDestroy();

    std::vector<BrisenKovald::Server::ItemOrBonus> reward;
    bool collecting = false;
    bool barsBlocked = false;
    bool filling = false;
    Engine::Vector2 startPosition{};
    Engine::SubscriptionId openSubscription = 0;
    Engine::SubscriptionId shownSubscription = 0;
};

}  // namespace Varko::DailyQuest::View
