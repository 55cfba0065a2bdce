// The console's buttons: grants and developer operations, the location cheats, forced spins and
// the local switches.

#include <algorithm>
#include <array>
#include <vector>

#include "assets/bundles/BundleManager.h"
#include "cheats/console/CheatConsoleContext.h"
#include "cheats/console/CheatPopup.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/TextLabel.h"
#include "locations/model/LocationManager.h"
#include "server/protocol/CheatCommands.h"
#include "server/protocol/Enums.h"
#include "slot/machine/BanditManager.h"

namespace Varko::Cheats {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Protocol::CheatCommands;
using BrisenKovald::Protocol::CheatOperation;

namespace {

// The order is the cycle that GameSpeedup steps through. The current factor is looked up by exact
// float equality, so only a value taken from this list is recognised.
constexpr std::array<float, 5> kSpeedups{1.0F, 1.5F, 2.0F, 4.0F, 0.3F};
constexpr std::array<std::int32_t, 3> kCheatScales{0, 3, 2};

bool ClosesAfter(CheatOperation operation) {
    switch (operation) {
    case CheatOperation::ResetPersonalEvent:
    case CheatOperation::AdvancePersonalEvent:
    case CheatOperation::SwitchPersonalEvent:
    case CheatOperation::ExtraBonusPersonalEvent: return true;
    // The next location keeps the console open for a series, unless the left Control key is held.
    case CheatOperation::NextLocationCheat: return Engine::Input::GetKey(Engine::KeyCode::LeftControl);
    default: return false;
    }
}

}  // namespace

void CheatPopup::Operation(CheatOperation operation, std::int32_t count) {
    // The selected location goes along with the operation whatever its kind. Send makes the
    // permission check, and the console closes for the operations listed above even when the
    // request was refused.
    Send(CheatCommands::ForOperation(operation, count, currentLocationId));
    if (ClosesAfter(operation)) Close();
}

void CheatPopup::CheatString(const std::string& text) {
    try {
        (void)ExecuteCommand("cheat", {text});
    } catch (...) {
        // A bound text that does not parse sends nothing.
    }
}

// Locations ---------------------------------------------------------------------------------------

void CheatPopup::IncrementLocationIndex() {
    const std::int32_t previous = currentLocationId;
    ++currentLocationId;
    // An id without a name undoes the step: with names for 0 to 6, a press at 6 tries 7 and
    // returns to 6.
    if (LocationName(currentLocationId).empty()) currentLocationId = previous;
    if (LocationIndexInfo) LocationIndexInfo->SetText(LocationName(currentLocationId));
}

void CheatPopup::DecrementLocationIndex() {
    --currentLocationId;
    // The fallback here is 0, not the previous id. A step from 0 tries -1, and if that has no name
    // the selection lands on 0 again.
    if (LocationName(currentLocationId).empty()) currentLocationId = 0;
    if (LocationIndexInfo) LocationIndexInfo->SetText(LocationName(currentLocationId));
}

void CheatPopup::TakePrizeAndFinishLocation() {
    // The check has to come before the routine starts, because the routine takes the start bonus
    // through LocationManager, which does not pass through the check in Send.
    if (!Permitted("take prize and finish location")) return;
    StartRoutine(TakePrizeAndFinishLocationRoutine());
}

Engine::Routine CheatPopup::TakePrizeAndFinishLocationRoutine() {
    ICheatConsoleContext* context = ContextOrNull();
    Locations::LocationManager* locations = context != nullptr ? context->CheatLocationsOrNull() : nullptr;
    if (locations != nullptr && locations->LocationHasStartBonus(currentLocationId)) locations->LocationTakeBonus(currentLocationId);
    // The list is built once from the location selected at this point, so changing the selection
    // while the routine waits does not alter the commands. Each command waits a frame first, and
    // the pointers above are not used after the first wait.
    for (const auto& command : CheatCommands::TakePrizeAndFinishLocation(currentLocationId)) {
        co_await Engine::NextFrame();
        Send(command);
    }
}

// Forced spins ------------------------------------------------------------------------------------

bool CheatPopup::MainReelsHold(BanditSlot symbol) const {
    ICheatConsoleContext* context = ContextOrNull();
    Bandit::BanditManager* bandit = context != nullptr ? context->CheatBanditOrNull() : nullptr;
    // Without a machine the answer is no, so BanditAttack, and BanditSpin with `whenOnReels`, send
    // nothing.
    if (bandit == nullptr) return false;
    const std::vector<BanditSlot> reels = bandit->BanditSlots(Features::ChallengeId::Zero);
    return std::find(reels.begin(), reels.end(), symbol) != reels.end();
}

void CheatPopup::BanditSpin(BanditSlot symbol, std::int32_t bet, bool whenOnReels) {
    if (whenOnReels && !MainReelsHold(symbol)) return;
    const std::array<BanditSlot, 3> three{symbol, symbol, symbol};
    CheatSpin(bet, three);
}

void CheatPopup::BanditAttack(std::int32_t bet) {
    for (const BanditSlot symbol : {BanditSlot::Attack, BanditSlot::AttackX2, BanditSlot::AttackX3}) {
        // Reels that hold Attack and AttackX3 but not AttackX2 lead to two CheatSpin calls, Attack
        // first.
        if (!MainReelsHold(symbol)) continue;
        const std::array<BanditSlot, 3> three{symbol, symbol, symbol};
        CheatSpin(bet, three);
    }
}

// Switches ----------------------------------------------------------------------------------------

void CheatPopup::GameSpeedup() {
    ICheatConsoleContext* context = ContextOrNull();
    Core::GameSpeedupController* speedup = context != nullptr ? context->CheatSpeedupOrNull() : nullptr;
    if (speedup == nullptr) return;
    const float current = speedup->CheatSpeedup();
    const auto found = std::find(kSpeedups.begin(), kSpeedups.end(), current);
    // A factor outside the cycle stays as it is.
    if (found != kSpeedups.end()) {
        // The last entry leads back to the first: 4 is followed by 0.3, and 0.3 by 1.
        const auto next = std::next(found) == kSpeedups.end() ? kSpeedups.begin() : std::next(found);
        speedup->SetCheatSpeedup(*next);
    }
    if (timescaleTf) {
        // The factor is read back after the step, so the label shows what the controller holds.
        timescaleTf->SetText(Engine::Format("TimeScale {0} CheatScale {1}", Engine::Time::TimeScale(), speedup->CheatSpeedup()));
    }
}

void CheatPopup::CheatScaleClick() {
    const auto found = std::find(kCheatScales.begin(), kCheatScales.end(), cheatScale);
    if (found == kCheatScales.end()) {
        cheatScale = 3;
    } else {
        cheatScale = std::next(found) == kCheatScales.end() ? kCheatScales.front() : *std::next(found);
    }
    for (auto& label : cheatScaleTfs) {
        if (label) label->SetText(Engine::Format("CheatScale {0}", cheatScale));
    }
    Engine::StoredSettings& settings = Engine::StoredSettings::Shared();
    settings.SetInt(CUSTOM_SCALE_PREF, cheatScale);
    (void)settings.Save();
}

void CheatPopup::CheatBanditClick() {
    ++fakeLocationForBanditView;
    // The first click turns -1, nothing forced, into 0. Past the last named location the index
    // returns to 0 and not to -1, so clicking does not switch the forcing off again.
    if (LocationName(fakeLocationForBanditView).empty()) fakeLocationForBanditView = 0;
    ShowSwitchStates();
}

}  // namespace Varko::Cheats
