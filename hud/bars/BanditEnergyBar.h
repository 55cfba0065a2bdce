#pragma once
// The slot screen's energy bar: the player's energy under the bar-sync rule.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "hud/bars/BarSync.h"

namespace Varko::Player {
class PlayerData;
}
namespace Varko::Bandit {
class EnergyBarView;
}

namespace Varko::Hud {

/// Mirrors `PlayerData.Energy` and `EnergyMax` into its view, counts on the hub's requests for
/// `energy` and lets the view count each regeneration. Without a view nothing syncs or counts.
class BanditEnergyBar final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BanditEnergyBar)

    BanditEnergyBar() = default;
    BanditEnergyBar(const BanditEnergyBar& other) : Framework::GameBehaviour(other), view(other.view) {}

    Engine::Ref<Bandit::EnergyBarView> view;

protected:
    void OnCloned(const Engine::CloneMap& map) override { view = map.Map(view); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool SyncAllowed() const;
    void SyncIfAllowed();
    void OnEnergyChanged();
    void OnAnimateCounter(BarSync::ItemType type, std::int64_t delta, float animTime);
    void OnEnergyAddedByTimeout(std::int32_t added);

    Player::PlayerData* playerData = nullptr;
    BarSync bars;
    Engine::SubscriptionId energyId = 0;
    Engine::SubscriptionId regenerationId = 0;
    /// The id of the completion listener on the counter while enabled; 0 while disabled.
    std::uint64_t animCompleteId = 0;
    int currentEnergyCount = 0;
    int currentEnergyMax = 0;
};

}  // namespace Varko::Hud
