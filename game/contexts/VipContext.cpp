/*
 * Answers the VIP views' questions from the player, tutorial and hint managers, with a neutral
 * false, 0 or null while the manager asked for is absent.
 */
#include "game/contexts/VipContext.h"

#include "core/features/ILocationDefenceRewards.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "slot/vip/PremiumMode.h"

namespace Varko::Core {

bool VipContext::TutorialActive() { return tutorial && tutorial->Active(); }

std::int32_t VipContext::EnergyBaseMaxNum() { return player ? player->EnergyBaseMaxNum() : 0; }

std::int32_t VipContext::ShieldsBaseMaxNum() { return player ? player->ShieldsBaseMaxNum() : 0; }

bool VipContext::IsHintActive(std::string_view key) { return hintManager && hintManager->CheckHintActive(key); }

// The event lives inside the hint manager, so the pointer is valid only as long as that manager.
Engine::Event<const std::string&>* VipContext::HintChangedOrNull() {
    return hintManager ? &hintManager->HintChanged : nullptr;
}

}  // namespace Varko::Core
