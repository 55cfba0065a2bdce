#pragma once
// The attack screen's HUD: the attacked player with the bet and combo factors on top, the shot's
// outcome at the bottom, and the friends, revenge and complete buttons.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Effects {
class RewardAndComboView;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}
namespace Varko::Services {
class IUserInfo;
}

namespace Varko::Locations {

/// The panels' animators take the trigger "Hide" and "Show", as does `header`. The factors come
/// from the installed context's attack controller. Every reference is optional. Main thread only.
class AttackHud final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(AttackHud)
    static constexpr const char* SUCCESS_TEXT = "ui.attack.bottom_info_success";
    static constexpr const char* BLOCKED_TEXT = "ui.attack.bottom_info_blocked";

    AttackHud() = default;
    AttackHud(const AttackHud& other);

    Engine::Ref<Engine::GameObject> topPanel;
    Engine::Ref<Engine::GameObject> bottomPanel;
    Engine::Ref<Framework::Users::UserWidget> userwidget;
    Engine::Ref<Framework::TextFormatEntity> textInfo;
    Engine::Ref<Engine::Animator> header;
    Engine::Ref<Effects::RewardAndComboView> rewardMultiplierView;

    Engine::Event<> evOnFriendsClick;
    Engine::Event<> evOnRevengeClick;
    Engine::Event<> evOnCompleteClick;

    /// Shows the top panel with the user and the attack's bet and chain factors.
    void Showtop(std::int64_t userId);
    void HideTop();
    /// The outcome line: success or blocked, the user's long name and the reward.
    void ShowBotttom(bool isSuccess, std::int64_t reward, const Services::IUserInfo* user);
    void HideBotttom();
    void ShowCongrad();

    void OnFriendsClick() { evOnFriendsClick.Invoke(); }
    void OnRevengeClick() { evOnRevengeClick.Invoke(); }
    void OnCompleteClick() { evOnCompleteClick.Invoke(); }

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
