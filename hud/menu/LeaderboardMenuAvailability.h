#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class ILeaderboards;
}

namespace Varko::Hud {

/// Shows the menu's leaderboard entry exactly while the leaderboards are enabled (the client
/// configuration's "leaderboard" section); follows each new configuration while enabled.
class LeaderboardMenuAvailability final : public Framework::GameBehaviour {
public:
    LeaderboardMenuAvailability() = default;
    LeaderboardMenuAvailability(const LeaderboardMenuAvailability& other) : GameBehaviour(other), leaderboardButton(other.leaderboardButton) {}
    ENGINE_CLONEABLE(LeaderboardMenuAvailability)

    void RefreshState();
    void OnCloned(const Engine::CloneMap& map) override { leaderboardButton = map.Map(leaderboardButton); }

    Engine::Ref<Engine::GameObject> leaderboardButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Features::ILeaderboards* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Hud
