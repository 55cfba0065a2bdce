#include "locations/map/rewards/DefendedLocationBonusInfo.h"

#include <algorithm>
#include <array>
#include <memory>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IPlayerData.h"
#include "core/features/IShopWindows.h"
#include "core/views/framework/IViewContext.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/map/rewards/ILocationRewardContext.h"
#include "locations/map/rewards/RewardFlights.h"
#include "locations/model/LocationAspect.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/Enums.h"
#include "services/ads/RewardVideoPlacement.h"
#include "widgets/WidgetContext.h"
#include "widgets/counters/HeaderSumInfo.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Framework::Inventory::ItemOrBonusView;

constexpr auto kDiamonds = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::diamonds);

void Play(Engine::Animator* animator, const char* state) {
    if (animator != nullptr) animator->Play(state);
}

void PlayView(ItemOrBonusView* view, const char* state) {
    if (view != nullptr) Play(view->GetGameObject().GetComponent<Engine::Animator>(), state);
}

void ShowUnit(ItemOrBonusView* view, const ItemUnit& unit) {
    if (view != nullptr) view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(unit, std::nullopt));
}

void SetRawText(Framework::TextFormatEntity* label, const std::string& text) {
    if (label != nullptr) label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", text));
}

Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

/// Moves the node's local x to `x` over `seconds`.
std::shared_ptr<Engine::Tween> MoveX(Engine::GameObject* node, float x, float seconds) {
    const Engine::Ref<Engine::GameObject> ref(node);
    auto tween = Engine::Tween::LocalMoveX([ref] { return ref.Get() != nullptr ? ref->GetTransform().localPosition : Engine::Vector3{}; },
                                           [ref](Engine::Vector3 value) {
                                               if (Engine::GameObject* at = ref.Get()) at->GetTransform().localPosition = value;
                                           },
                                           x, seconds);
    tween->SetTargetAlive([ref] { return ref.Get() != nullptr; });
    return tween;
}

}  // namespace

DefendedLocationBonusInfo::DefendedLocationBonusInfo(const DefendedLocationBonusInfo& other)
    : WindowBaseView(other),
      scrollTime(other.scrollTime),
      timerCountdownAnim(other.timerCountdownAnim),
      traceFxTemplate(other.traceFxTemplate),
      dotsSplashEffectTemplate(other.dotsSplashEffectTemplate),
      topAnimLayer(other.topAnimLayer),
      leftWindow(other.leftWindow),
      rightWindow(other.rightWindow),
      baseBonus(other.baseBonus),
      addBonuses(other.addBonuses),
      rewardTakeButton(other.rewardTakeButton),
      adsButton(other.adsButton),
      lotBaseRewardUpgrade(other.lotBaseRewardUpgrade),
      lotTimerUpgrade(other.lotTimerUpgrade),
      lotAdditionalBonus(other.lotAdditionalBonus),
      speedupButton(other.speedupButton),
      locationTimer(other.locationTimer),
      header(other.header),
      diamondsCounter(other.diamondsCounter),
      baseUpgradePrev(other.baseUpgradePrev),
      baseUpgradeNext(other.baseUpgradeNext),
      baseUpgradePrice(other.baseUpgradePrice),
      timerUpgradePrice(other.timerUpgradePrice),
      bonusSlotPrice(other.bonusSlotPrice),
      timerFromCount(other.timerFromCount),
      timerToCount(other.timerToCount) {}

void DefendedLocationBonusInfo::OnCloned(const Engine::CloneMap& map) {
    for (Engine::Ref<Engine::GameObject>* node : {&topAnimLayer, &leftWindow, &rightWindow, &rewardTakeButton, &adsButton, &speedupButton}) {
        *node = map.Map(*node);
    }
    for (Engine::Ref<ItemOrBonusView>* view : {&baseBonus, &baseUpgradePrev, &baseUpgradeNext, &baseUpgradePrice, &timerUpgradePrice, &bonusSlotPrice}) {
        *view = map.Map(*view);
    }
    for (auto& view : addBonuses) view = map.Map(view);
    for (Engine::Ref<Engine::Animator>* lot : {&lotBaseRewardUpgrade, &lotTimerUpgrade, &lotAdditionalBonus}) *lot = map.Map(*lot);
    for (Engine::Ref<Framework::TextFormatEntity>* text : {&locationTimer, &header, &timerFromCount, &timerToCount}) *text = map.Map(*text);
    diamondsCounter = map.Map(diamondsCounter);
}

