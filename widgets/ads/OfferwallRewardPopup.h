#pragma once
// The window that shows what the offerwall earned and claims it with its collect button.

#include <functional>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class Animator;
class Button;
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Ads {

/// Shows the rewards of the player's offerwall box. The collect button stays off until the window
/// has shown; its click runs the completion (the box's claim) once and closes the window. While
/// enabled, the HUD bars are blocked so they do not move before the rewards reach them.
class OfferwallRewardPopup final : public Util::Components::StateComponent {
public:
    using Callback = std::function<void()>;

    OfferwallRewardPopup() = default;
    /// A copy starts without a completion and without subscriptions.
    OfferwallRewardPopup(const OfferwallRewardPopup& other);
    ENGINE_CLONEABLE(OfferwallRewardPopup)

    /// The game-configuration field of the window's template.
    static constexpr const char* CONFIG_FIELD = "OfferwallRewardsPopup";
    /// Opens the configured `OfferwallRewardsPopup` showing the rewards; `OnComplete` (when
    /// given) runs when the player collects them; event OfferwallReward.
    static void Show(Core::PopUpFactory& factory, const std::vector<BrisenKovald::Server::ItemOrBonus>& reward,
                     Callback OnComplete);
    /// Builds the window's template below `root` (registered by the pop-up catalogue).
    static void BuildTemplate(Engine::GameObject& root);

    /// Keeps the completion (may be empty) and shows the rewards at once.
    void Init(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, Callback completion);
    /// Bound to the collect button.
    void Collect();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Core::WindowBaseView> windowBase;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewardPackView;
    Engine::Ref<Engine::Button> collectButton;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowShown();

    Callback actionOnCollectOrNull;
    Engine::Ref<Core::WindowBaseView> shownWindow;
    Engine::SubscriptionId shownId = 0;
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Ads
