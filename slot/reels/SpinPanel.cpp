/*
 * Connects the reels and the roll button to the slot-machine manager. Start takes the installed
 * manager, paints the strip and subscribes; a press then sends a spin, the result starts the
 * reels, and Update notices their stop and stores the positions. The flags waitingForResult and
 * showing carry a spin through these stages and block a second one. OnDestroy undoes the
 * subscriptions, but only on objects that are still the installed ones.
 */
#include "slot/reels/SpinPanel.h"

#include <vector>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonusslots/BonusSlotLinks.h"
#include "slot/bonusslots/ExtraSlotPopupQueue.h"
#include "slot/machine/BanditManager.h"
#include "slot/reels/BanditSymbols.h"
#include "slot/reels/RollButton.h"
#include "slot/reels/SlotMachine.h"

namespace Varko::Bandit {

namespace {
// One pointer shared by all panels and not owned here. Each panel keeps the value it found in
// Start, so a later SetManager does not move a running panel to another manager.
BanditManager* installedManager = nullptr;
}

void SpinPanel::SetManager(BanditManager* value) { installedManager = value; }
BanditManager* SpinPanel::ManagerOrNull() { return installedManager; }

SpinPanel::SpinPanel() = default;
// Defined here and not in the header, because destroying the unique_ptr needs the full type of
// ExtraSlotPopupQueue, which the header only declares.
SpinPanel::~SpinPanel() = default;

SpinPanel::SpinPanel(const SpinPanel& other)
    : GameBehaviour(other),
      IBonusSlotReels(other),
      slotMachine(other.slotMachine),
      rollButton(other.rollButton),
      banditConfig(other.banditConfig),
      banditSlots(other.banditSlots) {}

void SpinPanel::Start() {
    manager = installedManager;
    SlotMachine* reels = slotMachine.Get();
    // Returning here leaves the panel without any subscription, so a press does not reach it.
    if (manager == nullptr || reels == nullptr) {
        Engine::Log::Warning("[SpinPanel] [Start] No slot-machine manager or reels: the panel stays idle");
        return;
    }
    const std::vector<BanditSlot> strip = manager->BanditSlots(BanditManager::BASE_BANDIT_ID);
    reels->CreateDrums(strip, BanditSymbols::GetBarrelSprites(strip, {&banditSlots.baseSlotSprites}));
    const auto& indices = manager->PrevSlotMachineIndices();
    // Has to follow CreateDrums, since the positions are indices into the strip set up there.
    reels->SetCurrentIndices(std::vector<int>(indices.begin(), indices.end()));
    if (RollButton* button = rollButton.Get()) {
        clickId = button->fastClick.Subscribe([this] { OnFastClick(); });
    }
    resultId = manager->evBanditResult.Subscribe([this](const std::shared_ptr<const BanditWinInfo>& info) { OnResult(info); });
    refusalId = manager->evCantSpend.Subscribe([this] {
        // The manager raises this for other callers' spins too; without a spin of its own the
        // panel ignores it.
        if (!waitingForResult) return;
        waitingForResult = false;
        Engine::Log::Info("[SpinPanel] The spin was refused");
    });
    const BonusSlotLinks& links = BonusSlotLinks::Current();
    // The extra slots need all three links; if one is missing, the panel works without them.
    if (links.bonusHolder != nullptr && links.actionQueue != nullptr && links.popUpFactory != nullptr) {
        extraSlots = std::make_unique<ExtraSlotPopupQueue>(*links.bonusHolder, *links.actionQueue, *links.popUpFactory,
                                                           banditConfig.BonusSlots);
        // Remembered so that OnDestroy can tell whether the current holder is still the one
        // subscribed to.
        bonusHolder = links.bonusHolder;
        bonusId = links.bonusHolder->evChanged.Subscribe([this](BrisenKovald::Enums::BonusType type) { extraSlots->OnBanditBonusSlotChanged(type); });
        extraSlots->CheckOnEnter();
    }
}

void SpinPanel::OnFastClick() {
    if (Spinning() || manager == nullptr) return;
    // Set before Spin, so that an answer raised inside the call is not dropped by OnResult.
    waitingForResult = true;
    manager->Spin(manager->LastBet(BanditManager::BASE_BANDIT_ID), BanditManager::BASE_BANDIT_ID);
}

void SpinPanel::OnResult(const std::shared_ptr<const BanditWinInfo>& info) {
    SlotMachine* reels = slotMachine.Get();
    // Results that this panel did not ask for, or that belong to another slot machine, are left
    // alone.
    if (!waitingForResult || reels == nullptr || info->challengeId != BanditManager::BASE_BANDIT_ID) return;
    waitingForResult = false;
    // Follows directly on clearing waitingForResult, so Spinning() is true again before the reels
    // start and no press fits in between.
    showing = true;
    const std::vector<BanditSlot> symbols(info->combination.begin(), info->combination.end());
    // The stops are looked up on the strip the reels hold, so the indices match what they show.
    const auto stops = BanditSymbols::GetStopIndices(symbols, reels->BanditSlots(), banditConfig.drumsCount);
    reels->SpinDrums(stops.indices, banditConfig.getRandom());
}

void SpinPanel::Update() {
    SlotMachine* reels = slotMachine.Get();
    if (!showing || reels == nullptr || !reels->SpinCompleted()) return;
    // Cleared before the manager is tested, so the button is freed even when there is nowhere to
    // store the positions.
    showing = false;
    if (manager == nullptr) return;
    const std::vector<int> current = reels->GetCurrentIndices();
    std::array<std::int32_t, BanditManager::barrels> indices{};
    // The array has a fixed size: entries without a reel stay 0 and surplus reels are dropped.
    for (std::size_t i = 0; i < indices.size() && i < current.size(); ++i) indices[i] = current[i];
    // Start reads these back, so the next panel opens on the same symbols.
    manager->SetPrevSlotMachineIndices(indices);
    Engine::Log::InfoF("[SpinPanel] The reels stopped at {0}, {1}, {2}", indices[0], indices[1], indices[2]);
}

std::vector<Engine::Vector3> SpinPanel::GetDrumsPositions() const {
    const SlotMachine* reels = slotMachine.Get();
    return reels != nullptr ? reels->GetDrumsPositions() : std::vector<Engine::Vector3>{};
}

void SpinPanel::AnimateDrumsToEmpty(BrisenKovald::Enums::BanditSlot symbol, const Engine::SpritePtr& sprite, int reel,
                                    float refreshAfter) {
    if (SlotMachine* reels = slotMachine.Get()) {
        reels->AnimateDrumsToEmpty(symbol, sprite, banditConfig.GetFastScenario(), reel, refreshAfter);
    }
}

void SpinPanel::OnDestroy() {
    if (RollButton* button = rollButton.Get()) button->fastClick.Unsubscribe(clickId);
    // The manager outlives every screen; a panel started before a later context only unsubscribes
    // from the manager it started with.
    if (manager != nullptr && manager == installedManager) {
        manager->evBanditResult.Unsubscribe(resultId);
        manager->evCantSpend.Unsubscribe(refusalId);
    }
    // The stored pointer is compared with the current holder before it is used, because the holder
    // may have been replaced since Start.
    if (bonusHolder != nullptr && BonusSlotLinks::Current().bonusHolder == bonusHolder) bonusHolder->evChanged.Unsubscribe(bonusId);
    bonusHolder = nullptr;
    // Comes after the unsubscription, since the bonus callback uses extraSlots without testing it.
    extraSlots.reset();
}

void SpinPanel::OnCloned(const Engine::CloneMap& map) {
    // Points the clone at its own reels and button; otherwise its presses would turn the source's
    // reels.
    slotMachine = map.Map(slotMachine);
    rollButton = map.Map(rollButton);
}

}  // namespace Varko::Bandit