void DefendedLocationBonusInfo::Show(Core::PopUpFactory& factory, std::int32_t locationId, std::function<void()> onEnterLocation) {
    Core::PopUpFactory::LogShow("ShowDefendedLocationBonusAwaitPopup");
    Core::PopUpFactory* owner = &factory;
    factory.EnqueuePopUp(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [owner, locationId, enter = std::move(onEnterLocation)] {
        Core::PopUpFactory::TryShowOffer(
            "ShowDefendedLocationBonusAwaitPopup", [owner]() -> const Engine::GameObject& { return owner->GetBundleTemplate(TEMPLATE); },
            [&](Engine::GameObject& object) {
                if (auto* window = object.GetComponentInChildren<DefendedLocationBonusInfo>(true)) window->Init(locationId, enter);
            });
    });
}

LocationManager* DefendedLocationBonusInfo::Locations() const {
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    return context != nullptr ? context->LocationManagerOrNull() : nullptr;
}

LocationAspect* DefendedLocationBonusInfo::Aspect() const {
    LocationManager* locations = Locations();
    return locations != nullptr ? locations->GetLocationOrNull(locationId) : nullptr;
}

bool DefendedLocationBonusInfo::RewardWaits() const {
    const LocationAspect* aspect = Aspect();
    return aspect != nullptr && aspect->Gift();
}

std::int64_t DefendedLocationBonusInfo::TimeLeftMs() const {
    LocationManager* locations = Locations();
    const Client::GameTimer* timer = locations != nullptr ? locations->LocationTimeToDefendedBonusOrNull(locationId) : nullptr;
    return timer != nullptr ? timer->TimeRestMs() : 0;
}

void DefendedLocationBonusInfo::Init(std::int32_t id, std::function<void()> enter) {
    locationId = id;
    onEnterLocation = std::move(enter);
    LocationAspect* aspect = Aspect();
    skipPeriod = aspect != nullptr ? aspect->SkipPeriod() : 0;
    hadReward = aspect != nullptr && aspect->Gift();
    if (LocationManager* locations = Locations()) {
        headerTown = locations->GetLocationIcon(id);
        if (Framework::TextFormatEntity* label = header.Get()) {
            label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", locations->GetLocationLocalizationId(id)));
        }
    }
    if (aspect != nullptr) {
        prevDefencePeriodGrade = aspect->DefencePeriodGrade();
        prevDefenceRewardGrade = aspect->DefenceRewardGrade();
        prevDefenceBonusesNum = aspect->DefenceBonusesNum();
    }
    if (hadReward) {
        PlayWindow("FastBonusReady");
        SetBonusesBubble();
    }
}

