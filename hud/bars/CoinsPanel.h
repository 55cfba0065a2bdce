#pragma once
// The coins bar: the player's coins under the bar-sync rule.

#include "engine/scene/Object.h"
#include "hud/bars/ResourcePanel.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Hud {

/// Mirrors `PlayerData.Coins`, counts on the hub's requests for `coins`, opens the shop on its page.
class CoinsPanel final : public ResourcePanel {
public:
    ENGINE_CLONEABLE(CoinsPanel)

    CoinsPanel() = default;
    CoinsPanel(const CoinsPanel&) = default;

    /// The icon; trigger "Bubble" after an increase.
    Engine::Ref<Engine::Animator> coin;
    /// The point that advert-coin effects fly to.
    Engine::Ref<Engine::GameObject> coinTarget;

    /// Set once the warning about bars blocked at start was written in this run.
    static bool loggedError;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] std::int64_t Value(const Player::PlayerData& player) const override;
    [[nodiscard]] Engine::SubscriptionId SubscribeChange(Player::PlayerData& player, std::function<void()> handler) override;
    void UnsubscribeChange(Player::PlayerData& player, Engine::SubscriptionId id) override;
    [[nodiscard]] ItemType CounterType() const override { return ItemType::coins; }
    [[nodiscard]] Features::ShopPageType ShopPage() const override { return Features::ShopPageType::Coins; }
    [[nodiscard]] bool& LoggedError() const override { return loggedError; }
    [[nodiscard]] const char* StartWarning() const override { return "[CoinsPanel] [Start] but bars blocked"; }
    [[nodiscard]] Engine::Animator* IconOrNull() const override { return coin.Get(); }
    [[nodiscard]] const char* ClassName() const override { return "CoinsPanel"; }
};

}  // namespace Varko::Hud
