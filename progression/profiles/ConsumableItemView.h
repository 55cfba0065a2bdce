#pragma once
// One count of the player's consumables with its icon and colour, able to hold back an amount
// that an animation still has to deliver.

#include <cstdint>
#include <memory>

#include "assets/views/components/StateComponent.h"
#include "core/features/ILocalDeltaCounter.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
}
namespace BrisenKovald::Server {
class ItemUnit;
}
namespace Varko::Framework::Inventory {
class ItemColorContainer;
class ItemSpriteContainer;
}
namespace Varko::Player {
class PlayerData;
}

namespace Varko::Profiles::VIew {

/// Shows the player's count of `packedType` less the held-back local delta. While exposed it
/// follows the game context's player data; a box opening holds its reward back
/// (`AddLocalDelta`) until the box closes (`ResetLocalDelta`). Repaints at most once per frame.
/// Every reference is optional. Main thread only.
class ConsumableItemView final : public Util::Components::StateComponent, public Features::ILocalDeltaCounter {
public:
    ConsumableItemView() = default;
    ConsumableItemView(const ConsumableItemView& other);
    ENGINE_CLONEABLE(ConsumableItemView)

    /// A child `name` counting `type` with its icon and count label.
    static ConsumableItemView& Build(Engine::GameObject& parent, const char* name, BrisenKovald::Enums::ItemType type);

    /// `itemCount` less `localDelta`.
    [[nodiscard]] std::int64_t Count() const { return itemCount - localDelta; }
    /// Sets the count read; a different one repaints.
    void SetCount(std::int64_t value);
    [[nodiscard]] Player::PlayerData* GetPlayer() const { return player; }
    /// Moves the subscription to the new player, reads its count (0 without one) and repaints.
    void SetPlayer(Player::PlayerData* value);
    /// For a unit of the view's type: holds back its amount (replacing an earlier one), and
    /// repaints.
    void AddLocalDelta(const BrisenKovald::Server::ItemUnit& item) override;
    /// Holds nothing back any more, and repaints.
    void ResetLocalDelta() override;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::TextLabel> countText;
    Engine::Ref<Engine::Image> iconImage;
    std::int32_t packedType = 0;
    std::int32_t maxNumberOfDigits = 3;
    std::shared_ptr<Framework::Inventory::ItemColorContainer> itemColors;
    std::shared_ptr<Framework::Inventory::ItemSpriteContainer> itemSprites;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    void OnConsumableItemChanged(std::int32_t type, std::int64_t count);

    Player::PlayerData* player = nullptr;
    Engine::SubscriptionId playerSubscription = 0;
    std::int64_t itemCount = -1;
    std::int64_t localDelta = 0;
};

}  // namespace Varko::Profiles::VIew
