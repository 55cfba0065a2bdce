#pragma once
// The counter of one tool item: the player's amount of the tool a restart of the collect
// minigame costs.

#include <cstdint>
#include <memory>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class RichTextLabel;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework::Inventory {
class ItemSpriteContainer;
}

namespace Varko::Collecting {

/// Follows the player's data between exposing and disposing. While the HUD bars are blocked (a
/// reward is flying in) a change of the tool is not shown; a delivery's counter animation adds
/// its amount, and the unblock reads the amount again.
class ToolView final : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(ToolView)
    ToolView() = default;
    ToolView(const ToolView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] BrisenKovald::Enums::ItemType ToolType() const { return toolType; }
    void SetToolType(BrisenKovald::Enums::ItemType value);
    [[nodiscard]] std::int64_t ToolsCount() const { return toolCount; }
    void SetToolsCount(std::int64_t value);
    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);

    Engine::Ref<Engine::RichTextLabel> toolsCountText;
    Engine::Ref<Engine::Image> toolIconImage;
    std::shared_ptr<Framework::Inventory::ItemSpriteContainer> toolSprites;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    void OnConsumableItemChanged(std::int32_t packedType, std::int64_t value);
    void OnUpdateCounter(BrisenKovald::Enums::ItemType itemType, std::int64_t count, float duration);
    void OnUnblock();
    [[nodiscard]] std::int64_t PlayerAmount() const;

    Features::IPlayerData* player = nullptr;
    Engine::SubscriptionId playerSubscription = 0;
    Engine::SubscriptionId counterSubscription = 0;
    Engine::SubscriptionId unblockSubscription = 0;
    std::int64_t toolCount = -1;
    BrisenKovald::Enums::ItemType toolType = BrisenKovald::Enums::ItemType::toolCollectRestart;
};

}  // namespace Varko::Collecting
