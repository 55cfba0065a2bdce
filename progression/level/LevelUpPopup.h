#pragma once
// The pop-up in which the player takes the prize of a level reached.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusFixedListView;
}

namespace Varko::Player {

class PlayerData;

/// Names the level whose prize is taken (the committed level + 1), shows the prize waiting and
/// holds the HUD bars while it is open. `CollectReward` and `Collect` are bound by the template
/// to its buttons; its destruction fires the level-up offers when no minigame is active or
/// pending. Every view reference is optional.
class LevelUpPopup : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(LevelUpPopup)
    LevelUpPopup() = default;
    LevelUpPopup(const LevelUpPopup& other);

    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "LevelUpPopup";

    /// Opens the configured template while a prize can be taken, gives it the player's data and
    /// calls `hideAction` (when given) when it goes; false and nothing opened otherwise.
    static bool Show(Core::PopUpFactory& factory, PlayerData* playerData, std::function<void()> hideAction);
    /// The code-built template: window, "Level" text, a row of reward views, "NoReward" label,
    /// "ButtonCollect".
    static void BuildTemplate(Engine::GameObject& root);

    [[nodiscard]] PlayerData* GetPlayerData() const { return playerData; }
    /// A different model marks the pop-up for repaint.
    void SetPlayerData(PlayerData* value);
    void UpdateState(bool forcing);
    /// Flies the reward of one view to the HUD (the first use opens the delivery pop-up).
    void CollectReward(std::int32_t viewIndex);
    /// Takes the prize and closes the window.
    void Collect();

    void OnCloned(const Engine::CloneMap& map) override;

    /// When the pop-up object is destroyed.
    Engine::Event<> DeactivateEvent;

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Framework::TextFormatEntity> levelTextFormat;
    Engine::Ref<Framework::Inventory::ItemOrBonusFixedListView> rewardView;
    Engine::Ref<Engine::GameObject> noRewardLabel;
    /// Made on the first `CollectReward`.
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    PlayerData* playerData = nullptr;
    bool invalidateState = true;
    bool barsBlocked = false;
};

}  // namespace Varko::Player
