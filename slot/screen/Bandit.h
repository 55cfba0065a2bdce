#pragma once
// The main slot machine's screen: presses become spins, the reels stop on the server's result,
// the win display plays, and auto-spin spins again until something stops it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/features/ChallengeId.h"
#include "slot/screen/SlotScreenBase.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"
#include "slot/bonusslots/IBonusSlotReels.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSlots.h"
#include "slot/screen/SlotScreenHolds.h"

namespace Engine {
class GameObject;
}
namespace BrisenKovald::Server {
class ItemUnit;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IPersonalEvents;
}

namespace Varko::Bandit {

class BanditBetController;
class BanditManager;
class BanditWinInfo;
class BetButton;
class BetInfoView;
class BonusBar;
class CoinsCounter;
class ExtraSlotPopupQueue;
class IBanditViewContext;
class RaidTargetView;
class RollButton;
class SlotMachine;

/// The root of the slot screen template (tag "Varko/UI/Bandit"); its children are found when it is
/// created. A spin holds the touch blocker, one important animation and one HUD bar block from its
/// result to the end of its display; leaving the screen gives back what it still holds. Every
/// running effect is held by a weak reference, so a destroyed one ends its wait. Main thread only.
class Bandit final : public SlotScreenBase, public IBonusSlotReels {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    static constexpr const char* TAG = "Varko/UI/Bandit";

    Bandit();
    Bandit(const Bandit& other);
    Bandit& operator=(const Bandit&) = delete;
    ~Bandit() override;
    ENGINE_CLONEABLE(Bandit)

    // Authored
    std::vector<BanditSlotSprite> slotSpritesOverride;
    std::optional<std::vector<WinAnimDesc>> winAnimationsOverride;
    float timeToIdle = 3;
    BanditConfig banditConfig;
    BanditSlots banditSlotsConfig;
    Engine::Ref<Engine::GameObject> centerEffectContainer;
    Engine::Ref<Engine::GameObject> touchBlocker;
    Engine::Ref<Engine::GameObject> betButtonContainer;
    /// The personal-event bar's object.
    Engine::Ref<Engine::GameObject> bonusBar;
    /// Hint markers: shown while their hint asks for them.
    Engine::Ref<Engine::GameObject> tapToSpinHintArrow;
    Engine::Ref<Engine::GameObject> autoSpinHintArrow;
    Engine::Ref<Engine::GameObject> noEnergyHintArrow;
    Engine::Ref<Engine::GameObject> jackpotHintArrow;
    std::string banditHintPopupTemplate;
    std::string attackHintPopupTemplate;
    std::string raidHintPopupTemplate;
    std::string collectHintPopupTemplate;
    std::string energyHintPopupTemplate;
    std::string shieldHintPopupTemplate;
    std::string autoSpinHintPopupTemplate;
    std::string noEnergyHintPopupTemplate;
    std::string jackpotHintPopupTemplate;
    std::string localEventHintPopupTemplate;
    std::string tournamentScoresEffectTemplate;

    // Operations
    void TrySpin() override;
    void BlockBars();
    void UnblockBars();
    void BlockTouches(bool value) override;
    [[nodiscard]] std::int32_t Bet() const { return bet; }
    [[nodiscard]] std::int32_t BarBlocker() const { return holds.BarBlocker(); }
    [[nodiscard]] BanditSlot WinSlotType() const { return winSlotType; }
    [[nodiscard]] BanditBetController* BetsOrNull() const { return bets.get(); }

    // The bonus-slot pop-up's reels
    [[nodiscard]] std::vector<Engine::Vector3> GetDrumsPositions() const override;
    void AnimateDrumsToEmpty(BanditSlot symbol, const Engine::SpritePtr& sprite, int reel, float refreshAfter) override;

    /// Minigame symbols: a line of one ends the spin without the personal-event step and without
    /// the next auto-spin.
    [[nodiscard]] static bool IsMimiGame(BanditSlot slot);

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

