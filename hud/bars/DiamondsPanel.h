#pragma once
// The diamonds bar: the player's diamonds under the bar-sync rule.

#include "engine/scene/Object.h"
#include "hud/bars/ResourcePanel.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Hud {

/// Mirrors `PlayerData.Diamonds`, counts on the hub's requests for `diamonds`, opens the shop on its page.
class DiamondsPanel final : public ResourcePanel {
public:
    ENGINE_CLONEABLE(DiamondsPanel)

    DiamondsPanel() = default;
    DiamondsPanel(const DiamondsPanel&) = default;

    /// The icon; trigger "Bubble" after an increase.
    Engine::Ref<Engine::Animator> animator;
    /// Set in the template; read by nothing here.
    Engine::Ref<Engine::GameObject> target;

    /// Set once the warning about bars blocked at start was written in this run.
    static bool loggedError;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] std::int64_t Value(const Player::PlayerData& player) const override;
    [[nodiscard]] Engine::SubscriptionId SubscribeChange(Player::PlayerData& player, std::function<void()> handler) override;
    void UnsubscribeChange(Player::PlayerData& player, Engine::SubscriptionId id) override;
    [[nodiscard]] ItemType CounterType() const override { return ItemType::diamonds; }
    [[nodiscard]] Features::ShopPageType ShopPage() const override { return Features::ShopPageType::Diamonds; }
    [[nodiscard]] bool& LoggedError() const override { return loggedError; }
    [[nodiscard]] const char* StartWarning() const override { return "[DiamondsPanel] [Start] but bars blocked"; }
    [[nodiscard]] Engine::Animator* IconOrNull() const override { return animator.Get(); }
    [[nodiscard]] const char* ClassName() const override { return "DiamondsPanel"; }
};

}  // namespace Varko::Hud
