/*
 * Declares the badge component, whose subscription lives only between enable and disable. The two
 * public references are set up from outside and follow a clone; the private pair belongs to one
 * instance.
 */
#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Achievements {

class AchievementList;

/// The badge with the number of achievements whose reward waits; hidden at 0.
class AchievementsCounter final : public Framework::GameBehaviour {
public:
    AchievementsCounter() = default;
    // Leaves `subscribed` null and `subscription` 0, so a copy never unsubscribes with its
    // source's id.
    AchievementsCounter(const AchievementsCounter& other) : GameBehaviour(other), counter(other.counter), counterText(other.counterText) {}
    ENGINE_CLONEABLE(AchievementsCounter)

    void Repaint();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Framework::TextFormatEntity> counterText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AchievementList* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Achievements
