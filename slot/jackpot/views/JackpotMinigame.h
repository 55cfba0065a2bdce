#pragma once
// The jackpot roulette window: spins, the reward tray, more spins for an advert or a purchase, and
// the claim.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class GameObject;
class TextLabel;
}
namespace Varko::Bandit {
class RollButton;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Jackpot {

class JackpotAspect;
class JackpotRewardView;
class JackpotRoulette;
class JackpotRouletteView;
class JackpotTypes;
class PersonalJackpot;

/// Plays one active jackpot: each spin (a press of the spin button, or auto-spin after a long
/// press) sends `Roll` and waits for the server's sector; the wheel turns to it (counted as an
/// important animation) and the prize joins the tray. After the last spin it offers more spins (an
/// advert, or the spins lot of the shop) and the claim. A wait for the server's answer ends when
/// the link drops or the jackpot goes: the window is back to `Idle`, the touch blocker off and
/// auto-spin off. Closing it flies the tray to the HUD. The window keeps its jackpot's item id and
/// finds the jackpot again whenever it reads it: once the item goes, the window has no jackpot and
/// its spin, buttons and wheel do nothing with it.
class JackpotMinigame final : public Core::WindowBaseView {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;
    enum class State : std::int32_t { Idle = 0, WaitAnswer = 1, Stopping = 2, FinalAnim = 3 };

    ENGINE_CLONEABLE(JackpotMinigame)

    JackpotMinigame() = default;
    JackpotMinigame(const JackpotMinigame& other);

    /// The jackpot to play; without one, the nearest active jackpot when the window starts.
    void Init(const JackpotAspect* ja);

    // Bound to the window's controls.
    void OnTouchBlockerClick();
    void OnClaimClick();
    void Close();
    void AdditionalSpinsForAds();
    void AdditionalSpinsForMoney();
    void BuySpinsBottomButton();
    void BuySpinsBottomButtonClose();

    // Event handlers.
    void OnFastClick();
    void OnLongClick();
    void OnPlayNotification(std::int32_t sectorNum);
    void OnAspectUpdate(JackpotAspect& jackpot);

    [[nodiscard]] std::int32_t SpinsTotal() const;
    [[nodiscard]] std::int32_t SpinsCurrent() const;
    [[nodiscard]] State CurrentState() const { return state; }
    [[nodiscard]] bool AutoSpin() const { return spinButtonLongSwitchedOn; }
    /// The jackpot played, while its item is mirrored; null once it has gone.
    [[nodiscard]] JackpotAspect* CurrentActiveJackpot() const;

    Engine::Ref<Engine::Animator> infoAnimator;
    Engine::Ref<Engine::Animator> spinMoreOverlay;
    Engine::Ref<JackpotRouletteView> rouletteView;
    Engine::Ref<Engine::GameObject> touchBlocker;
    Engine::Ref<JackpotRewardView> rewardView;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> maxRewardView;
    Engine::Ref<Framework::TextFormatEntity> spinCounter;
    Engine::Ref<Framework::TextFormatEntity> headerInfo;
    /// The spins lot's price.
    Engine::Ref<Engine::TextLabel> addonSpinPrice;
    Engine::Ref<Framework::TextFormatEntity> addonSpinCount;
    Engine::Ref<Bandit::RollButton> spinButton;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TrySpin();
    void StopAutoSpin();
    void UpdateButtons();
    void ShowInfoAboutMoreSpins();
    void EndWaitAnswer(const char* why);
    Engine::Routine RotateRoulette(std::int32_t theWinSectorId);
    void SetImportantAnimation(bool on);

    PersonalJackpot* controller = nullptr;
    /// The item id of the jackpot played; none before `Init` or the start.
    std::optional<std::int32_t> jackpotId;
    Engine::Ref<Engine::Animator> baseAnimator;
    State state = State::Idle;
    bool spinButtonLongSwitchedOn = false;
    std::optional<ItemOrBonus> currentPrizeOrNull;
    std::int32_t prevTotalVal = 0;
    std::int32_t winSectorId = INT32_MIN;
    const JackpotRoulette* CurrentRouletteOrNull = nullptr;
    std::shared_ptr<JackpotTypes> stylesConfig;
    bool countingAnimation = false;
    Engine::SubscriptionId fastId = 0;
    Engine::SubscriptionId longId = 0;
    Engine::SubscriptionId playId = 0;
    Engine::SubscriptionId updateId = 0;
    Engine::SubscriptionId lostId = 0;
};

}  // namespace Varko::Jackpot
