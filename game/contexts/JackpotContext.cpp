/*
 * Answers the jackpot views' requests for the shop and for a reward's place in the scene.
 */
#include "game/contexts/JackpotContext.h"

#include "assets/config/ConfigManager.h"
#include "core/actions/ActionQueue.h"
#include "core/features/IHints.h"
#include "core/features/IPromoController.h"
#include "core/features/IShop.h"
#include "engine/scene/GameObject.h"
#include "game/Game.h"
#include "popups/factory/PopUpFactory.h"
#include "services/ads/RewardedVideo.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/jackpot/PersonalJackpot.h"

namespace Varko::Core {

Features::IShop* JackpotContext::JackpotShopOrNull() { return premiumShop.get(); }

// Uses no member of this class: the lookup belongs to `Game`, and `reward` is forwarded unchecked,
// null included.
Engine::GameObject* JackpotContext::PlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* reward) {
    return Game::GetPlaceForBonusOrNull(reward);
}

}  // namespace Varko::Core
