#pragma once
// A tool button that a running bonus can stand in for.

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class RichTextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Features {
class IPlayerData;
}

namespace Varko::Bonuses {

class BonusHolder;

/// Usable while a bonus of `bonusType` runs or the player holds a tool of `toolType`; tells the
/// template through `isActive` and `isBonusActive`, writes the tool count and the factor.
class ToolUseButton final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ToolUseButton)

    ToolUseButton() = default;
    ToolUseButton(const ToolUseButton& other);

    void SetFactor(float value);
    [[nodiscard]] bool CanUseTool() const { return canUseTool; }
    void ValidateState();

    BrisenKovald::Enums::BonusType bonusType{};
    BrisenKovald::Enums::ItemType toolType{};
    Util::SerializableEvent<bool> isActive{"isActive"};
    Util::SerializableEvent<bool> isBonusActive{"isBonusActive"};
    Engine::Ref<Engine::RichTextLabel> count;
    Engine::Ref<Framework::TextFormatEntity> mult;
    float factor = 3.0F;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BonusHolder* holder = nullptr;
    Features::IPlayerData* player = nullptr;
    Engine::SubscriptionId addedId = 0;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId removedId = 0;
    Engine::SubscriptionId toolsId = 0;
    bool canUseTool = false;
};

}  // namespace Varko::Bonuses