void DefendedLocationBonusInfo::Start() {
    if (Aspect() == nullptr) {
        Engine::Log::ErrorF("[DefendedLocationBonusInfo] [Start] No location aspect {0}", locationId);
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Refresh();
    const Engine::Ref<DefendedLocationBonusInfo> self(this);
    for (const Engine::Ref<Engine::Animator>& lot : {lotBaseRewardUpgrade, lotTimerUpgrade, lotAdditionalBonus}) {
        Engine::Animator* animator = lot.Get();
        auto* extensions = animator != nullptr ? animator->GetGameObject().GetComponent<Framework::Animation::AnimatorExtensions>() : nullptr;
        if (extensions == nullptr) continue;
        extensions->OnAnimationCompleteEvent().AddListener([self] {
            if (DefendedLocationBonusInfo* window = self.Get()) window->RefreshByAnimations();
        });
    }
    WindowBaseView::Start();
}

void DefendedLocationBonusInfo::OnEnable() {
    WindowBaseView::OnEnable();
    if (enabledHolds) return;
    enabledHolds = true;
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
    if (Core::Counters* counters = CountersOrNull()) counters->Increment(Core::CounterID::NumLocationUpgradeWindows, 1);
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    followed = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (followed != nullptr) {
        updatedSubscription = followed->LocationUpdated.Subscribe([this](std::int32_t id) { OnLocationUpdated(id); });
        prizeSubscription = followed->SingleLocationPrizeRecieved.Subscribe(
            [this](std::int32_t id, const LocationReward& reward) { OnPrizeNotificationCame(id, reward); });
    }
    followedPlayer = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    if (followedPlayer != nullptr) {
        diamondsSubscription = followedPlayer->EvConsumableItemChanged.Subscribe([this](std::int32_t packedType, std::int64_t count) {
            if (packedType == kDiamonds) OnPlayerDiamondsChanged(count);
        });
    }
}

void DefendedLocationBonusInfo::OnDisable() {
    if (enabledHolds) {
        enabledHolds = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
        if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumLocationUpgradeWindows, 1);
        if (followed != nullptr) {
            followed->LocationUpdated.Unsubscribe(updatedSubscription);
            followed->SingleLocationPrizeRecieved.Unsubscribe(prizeSubscription);
            followed = nullptr;
        }
        if (followedPlayer != nullptr) {
            followedPlayer->EvConsumableItemChanged.Unsubscribe(diamondsSubscription);
            followedPlayer = nullptr;
        }
    }
    WindowBaseView::OnDisable();
}

void DefendedLocationBonusInfo::Refresh() {
    LocationAspect* aspect = Aspect();
    if (aspect == nullptr) return;
    ShowUnit(baseBonus.Get(), aspect->DefenceReward());
    PlayView(baseBonus.Get(), "Bonus");
    const auto unlocked = static_cast<std::size_t>(std::max(0, aspect->DefenceBonusesNum()));
    for (std::size_t i = 0; i < addBonuses.size(); ++i) {
        PlayView(addBonuses[i].Get(), i < unlocked ? "Bonus" : i == unlocked ? "CanUpgrade" : "Locked");
    }
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    Features::IPlayerData* player = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    if (player != nullptr) OnPlayerDiamondsChanged(player->GetConsumableItemCount(kDiamonds));
    if (Engine::GameObject* button = speedupButton.Get()) {
        LocationManager* locations = Locations();
        button->SetActive(locations != nullptr && locations->CanUpgrade(locationId));
    }
    RefreshUpgradePart();
}

void DefendedLocationBonusInfo::RefreshUpgradePart() {
    LocationAspect* aspect = Aspect();
    if (aspect == nullptr) return;
    ShowUnit(baseUpgradePrev.Get(), aspect->DefenceReward());
    ShowUnit(baseUpgradeNext.Get(), aspect->DefenceRewardNext());
    SetPriceForBtn(baseUpgradePrice.Get(), aspect->DefenceRewardUpgradeCost());
    SetRawText(timerFromCount.Get(), Framework::Widgets::FormatShortDelay(aspect->DefencePeriod()));
    SetRawText(timerToCount.Get(), Framework::Widgets::FormatShortDelay(aspect->DefencePeriodNext()));
    SetPriceForBtn(timerUpgradePrice.Get(), aspect->DefencePeriodUpgradeCost());
    SetPriceForBtn(bonusSlotPrice.Get(), aspect->DefenceBonusUnlockCost());
    CheckUpgradesCompletion(false);
}

void DefendedLocationBonusInfo::SetPriceForBtn(ItemOrBonusView* view, const ItemUnit& price) {
    if (view == nullptr) return;
    Engine::GameObject* free = nullptr;
    for (Engine::GameObject* child : view->GetGameObject().Children()) {
        if (child->Name() == "free") free = child;
    }
    const bool empty = price.IsEmpty();
    view->SetItemOrBonus(empty ? nullptr : std::make_shared<const ItemOrBonus>(price, std::nullopt));
    if (free != nullptr) free->SetActive(empty);
}

