#pragma once
// The collect minigame's screen: the introduction, the rounds of picks, the server's results
// shown box by box, the paid restart, the reward with its offer pop-up, and the way out.

#include <cstdint>
#include <functional>
#include <memory>
#include <limits>
#include <vector>

#include "core/features/ICollectingMinigame.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/view/BoxContentType.h"
#include "minigames/collecting/view/RewardInResourcesView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Focus {
class FocusElement;
}
namespace Varko::Features {
class ICollectWinEffect;
}

namespace Varko::Collecting {

class CollectingController;

namespace View {
class BottomPanelView;
class BoxView;
class BoxesGroupView;
class BoxesTipView;
class CoinsPanelView;
class NoRewardView;
class PiggyBankView;
class PiggyFlightView;
class RewardFactorView;
class RewardInCoinsView;
}  // namespace View

/// While enabled it counts as an active minigame, and the screen-time metric `collect_screen`
/// runs between being added to and removed from the stage. The server decides every pick: the
/// screen sends the pick, opens the box when the result arrives, and reads the item's new values
/// only after the box's opening. Every routine runs on the screen, so disabling it stops them and
/// enabling it starts the game anew (introduction, or restore with `Resumption`). Only
/// `FinishGame` leaves.
class CollectingMinigame final : public Framework::StageBehaviour, public Features::ICollectingMinigame {
public:
    static constexpr std::int32_t NoBox = std::numeric_limits<std::int32_t>::min();
    /// The longest wait for an accepted restart.
    static constexpr float AutoRotationTimeOut = 5;

    ENGINE_CLONEABLE(CollectingMinigame)
    CollectingMinigame() = default;
    CollectingMinigame(const CollectingMinigame& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Resumption() const { return resumption; }
    void SetResumption(bool value) override { resumption = value; }
    /// The game context's controller; null without one.
    [[nodiscard]] CollectingController* Controller() const;
    /// The controller's bet; 1 without a controller.
    [[nodiscard]] std::int32_t Bet() const;
    [[nodiscard]] bool HasFocus() const;
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] std::int32_t SelectedBoxIndex() const { return selectedBoxIndex; }
    [[nodiscard]] View::BoxContentType RoundBoxResult() const { return roundBoxResult; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& RewardOfBox() const { return rewardOfBox; }

    // Bound in the template.
    void OnUnboxing(View::BoxView& box);
    void PayForRestart();
    void PayAltForRestart();
    void FinishGame();

    Engine::Ref<View::RewardFactorView> rewardFactor;
    Engine::Ref<View::CoinsPanelView> coinsPanel;
    Engine::Ref<View::PiggyBankView> piggyBank;
    Engine::Ref<View::PiggyFlightView> piggyFlight;
    Engine::Ref<View::RewardInResourcesView> rewardInResources;
    Engine::Ref<View::RewardInCoinsView> rewardInCoins;
    Engine::Ref<View::NoRewardView> noReward;
    Engine::Ref<View::BoxesGroupView> boxesGroup;
    Engine::Ref<View::BoxesTipView> boxesTip;
    Engine::Ref<View::BottomPanelView> bottomPanel;
    Engine::Ref<Focus::FocusElement> focusElement;
    float introductionStartDelay = 0.5F;
    float piggyBankBreakDelay = 1.5F;
    float piggyRewardStartDelay = 0.5F;
    float piggyRewardEndDelay = 1.0F;
    float buttonsShowingDelay = 0.5F;
    float bottomPanelShowingDelay = 0.5F;
    float boxesOpenDelay = 0.5F;
    float resourcesRewardDelay = 0.5F;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    void OnBoxContentReceived();
    void OnFactorChanged() { UpdateRewardFactor(); }
    void OnRewardResourceFactor(View::RewardInResourcesView::Resource resource);
    void OnPiggyFlightBeforeStop();
    void OnActionIconPlace();
    void PlaceActionIcon();

    void ResetState();
    void UpdateRewardFactor();
    void UpdatePiggyBankContent();
    void SetRestartPrices();
    /// The restart offer with both prices, the field visible, the red OK button.
    void ShowRestartChoice(bool buttons);
    void HideRestartChoice();
    void Pay(bool alternative);
    [[nodiscard]] View::BoxContentType GetRoundBoxResult() const;
    /// Without an item: box 0 is empty, box 1 holds the fixed reward, box 2 the piggy.
    void ResolveLocally();

    Engine::Routine IntroductionAsync();
    Engine::Routine CoinsStep(std::shared_ptr<bool> bubbled);
    Engine::Routine BreakPiggyAndStartResources(std::function<void()> allStarted);
    Engine::Routine BreakThenFall(std::shared_ptr<bool> piggyFalling);
    Engine::Routine StartFlyingLittlePiggyRoutine(std::shared_ptr<bool> piggyFalling);
    Engine::Routine RotateBoxesRoutine();
    Engine::Routine OpenBox();
    Engine::Routine AfterBoxHasOpenedRoutine(View::BoxView* box);
    Engine::Routine PiggyRewardRoutine(View::BoxView* box);
    Engine::Routine PiggyRoundRoutine();
    Engine::Routine FullOfRewardRoutine(View::BoxView* box);
    Engine::Routine FinalRewardRoutine();
    Engine::Routine NoRewardRoutine();
    /// The factor hidden, every box open, then the green (won) or red OK button.
    Engine::Routine OpenTheFieldRoutine(bool won);
    Engine::Routine TryToRotateBoxesAsync();
    Engine::Routine RestoreStateAsync();
    /// Whether a navigation runs now (its requests are refused meanwhile).
    [[nodiscard]] static bool NavigationRuns();
    Engine::Routine LeaveAfterNavigation();
    /// Back to the screen below, then the collect game's interstitial.
    void Leave();

    View::BoxContentType roundBoxResult = View::BoxContentType::None;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewardOfBox;
    std::int32_t selectedBoxIndex = -1;
    bool isPlaying = false;
    bool resumption = false;
    bool counted = false;
    bool metricEntered = false;
    CollectingController* subscribedController = nullptr;
    Engine::SubscriptionId contentSubscription = 0;
    Engine::SubscriptionId factorSubscription = 0;
    Engine::SubscriptionId resourceFactorSubscription = 0;
    Engine::SubscriptionId beforeStopSubscription = 0;
    Engine::Ref<Engine::Component> actionIcon;
    Engine::SubscriptionId actionIconSubscription = 0;
    bool actionIconSubscribed = false;
    /// The restart choice is on screen with its buttons: the only time a restart can be paid.
    bool restartOffered = false;
    /// The one routine waiting for a paid restart's acceptance.
    Engine::RoutineHandle restartWatcher;
};

}  // namespace Varko::Collecting