    void OnAddedToStage() override;
    Engine::Routine CoOnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    Engine::Routine CoOnStart() override;
    void OnSuspend() override;

private:
    void OnIdle();
    Engine::Routine CoShowBanditHintPopup();
    void SetArrow(const Engine::Ref<Engine::GameObject>& arrow, bool shown);
    static void SetActiveIfDiffers(Engine::GameObject* object, bool active);
    /// The hint's pop-up, then its arrow as the hint now stands.
    Engine::Routine CoShowHintWithArrow(std::string hintTemplate, std::string key, Engine::Ref<Engine::GameObject> arrow);
    /// Auto-spin on: the auto-spin hint has done its work.
    void OnAutoSpinSwitchedOn() override;
    void OnBanditResult(const std::shared_ptr<const BanditWinInfo>& info);
    void OnAdvEnergy(const BrisenKovald::Server::ItemUnit& prize);
    void OnHintChange(const std::string& key);
    void OnPlayerLevelChange(std::int32_t level);
    Engine::Routine OnSpinAnswer() override;
    Engine::Routine ShowWinAnimation();
    /// The tokens won since the last token effect fly to the HUD in the style's effect; then the
    /// mini-tournament hears of them and collects the progress rewards they reached.
    Engine::Routine UpdateMiniTournament();
    Engine::Routine UpdatePersonalEventLevel(bool animated, bool rec);
    // The steps of the personal-event update: the time-bonus offer, the collected symbols flying
    // to the bar (`prizeReady`: a level is reached and the flight is awaited), and the prize.
    Engine::Routine ShowTimeBonusOffer(Core::PopUpFactory& factory);
    Engine::Routine FlyEventScores(Features::IPersonalEvents* events, Engine::Ref<BonusBar> barRef, bool animated, bool rec, bool prizeReady);
    Engine::Routine TakeEventPrize(Features::IPersonalEvents* events, Core::PopUpFactory* factory, Engine::Ref<BonusBar> barRef,
                                   bool extraPainted);
    Engine::Routine CoShowLocalEventHintPopup();
    Engine::Routine CoShowHintPopup(std::string hintTemplate);
    Engine::Routine CoShowHintPopupIfHintActive(std::string hintTemplate, std::string key);
    void SyncBonusBar();
    void TryResetPersonalEventState();
    void UnblockAfterSpinDone() override;
    void ContinueAutoSpin();
    void TryUpdateDrums();
    void UpdateBetContainer();
    [[nodiscard]] bool HintActive(std::string_view key) const;
    [[nodiscard]] const std::vector<Engine::SpritePtr> StripSprites() const;

    // Found when created
    Engine::Ref<BetButton> betButton;
    Engine::Ref<SlotMachine> drums;
    Engine::Ref<CoinsCounter> scoreInfo;
    Engine::Ref<RaidTargetView> raidTargetView;
    Engine::Ref<BetInfoView> betInfoView;

    std::unique_ptr<BanditBetController> bets;
    std::unique_ptr<ExtraSlotPopupQueue> extraSlots;
    std::int32_t bet = 1;
    std::shared_ptr<const BanditWinInfo> winInfo;
    BanditSlot winSlotType = static_cast<BanditSlot>(0);
    /// The bar blocks and important animations this screen holds.
    SlotScreenHolds holds{true};
    bool betStateForTutorialSign = false;
    bool personalEventUpdatingProcess = false;
    std::vector<BanditSlot> banditSlots;
    Features::ChallengeId challengeId;
    float idleTimer = 0;
    bool pigSaid = false;
    bool didShowBanditHintPopup = false;
    bool didShowLocalEventHintPopup = false;
    /// The last personal-event prize and extra prize the server announced.
    std::optional<std::pair<BrisenKovald::Server::ItemOrBonus, BrisenKovald::Server::ItemOrBonus>> personalPrizeRecieved;
    Engine::SubscriptionId eventUpdateId = 0;
    Engine::SubscriptionId prizeId = 0;
    std::int32_t lastKnownPlayerLevel = 0;
    std::vector<std::pair<Engine::Event<>*, Engine::SubscriptionId>> plainSubscriptions;
    Engine::SubscriptionId resultId = 0;
    Engine::SubscriptionId advEnergyId = 0;
    Engine::SubscriptionId bonusId = 0;
    Engine::SubscriptionId hintId = 0;
    Engine::SubscriptionId levelId = 0;
    Engine::SubscriptionId fastId = 0;
    Engine::SubscriptionId longId = 0;
    Engine::SubscriptionId betClickId = 0;
    Engine::SubscriptionId blockerClickId = 0;
    Engine::SubscriptionId hideId = 0;
    Engine::Event<const std::string&>* hintEvent = nullptr;
};

}  // namespace Varko::Bandit
