#pragma once

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class TextLabel;
}

namespace Varko::Hud {

class IMenuViewContext;

/// The menu button's badge: reward boxes + unread journal entries + achievements with a reward
/// waiting + pyramid bonuses; hidden at 0.
class MainMenuEventCounter final : public Util::Components::StateComponent {
public:
    MainMenuEventCounter() = default;
    MainMenuEventCounter(const MainMenuEventCounter& other) : StateComponent(other), counter(other.counter), counterText(other.counterText) {}
    ENGINE_CLONEABLE(MainMenuEventCounter)

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::TextLabel> counterText;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnUpdateState() override;

private:
    IMenuViewContext* subscribed = nullptr;
    Engine::SubscriptionId boxes = 0;
    Engine::SubscriptionId achievements = 0;
    Engine::SubscriptionId journal = 0;
    Engine::SubscriptionId pyramid = 0;
};

}  // namespace Varko::Hud
