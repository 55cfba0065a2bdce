/*
 * Supplies ResourcePanel with the coins side of its work: the value to show and the change event
 * to follow.
 */
#include "hud/bars/CoinsPanel.h"

#include "engine/animation/Animator.h"
#include "progression/player/PlayerData.h"

namespace Varko::Hud {

bool CoinsPanel::loggedError = false;

void CoinsPanel::OnCloned(const Engine::CloneMap& map) {
    ResourcePanel::OnCloned(map);
    coin = map.Map(coin);
    coinTarget = map.Map(coinTarget);
}

std::int64_t CoinsPanel::Value(const Player::PlayerData& player) const { return player.Coins(); }

Engine::SubscriptionId CoinsPanel::SubscribeChange(Player::PlayerData& player, std::function<void()> handler) {
    // The event's 64-bit amount is dropped because the handler takes no argument; the current
    // amount is available through Value.
    return player.evCoinsChanged.Subscribe([handler = std::move(handler)](std::int64_t) { handler(); });
}

void CoinsPanel::UnsubscribeChange(Player::PlayerData& player, Engine::SubscriptionId id) { player.evCoinsChanged.Unsubscribe(id); }

}  // namespace Varko::Hud
