#pragma once
// The pop-up that pays the daily quest's final reward out of a chest.

#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::DailyQuest::View {

class DailyQuestChestPopup : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(DailyQuestChestPopup)
    DailyQuestChestPopup() = default;
    /// A copy starts without reward and subscribers.
    DailyQuestChestPopup(const DailyQuestChestPopup& other);

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Reward() const { return reward; }
    void SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value);
    /// Where the chest starts its flight, in world space.
    void SetStartPosition(Engine::Vector2 position) { startPosition = position; }
    [[nodiscard]] Engine::Vector2 StartPosition() const { return startPosition; }

    Engine::Event<DailyQuestChestPopup&> destroyEvent;

private:
    std::vector<BrisenKovald::Server::ItemOrBonus> reward;
    Engine::Vector2 startPosition{};
};

}  // namespace Varko::DailyQuest::View