bool DefendedLocationBonusInfo::CheckUpgradesCompletion(bool forceRefresh) {
    const std::array<Engine::Animator*, 3> lots = {lotTimerUpgrade.Get(), lotBaseRewardUpgrade.Get(), lotAdditionalBonus.Get()};
    if (forceRefresh) {
        for (Engine::Animator* lot : lots) {
            if (lot == nullptr) continue;
            lot->SetBool("hide", false);
            lot->Play("New State");
        }
    }
    LocationAspect* aspect = Aspect();
    if (aspect == nullptr) return false;
    const std::array<bool, 3> nothingFurther = {!aspect->HasNextDefencePeriodUpgrade(), aspect->DefenceRewardNext().IsEmpty(),
                                                aspect->DefenceBonusesNum() >= aspect->DefenceBonusesNumMax()};
    int hidden = 0;
    for (std::size_t i = 0; i < lots.size(); ++i) {
        Engine::Animator* lot = lots[i];
        const bool already = lot != nullptr && lot->GetBool("hide");
        if (!nothingFurther[i] && !already) continue;
        if (lot != nullptr) lot->SetBool("hide", true);
        ++hidden;
    }
    return hidden == 3;
}

bool DefendedLocationBonusInfo::PlayChangedLotsEffect() {
    LocationAspect* aspect = Aspect();
    if (aspect == nullptr) return false;
    bool changed = false;
    const auto compare = [&changed](std::int32_t& previous, std::int32_t now, Engine::Animator* lot) {
        if (previous == now) return;
        changed = true;
        previous = now;
        if (lot == nullptr) return;
        lot->Play("BuyEffect");
        lot->SetBool("hide", true);
    };
    compare(prevDefencePeriodGrade, aspect->DefencePeriodGrade(), lotTimerUpgrade.Get());
    compare(prevDefenceRewardGrade, aspect->DefenceRewardGrade(), lotBaseRewardUpgrade.Get());
    compare(prevDefenceBonusesNum, aspect->DefenceBonusesNum(), lotAdditionalBonus.Get());
    return changed;
}

void DefendedLocationBonusInfo::OnLocationUpdated(std::int32_t id) {
    if (id != locationId) return;
    if (PlayChangedLotsEffect()) {
        CheckUpgradesCompletion(false);
        return;
    }
    Refresh();
    if (RewardWaits() && isLeftPartShowed) SetWindowBool("hideBottom", true);
}

void DefendedLocationBonusInfo::RefreshByAnimations() {
    Refresh();
    if (CheckUpgradesCompletion(false) && !isLeftPartShowed) ShowLeft();
}

void DefendedLocationBonusInfo::OnPrizeNotificationCame(std::int32_t locId, const LocationReward& locationReward) {
    if (locId == locationId) locationRewardOrNull = locationReward;
}

void DefendedLocationBonusInfo::OnPlayerDiamondsChanged(std::int64_t count) {
    if (Bandit::HeaderSumInfo* counter = diamondsCounter.Get()) counter->AnimateCount(count, -1);
}

void DefendedLocationBonusInfo::Slide(float leftX, float rightX, std::function<void()> done) {
    isScrolling = true;
    auto sequence = Engine::Tween::CreateSequence();
    if (Engine::GameObject* left = leftWindow.Get()) sequence->Join(MoveX(left, leftX, scrollTime));
    if (Engine::GameObject* right = rightWindow.Get()) sequence->Join(MoveX(right, rightX, scrollTime));
    sequence->AppendInterval(0);
    const Engine::Ref<DefendedLocationBonusInfo> self(this);
    sequence->AppendCallback([self, done = std::move(done)] {
        DefendedLocationBonusInfo* window = self.Get();
        if (window == nullptr) return;
        window->isScrolling = false;
        if (done) done();
    });
    sequence->SetTargetAlive([self] { return self.Get() != nullptr; });
}

void DefendedLocationBonusInfo::ShowRight() {
    if (isScrolling) return;
    isLeftPartShowed = false;
    timeTillEnd = TimeLeftMs();
    // The terminal's scripted walks press the lots once they are in place.
    Slide(-Framework::StageUtil::ComputeStageSize().x, 0, [] { Engine::Log::Info("[DefendedLocationBonusInfo] [ShowRight] the upgrades are in place"); });
}

