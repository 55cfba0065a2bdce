/*
 * Holds the bandit view accessors that need complete manager types, because they convert to an
 * interface, read a member or call a method. The plain pointer getters stay inline in the header.
 */
#include "game/contexts/BanditContext.h"

#include "challenges/minitournament/MiniTournamentController.h"
#include "core/actions/ActionQueue.h"
#include "core/features/IHints.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPersonalEvents.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/scene/GameObject.h"
#include "locations/raid/ActionRaid.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/HintObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/ads/Interstitials.h"
#include "services/screentime/ScreenTimeManager.h"
#include "shop/offers/OfferController.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/machine/BanditManager.h"

namespace Varko::Core {

// Converting `ActionRaid*` to its interface needs the full class, so this cannot move into the
// header; null stays null through the conversion.
Features::IActionRaid* BanditContext::ActionRaidOrNull() { return actionRaid.get(); }

Engine::Event<const std::string&>* BanditContext::HintChangedOrNull() {
    // The event is reached through the hint manager, so the pointer must not be used after that
    // manager is gone.
    return hintManager ? &hintManager->HintChanged : nullptr;
}

bool BanditContext::TutorialActive() { return tutorial && tutorial->Active(); }

Features::IOfferTrigger* BanditContext::OffersOrNull() { return offers.get(); }

Features::IMiniTournament* BanditContext::BanditMiniTournamentOrNull() { return miniTournament.get(); }

std::int32_t BanditContext::PlayerEnergy() { return player ? player->Energy() : 0; }

std::int32_t BanditContext::PlayerLevel() { return player ? player->LevelInfo().CurrentLevel() : 0; }

// Returns true only if the marker itself has a `HintObject` whose state was set; with false,
// nothing was changed.
bool BanditContext::SetHintMarkerShown(Engine::GameObject& marker, bool shown) {
    auto* hint = marker.GetComponent<::Varko::Tutorial::HintObject>();
    if (hint == nullptr) return false;
    hint->SetState(shown ? ::Varko::Tutorial::HintObjectState::Shown : ::Varko::Tutorial::HintObjectState::Hidden);
    return true;
}

}  // namespace Varko::Core
