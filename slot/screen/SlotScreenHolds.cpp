/*
 * Keeps a slot screen's claims on shared systems in balance and carries out the common steps of a
 * spin's result. Bar blocks and important animations are counted per screen, so the release
 * methods give back no more than was taken and ReleaseAll can empty both counts when the screen
 * goes. The static methods keep no state of their own: they check a result, charge its bet, and
 * turn the reels, working on what the caller passes in.
 */
#include "slot/screen/SlotScreenHolds.h"

#include "core/counters/Counters.h"
#include "core/features/BanditWinInfo.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "services/userreports/UserReporter.h"
#include "slot/machine/BanditManager.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSymbols.h"
#include "slot/reels/SlotMachine.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bandit {

namespace {

Core::Counters* CountersOrNull() {
    Framework::IViewContext* view = Framework::GameBehaviour::ContextOrNull();
    return view != nullptr ? view->CountersOrNull() : nullptr;
}

}  // namespace

void SlotScreenHolds::BlockBars() {
    ++barBlocker;
    if (logBars) Engine::Log::Info("[Bandit] EffectSystem.BlockBars");
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void SlotScreenHolds::UnblockBars() {
    // Blocks nest: after two BlockBars calls the count is 2, two calls here bring it to 0, and a
    // third returns at this check without touching a block that someone else holds.
    if (barBlocker <= 0) return;
    --barBlocker;
    if (logBars) Engine::Log::Info("[Bandit] EffectSystem.UnblockBars");
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

void SlotScreenHolds::CountImportantAnimation() {
    if (Core::Counters* counters = CountersOrNull()) {
        counters->Increment(Core::CounterID::NumImportantAnimations, 1);
        // Counted only when the shared counter really went up, so a later release does not take
        // away another holder's animation.
        ++importantAnimations;
    }
}

void SlotScreenHolds::ReleaseImportantAnimation() {
    if (importantAnimations <= 0) return;
    // Lowered even when the shared counters are gone; otherwise the loop in ReleaseAll would not
    // end.
    --importantAnimations;
    if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
}

void SlotScreenHolds::ReleaseAll() {
    while (barBlocker > 0) UnblockBars();
    while (importantAnimations > 0) ReleaseImportantAnimation();
}

bool SlotScreenHolds::Admit(const BanditWinInfo& info, Features::ChallengeId machine, bool& isSpinning, Engine::GameObject* touchBlocker,
                            const char* withoutPressWarning) {
    // Checked first, so another machine's result changes neither the touch blocker nor the
    // caller's spinning flag.
    if (info.challengeId != machine) {
        Engine::Log::WarningF("BANDIT CHALLENGE ANSWER CAME BUT WRONG ID came={0}  current={1}", info.challengeId.Value, machine.Value);
        return false;
    }
    if (!isSpinning) {
        Engine::Log::Warning(withoutPressWarning);
        SetTouchBlocker(touchBlocker, true);
        isSpinning = true;
    }
    return true;
}

void SlotScreenHolds::ChargeBet(const BanditManager* manager, Features::ChallengeId machine, std::int32_t bet) {
    Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    // The change is negative because the bet is spent: a price of 5 and a bet of 3 animate the
    // counter by -15.
    if (effects != nullptr && manager != nullptr) effects->AnimateCounter(manager->PriceType(machine), -(manager->PriceNum(machine) * bet), -1);
}

void SlotScreenHolds::ReportInactive(const char* errorLine) {
    Engine::Log::Error(errorLine);
    Util::UserReporter::SendSilentReport(Util::UserReportType::Bug, "Spin answer came but bandit is inactive", "", "");
}

void SlotScreenHolds::SetTouchBlocker(Engine::GameObject* touchBlocker, bool active) {
    if (touchBlocker != nullptr && touchBlocker->ActiveSelf() != active) touchBlocker->SetActive(active);
}

// The reels' reference and the strip are taken by value and live as long as the routine does. The
// manager, info, config and winSlotType are not copied, so the caller must keep them alive until
// it ends.
Engine::Routine SlotScreenHolds::SpinReels(Engine::Ref<SlotMachine> reels, BanditManager* manager, const BanditWinInfo& info,
                                           std::vector<BanditSlot> strip, const BanditConfig& config, const char* logPrefix,
                                           BanditSlot& winSlotType) {
    SlotMachine* machine = reels.Get();
    if (machine == nullptr) co_return;
    const std::vector<BanditSlot> symbols(info.combination.begin(), info.combination.end());
    const auto stops = BanditSymbols::GetStopIndices(symbols, strip, config.drumsCount, logPrefix);
    // Written before the reels start to turn, so the caller can rely on it once the routine has
    // ended, unless the machine was already gone at the start.
    winSlotType = stops.winSlotType;
    machine->SpinDrums(stops.indices, config.getRandom());
    // Asks the reference anew at each check, because the machine may be destroyed during the wait;
    // a machine that is gone counts as stopped.
    auto stopped = [reels] { return reels.Get() == nullptr || reels.Get()->SpinCompleted(); };
    auto wait = Engine::WaitUntil(stopped);
    co_await std::move(wait);
    if (manager != nullptr && reels.Get() != nullptr) manager->SetPrevSlotMachineIndices(reels.Get()->GetCurrentIndices());
}

}  // namespace Varko::Bandit
