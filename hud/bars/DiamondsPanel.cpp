/*
 * Supplies ResourcePanel with the diamonds side of its work: the value to show and the change
 * event to follow.
 */
#include "hud/bars/DiamondsPanel.h"

#include "engine/animation/Animator.h"
#include "progression/player/PlayerData.h"

namespace Varko::Hud {

bool DiamondsPanel::loggedError = false;

void DiamondsPanel::OnCloned(const Engine::CloneMap& map) {
    ResourcePanel::OnCloned(map);
    animator = map.Map(animator);
    target = map.Map(target);
}

std::int64_t DiamondsPanel::Value(const Player::PlayerData& player) const { return player.Diamonds(); }

Engine::SubscriptionId DiamondsPanel::SubscribeChange(Player::PlayerData& player, std::function<void()> handler) {
    // This event carries a 32-bit amount, unlike the 64-bit one for coins; the wrapper drops it,
    // so both panels accept the same kind of handler.
    return player.evDiamondsChanged.Subscribe([handler = std::move(handler)](std::int32_t) { handler(); });
}

void DiamondsPanel::UnsubscribeChange(Player::PlayerData& player, Engine::SubscriptionId id) { player.evDiamondsChanged.Unsubscribe(id); }

}  // namespace Varko::Hud
