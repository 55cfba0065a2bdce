#pragma once
// The tournament's HUD widget: the reward badge, the change badge, the timer and the place.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Tournament {

/// Redrawn when enabled and on every controller update.
class TournamentNotifications final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TournamentNotifications)

    void Redraw();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> rewardPic;
    Engine::Ref<Engine::GameObject> notificationPic;
    Engine::Ref<Engine::GameObject> timer;
    Engine::Ref<Engine::GameObject> place;
    Engine::Ref<Framework::TextFormatEntity> placeText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::Tournament