void DefendedLocationBonusInfo::ShowLeft() {
    if (isScrolling) return;
    isLeftPartShowed = true;
    Slide(0, Framework::StageUtil::ComputeStageSize().x, [this] {
        Engine::Log::Info("[DefendedLocationBonusInfo] [ShowLeft] the window is back");
        CheckUpgradesCompletion(true);
        if (RewardWaits() && timeTillEnd > 0) {
            // The wait ended while the player looked at the upgrades.
            StartRoutine(AnimateTimerDecrease());
        } else {
            timeTillEnd = 0;
        }
    });
}

void DefendedLocationBonusInfo::Update() {
    Engine::GameObject* button = adsButton.Get();
    if (button == nullptr || Aspect() == nullptr || RewardWaits()) return;
    const bool shown = TimeLeftMs() <= skipPeriod;
    if (button->ActiveSelf() != shown) button->SetActive(shown);
}

void DefendedLocationBonusInfo::OnAdsClick() {
    if (Busy()) return;
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    if (context == nullptr) return;
    const Engine::Ref<DefendedLocationBonusInfo> self(this);
    const std::int32_t id = locationId;
    context->ShowRewardedVideo(Ads::RewardVideoPlacement::LocationRewardSpeedup, [self, id](bool watched) {
        if (watched) {
            // The skip is the player's even when the window went meanwhile.
            ILocationRewardContext* now = InstalledRewardContextOrNull();
            LocationManager* locations = now != nullptr ? now->LocationManagerOrNull() : nullptr;
            if (LocationAspect* aspect = locations != nullptr ? locations->GetLocationOrNull(id) : nullptr) aspect->WatchAd();
        }
        DefendedLocationBonusInfo* window = self.Get();
        if (window == nullptr) {
            Engine::Log::Error("[DefendedLocationBonusInfo] [ConfirmAdvWasShown] but disconnected or crashed ");
            return;
        }
        if (!watched) return;
        window->timeTillEnd = window->TimeLeftMs();
        window->StartRoutine(window->AnimateTimerDecrease());
    });
}

Engine::Routine DefendedLocationBonusInfo::AnimateTimerDecrease() {
    rewardOpeningAnim = true;
    PlayWindow("TimerBubble");
    co_await Engine::WaitForSeconds(0.3F);
    const float started = Engine::Time::TimeSinceStart();
    const std::int64_t from = timeTillEnd;
    for (;;) {
        const float c = std::min(Engine::Time::TimeSinceStart() - started, timerCountdownAnim);
        const float share = timerCountdownAnim > 0 ? 1 - c / timerCountdownAnim : 0;
        SetRawText(locationTimer.Get(), Util::StringUtil::Format(static_cast<std::int64_t>(share * static_cast<float>(from))));
        if (c >= timerCountdownAnim) break;
        co_await Engine::NextFrame();
    }
    SetWindowBool("hideBottom", true);
    co_await Engine::WaitForSeconds(1.2F);
    SetBonusesBubble();
    rewardOpeningAnim = false;
}

void DefendedLocationBonusInfo::SetBonusesBubble() {
    PlayView(baseBonus.Get(), "BonusIdle");
    const LocationAspect* aspect = Aspect();
    const auto unlocked = static_cast<std::size_t>(std::max(0, aspect != nullptr ? aspect->DefenceBonusesNum() : 0));
    for (std::size_t i = 0; i < addBonuses.size() && i < unlocked; ++i) PlayView(addBonuses[i].Get(), "BonusIdle");
}

void DefendedLocationBonusInfo::OnBackClick() {
    if (Busy()) return;
    if (!isLeftPartShowed) {
        ShowLeft();
    } else if (RewardWaits()) {
        StartRoutine(TakeAndAnimateGift());
    } else {
        SetWindowBool("hideFast", true);
        if (!Hiding()) HideAndDestroy();
    }
}

