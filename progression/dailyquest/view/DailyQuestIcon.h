#pragma once
// The daily quest's icon on the HUD: opens the quest window.

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::DailyQuest {
class DailyQuestController;
}

namespace Varko::DailyQuest::View {

/// Follows the quest while enabled: animator bool "enabled" = the quest is active, the badge
/// (`hasNotification`) for a new quest, unseen progress or completion, the countdown unless a
/// held quest is complete.
class DailyQuestIcon : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyQuestIcon)
    DailyQuestIcon() = default;
    /// A copy starts unsubscribed.
    DailyQuestIcon(const DailyQuestIcon& other);

    /// Bound to the icon's button.
    void OnClick();
    void Refresh();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Event<bool> hasNotification;
    Engine::Ref<Engine::GameObject> timerObject;
    Engine::Ref<Engine::Animator> animator;
    std::string enabledParameter = "enabled";
    /// The template's badge, shown with `hasNotification`.
    Engine::Ref<Engine::GameObject> badge;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DailyQuestController* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::DailyQuest::View
