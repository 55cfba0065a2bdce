#pragma once
// The super-prize line: its chest stands towards the player who leads.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class Sequence;
}  // namespace Engine

namespace Varko::Shuffle::View {

class ItemOrBonusCounterView;

/// The chest's animator; the bool "moving" holds while it moves.
class SuperPrizeChestWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(SuperPrizeChestWidget)
    void SetMoving(bool moving);
    [[nodiscard]] bool Moving() const { return moving; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> animator;
    bool moving = false;
};

/// The chest is at `zeroPoint` for an even duel, `ownPoint` while the player leads and
/// `enemyPoint` while the opponent does.
class SuperPrizeWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(SuperPrizeWidget)
    SuperPrizeWidget() = default;
    SuperPrizeWidget(const SuperPrizeWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Placed without animation.
    void Reset(std::int32_t advantage, std::int32_t packedSuperPrize);
    /// After a round: moves the chest and promotes the prize when the advantage changed.
    void PromoteReward(std::int32_t advantage, std::int32_t packedReward);
    [[nodiscard]] ItemOrBonusCounterView* View() const { return view.Get(); }
    [[nodiscard]] std::int32_t CurrentAdvantage() const { return currentAdvantage; }
    [[nodiscard]] bool Moving() const { return currentPromoteSeq != nullptr; }

    std::vector<Engine::Ref<ItemOrBonusCounterView>> rewards;
    Engine::Ref<Engine::GameObject> slot;
    float movementDurationInSec = 1;
    Engine::Ref<SuperPrizeChestWidget> chest;
    Engine::Ref<Engine::GameObject> zeroPoint;
    Engine::Ref<Engine::GameObject> ownPoint;
    Engine::Ref<Engine::GameObject> enemyPoint;

protected:
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] Engine::GameObject* PlaceFor(std::int32_t advantage) const;
    void PlaceAtOnce();
    void ValidateView(std::int32_t packedReward);

    std::int32_t currentAdvantage = 0;
    std::shared_ptr<Engine::Sequence> currentPromoteSeq;
    Engine::Ref<ItemOrBonusCounterView> view;
    std::int32_t packedSuperPrize = 0;
};

}  // namespace Varko::Shuffle::View
