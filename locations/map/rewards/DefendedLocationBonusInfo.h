#pragma once
// The defended-location window: a built town's defence reward, its wait, the advert that skips
// it, the taking of the reward, and the three upgrades of its period, reward and bonus slots.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "locations/model/LocationReward.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Animator;
}
namespace Varko::Bandit {
class HeaderSumInfo;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Bundles {
class Sprite;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}
namespace BrisenKovald::Server {
class ItemUnit;
}

namespace Varko::Locations {

class LocationAspect;
class LocationManager;

/// Two panels side by side, one on screen: the left shows the reward (main part and bonus
/// slots: "Bonus" unlocked, "CanUpgrade" the next to buy, "Locked" beyond), the time left, an
/// advert control shown while one advert's skip covers the rest of the wait, and the take and
/// see-location controls; the right shows the three upgrade lots, each bought once per visit
/// ("BuyEffect", then hidden), sliding back by itself when none is left. The buttons send the
/// upgrades without checking prices: the server decides, the window follows the location's
/// update. Taking sends the collect, waits up to 3 s for the paid reward, shows the extras in
/// the bonus slots, flies every part home and counts the HUD up by the items.
///
/// The location is looked up in the registry at each use (an item may go while the window is
/// open). Holds one bar block and one `NumLocationUpgradeWindows` count while enabled; the
/// registry's and the player's events are followed while enabled. Main thread only.
class DefendedLocationBonusInfo final : public Core::WindowBaseView {
public:
    static constexpr const char* TEMPLATE = "LocationReward/PopupDefendedLocationInfo";

    DefendedLocationBonusInfo() = default;
    DefendedLocationBonusInfo(const DefendedLocationBonusInfo& other);
    ENGINE_CLONEABLE(DefendedLocationBonusInfo)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Queues (priority 0, no animation and no pop-up) the window of the bundle template and
    /// binds the first `DefendedLocationBonusInfo` in it to the location.
    static void Show(Core::PopUpFactory& factory, std::int32_t locationId, std::function<void()> onEnterLocation);

    void Init(std::int32_t locationId, std::function<void()> onEnterLocation);

    // Controls
    void OnUpdateClick() { ShowRight(); }
    void OnBackClick();
    void OnAdsClick();
    void OnSeeLocationClick();
    void OnDiamondShopButtonClick();
    void OnTimeSpeedupClick();
    void OnBaseRewardUpgradeClick();
    void OnBonusSlotBuyClick();

    // Handlers
    void OnLocationUpdated(std::int32_t id);
    void OnPrizeNotificationCame(std::int32_t locId, const LocationReward& locationReward);
    void OnPlayerDiamondsChanged(std::int64_t count);
    void RefreshByAnimations();

    /// Whether all three lots are hidden (each hidden that has nothing further); `forceRefresh`
    /// shows every lot first.
    bool CheckUpgradesCompletion(bool forceRefresh);
    /// Milliseconds to the reward, 0 without a countdown.
    [[nodiscard]] std::int64_t TimeLeftMs() const;
    [[nodiscard]] bool IsLeftPartShowed() const { return isLeftPartShowed; }
    [[nodiscard]] bool IsScrolling() const { return isScrolling; }
    [[nodiscard]] bool RewardOpeningAnim() const { return rewardOpeningAnim; }
    [[nodiscard]] std::int32_t LocationId() const { return locationId; }
    [[nodiscard]] const std::shared_ptr<Framework::Bundles::Sprite>& HeaderTown() const { return headerTown; }

    float scrollTime = 0.2F;
    float timerCountdownAnim = 0.9F;
    std::string traceFxTemplate;
    std::string dotsSplashEffectTemplate;
    Engine::Ref<Engine::GameObject> topAnimLayer;
    Engine::Ref<Engine::GameObject> leftWindow;
    Engine::Ref<Engine::GameObject> rightWindow;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> baseBonus;
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>> addBonuses;
    Engine::Ref<Engine::GameObject> rewardTakeButton;
    Engine::Ref<Engine::GameObject> adsButton;
    Engine::Ref<Engine::Animator> lotBaseRewardUpgrade;
    Engine::Ref<Engine::Animator> lotTimerUpgrade;
    Engine::Ref<Engine::Animator> lotAdditionalBonus;
    Engine::Ref<Engine::GameObject> speedupButton;
    /// Placeholder "text" (the time left); the template shows the named countdown until the
    /// count-down animation writes it.
    Engine::Ref<Framework::TextFormatEntity> locationTimer;
    /// Placeholder "text": the location's name.
    Engine::Ref<Framework::TextFormatEntity> header;
    Engine::Ref<Bandit::HeaderSumInfo> diamondsCounter;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> baseUpgradePrev;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> baseUpgradeNext;
    /// Each may have a child "free" shown for an empty price.
    Engine::Ref<Framework::Inventory::ItemOrBonusView> baseUpgradePrice;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> timerUpgradePrice;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> bonusSlotPrice;
    Engine::Ref<Framework::TextFormatEntity> timerFromCount;
    Engine::Ref<Framework::TextFormatEntity> timerToCount;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] LocationManager* Locations() const;
    [[nodiscard]] LocationAspect* Aspect() const;
    [[nodiscard]] bool RewardWaits() const;
    [[nodiscard]] bool Busy() const { return isScrolling || rewardOpeningAnim; }
    void Refresh();
    void RefreshUpgradePart();
    static void SetPriceForBtn(Framework::Inventory::ItemOrBonusView* view, const BrisenKovald::Server::ItemUnit& price);
    bool PlayChangedLotsEffect();
    void SetBonusesBubble();
    void ShowLeft();
    void ShowRight();
    void Slide(float leftX, float rightX, std::function<void()> done);
    void PlayWindow(const char* state);
    void SetWindowBool(const char* name, bool value);
    Engine::Routine AnimateTimerDecrease();
    Engine::Routine TakeAndAnimateGift();

    std::int32_t locationId = -1;
    std::function<void()> onEnterLocation;
    bool rewardOpeningAnim = false;
    bool isLeftPartShowed = true;
    bool isScrolling = false;
    bool hadReward = false;
    std::int64_t timeTillEnd = 0;
    std::int64_t skipPeriod = 0;
    std::shared_ptr<Framework::Bundles::Sprite> headerTown;
    std::optional<LocationReward> locationRewardOrNull;
    std::int32_t prevDefenceBonusesNum = 0;
    std::int32_t prevDefencePeriodGrade = 0;
    std::int32_t prevDefenceRewardGrade = 0;

    bool enabledHolds = false;
    LocationManager* followed = nullptr;
    Engine::SubscriptionId updatedSubscription = 0;
    Engine::SubscriptionId prizeSubscription = 0;
    Engine::SubscriptionId diamondsSubscription = 0;
    Features::IPlayerData* followedPlayer = nullptr;
};

}  // namespace Varko::Locations
