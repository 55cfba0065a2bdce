#pragma once

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "widgets/counters/CountBadge.h"

namespace Varko::Hud {

class IMenuViewContext;

/// The menu button's badge: reward boxes + unread journal entries + achievements with a reward
/// waiting + pyramid bonuses; hidden at 0.
class MainMenuEventCounter final : public Framework::CountBadge {
public:
    MainMenuEventCounter() = default;
    MainMenuEventCounter(const MainMenuEventCounter& other) : CountBadge(other) {}
    ENGINE_CLONEABLE(MainMenuEventCounter)

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    IMenuViewContext* subscribed = nullptr;
    Engine::SubscriptionId boxes = 0;
    Engine::SubscriptionId achievements = 0;
    Engine::SubscriptionId journal = 0;
    Engine::SubscriptionId pyramid = 0;
};

}  // namespace Varko::Hud