Engine::Routine DefendedLocationBonusInfo::TakeAndAnimateGift() {
    if (LocationManager* locations = Locations()) locations->LocationTakeBonus(locationId);
    rewardOpeningAnim = true;
    if (Engine::GameObject* taken = rewardTakeButton.Get()) taken->SetActive(true);
    const float asked = Engine::Time::TimeSinceStart();
    auto arrived = [this, asked] { return locationRewardOrNull.has_value() || Engine::Time::TimeSinceStart() - asked > 3.0F; };
    auto wait = Engine::WaitUntil(arrived);
    co_await wait;
    if (!locationRewardOrNull) {
        Engine::Object::Destroy(&GetGameObject());
        co_return;
    }
    const LocationReward reward = *locationRewardOrNull;
    const std::size_t k = std::min(reward.random.size(), addBonuses.size());
    for (std::size_t i = 0; i < k; ++i) {
        if (ItemOrBonusView* slot = addBonuses[i].Get()) {
            slot->SetItemOrBonus(std::make_shared<const ItemOrBonus>(reward.random[i]));
            PlayView(slot, "ShowBonus");
        }
    }
    if (!reward.random.empty()) co_await Engine::WaitForSeconds(1.0F);

    PlayView(baseBonus.Get(), "Effect");
    for (const auto& slot : addBonuses) PlayView(slot.Get(), "Effect");
    std::vector<ItemOrBonusView*> flying = {baseBonus.Get()};
    for (std::size_t i = 0; i < k; ++i) flying.push_back(addBonuses[i].Get());
    RewardFlights::Style style;
    style.trailTemplate = traceFxTemplate;
    style.splashTemplate = dotsSplashEffectTemplate;
    RewardFlights home(GetGameObject(), topAnimLayer.Get(), style, 2.0F);
    for (std::size_t a = 0; a < flying.size(); ++a) {
        ItemOrBonusView* view = flying[a];
        if (view == nullptr || view->ItemOrBonus() == nullptr || view->ItemOrBonus()->IsEmpty()) continue;
        if (Engine::GameObject* container = view->Container()) home.Launch(*container, *view->ItemOrBonus(), 0.1F * static_cast<float>(a));
    }
    co_await Engine::WaitForSeconds(0.2F);
    if (!Hiding()) HideAndDestroy();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        const ItemOrBonus main(reward.main, std::nullopt);
        if (!main.IsEmpty()) effects->AnimateCounter(main.ItemType(), main.ItemCount(), -1);
        for (std::size_t i = 0; i < k; ++i) {
            const ItemOrBonus& extra = reward.random[i];
            if (extra.IsItem() && !extra.IsEmpty()) effects->AnimateCounter(extra.ItemType(), extra.ItemCount(), -1);
        }
    }
    rewardOpeningAnim = false;
}

void DefendedLocationBonusInfo::OnSeeLocationClick() {
    if (Busy()) return;
    if (!Hiding()) HideAndDestroy();
    if (onEnterLocation) {
        auto enter = std::move(onEnterLocation);
        onEnterLocation = nullptr;
        enter();
    }
}

void DefendedLocationBonusInfo::OnDiamondShopButtonClick() {
    if (Busy()) return;
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    if (Features::IShopWindows* shop = context != nullptr ? context->ShopWindowsOrNull() : nullptr) {
        shop->ShowShopOrSelectPage(Features::ShopPageType::Diamonds);
    }
}

void DefendedLocationBonusInfo::OnTimeSpeedupClick() {
    if (LocationAspect* aspect = Aspect()) aspect->Upgrade(BrisenKovald::Enums::LocationUpgrades::Time);
}

void DefendedLocationBonusInfo::OnBaseRewardUpgradeClick() {
    if (LocationAspect* aspect = Aspect()) aspect->Upgrade(BrisenKovald::Enums::LocationUpgrades::Reward);
}

void DefendedLocationBonusInfo::OnBonusSlotBuyClick() {
    if (LocationAspect* aspect = Aspect()) aspect->Upgrade(BrisenKovald::Enums::LocationUpgrades::Bonus);
}

void DefendedLocationBonusInfo::PlayWindow(const char* state) { Play(GetGameObject().GetComponent<Engine::Animator>(), state); }

void DefendedLocationBonusInfo::SetWindowBool(const char* name, bool value) {
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) animator->SetBool(name, value);
}

}  // namespace Varko::Locations
