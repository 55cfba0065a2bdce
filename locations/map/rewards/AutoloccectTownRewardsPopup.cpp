#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "core/speedup/GameSpeedupController.h"
#include "locations/map/rewards/ILocationRewardContext.h"
#include "locations/map/rewards/LocationRewardSlot.h"
#include "locations/map/rewards/LocationRewardView.h"
#include "locations/map/rewards/RewardFlights.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/WidgetContext.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using Framework::Inventory::ItemOrBonusView;
using Framework::Inventory::TransformSpace;

bool ShowsReward(const ItemOrBonusView& view) { return view.ItemOrBonus() != nullptr && !view.ItemOrBonus()->IsEmpty(); }

bool IsWalletKind(const ItemOrBonus& iob) { return iob.IsItem() && AutoloccectTownRewardsPopup::TopItems(iob.ItemType()); }

Bandit::ViewTicker* CounterOf(ItemOrBonusView& view) { return view.GetGameObject().GetComponentInChildren<Bandit::ViewTicker>(true); }

}  // namespace

AutoloccectTownRewardsPopup::AutoloccectTownRewardsPopup(const AutoloccectTownRewardsPopup& other)
    : WindowBaseView(other),
      speedMult(other.speedMult),
      sumFastSpeed(other.sumFastSpeed),
      dotsSplashEffectTemplate(other.dotsSplashEffectTemplate),
      traceFxTemplate(other.traceFxTemplate),
      topAnimLayer(other.topAnimLayer),
      slotLine1(other.slotLine1),
      slotLine2(other.slotLine2),
      slotTemplate(other.slotTemplate),
      townRewardViewTemplate(other.townRewardViewTemplate),
      townsList(other.townsList),
      walletSlots(other.walletSlots) {}

void AutoloccectTownRewardsPopup::OnCloned(const Engine::CloneMap& map) {
    topAnimLayer = map.Map(topAnimLayer);
    slotLine1 = map.Map(slotLine1);
    slotLine2 = map.Map(slotLine2);
    slotTemplate = map.Map(slotTemplate);
    townRewardViewTemplate = map.Map(townRewardViewTemplate);
    townsList = map.Map(townsList);
    for (auto& slot : walletSlots) slot = map.Map(slot);
}

AutoloccectTownRewardsPopup* AutoloccectTownRewardsPopup::Show(Core::PopUpFactory& factory, const std::vector<LocationReward>& reweards,
                                                               const std::vector<ItemOrBonus>& aggregated) {
    Core::PopUpFactory::LogShow("ShowAutocollectVipLocationBonusPopup");
    AutoloccectTownRewardsPopup* shown = nullptr;
    Core::PopUpFactory::TryShowOffer(
        "ShowAutocollectVipLocationBonusPopup", [&factory]() -> const Engine::GameObject& { return factory.GetBundleTemplate(TEMPLATE); },
        [&](Engine::GameObject& object) {
            shown = &Core::PopUpFactory::Require<AutoloccectTownRewardsPopup>(object);
            shown->Init(reweards, aggregated);
        });
    return shown;
}

bool AutoloccectTownRewardsPopup::TopItems(BrisenKovald::Enums::ItemType type) {
    using BrisenKovald::Enums::ItemType;
    return type == ItemType::coins || type == ItemType::energy || type == ItemType::cards || type == ItemType::goldbar;
}

void AutoloccectTownRewardsPopup::Init(const std::vector<LocationReward>& rewards, const std::vector<ItemOrBonus>& totals) {
    reweards = rewards;
    aggregated = totals;
    if (!blocking) {
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
            effects->BlockBars();
            blocking = true;
        }
    }
    if (sumFastSpeed > 0) fastSpdScale = std::max(speedMult * static_cast<float>(reweards.size()) / sumFastSpeed, fastSpdScale);

    ILocationRewardContext* context = InstalledRewardContextOrNull();
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    Engine::GameObject* towns = townsList.Get() != nullptr ? townsList.Get() : &GetGameObject();
    for (const LocationReward& reward : reweards) {
        LocationRewardView* original = townRewardViewTemplate.Get();
        if (original == nullptr) break;
        LocationRewardView* row = Engine::Object::Instantiate(*original, towns);
        row->GetGameObject().SetActive(true);
        row->Init(reward, locations != nullptr ? locations->GetLocationIcon(reward.LocationId) : nullptr,
                  locations != nullptr ? locations->GetLocationLocalizationId(reward.LocationId) : std::string());
        rewardViews.emplace_back(row);
    }

    const int n = GetSlotsCount();
    const auto makeSlots = [this](Engine::GameObject* line, int count) {
        Engine::GameObject* original = slotTemplate.Get();
        for (int i = 0; i < count && original != nullptr; ++i) {
            Engine::GameObject* slot = Engine::Object::Instantiate(*original, line != nullptr ? line : &GetGameObject());
            slot->SetActive(true);
            slots.emplace_back(slot);
        }
    };
    if (n < 6) {
        if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) animator->Play("ShortView");
        makeSlots(slotLine1.Get(), n);
    } else {
        makeSlots(slotLine1.Get(), (n + 1) / 2);
        makeSlots(slotLine2.Get(), n / 2);
    }
    StartRoutine(Animation());
}

int AutoloccectTownRewardsPopup::GetSlotsCount() const {
    std::vector<ItemOrBonus> kinds;
    const auto count = [&kinds](const ItemOrBonus& iob) {
        // (an empty reward never fills a slot)
        if (iob.IsEmpty() || IsWalletKind(iob)) return;
        for (const ItemOrBonus& known : kinds) {
            if (ItemOrBonus::Same(&known, &iob)) return;
        }
        kinds.push_back(iob);
    };
    for (const LocationReward& reward : reweards) {
        count(ItemOrBonus(reward.main, std::nullopt));
        for (const ItemOrBonus& extra : reward.random) count(extra);
    }
    return std::max(4, static_cast<int>(kinds.size()));
}

ItemOrBonus AutoloccectTownRewardsPopup::GetAggregatedBonus(const ItemOrBonus& iob) const {
    for (const ItemOrBonus& total : aggregated) {
        if (ItemOrBonus::Same(&total, &iob)) return total;
    }
    return iob;
}

int AutoloccectTownRewardsPopup::FindSlot(const ViewList& list, const ItemOrBonus& iob) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ItemOrBonusView* view = list[i].Get();
        if (view != nullptr && view->ItemOrBonus() != nullptr && ItemOrBonus::Same(view->ItemOrBonus().get(), &iob)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Engine::Routine AutoloccectTownRewardsPopup::Animation() {
    const Engine::Ref<AutoloccectTownRewardsPopup> self(this);
    co_await Engine::WaitForSeconds(0.5F);
    for (std::size_t i = 0; self.Get() != nullptr && i < rewardViews.size(); ++i) {
        if (LocationRewardView* row = rewardViews[i].Get()) {
            if (auto* animator = row->GetGameObject().GetComponent<Engine::Animator>()) {
                if (speedMult > 0) animator->SetFloat("speedMult", 1 / speedMult);
                animator->Play("Hide");
            }
            if (LocationRewardSlot* main = row->baseReward.Get()) FillSlotWith(main->bonus.Get(), 0);
            for (std::size_t k = 0; k < row->ramdomBns.size(); ++k) {
                LocationRewardSlot* extra = row->ramdomBns[k].Get();
                if (extra != nullptr) FillSlotWith(extra->bonus.Get(), speedMult * static_cast<float>(k + 1) * 0.3F);
            }
        }
        co_await Engine::WaitForSeconds(speedMult);
    }
    firstAnimDone = true;
    SpeedUp(false);
}

void AutoloccectTownRewardsPopup::FillSlotWith(ItemOrBonusView* view, float delay) {
    if (view == nullptr || !ShowsReward(*view)) return;
    const ItemOrBonus iob = *view->ItemOrBonus();
    const ItemOrBonus total = GetAggregatedBonus(iob);
    if (IsWalletKind(iob)) {
        const std::int64_t cap = total.ItemCount();
        const int same = FindSlot(walletSlots, iob);
        if (same >= 0) {
            FlyTo(*view, walletSlots[static_cast<std::size_t>(same)]->GetGameObject(), delay, 1.1F,
                  [slot = walletSlots[static_cast<std::size_t>(same)], cap, amount = iob.ItemCount()](ItemOrBonusView& flown) {
                      if (ItemOrBonusView* target = slot.Get()) {
                          if (Bandit::ViewTicker* counter = CounterOf(*target)) counter->AnimateCount(std::min(cap, counter->NewCount() + amount), -1);
                      }
                      Engine::Object::Destroy(&flown.GetGameObject());
                  });
            return;
        }
        for (const auto& ref : walletSlots) {
            ItemOrBonusView* slot = ref.Get();
            if (slot == nullptr || ShowsReward(*slot)) continue;
            // Shown at once, so that the next rewards of the kind find this slot.
            slot->SetItemOrBonus(std::make_shared<const ItemOrBonus>(iob));
            FlyTo(*view, slot->GetGameObject(), delay, 1.1F, [ref, cap, amount = iob.ItemCount()](ItemOrBonusView& flown) {
                if (ItemOrBonusView* target = ref.Get()) {
                    if (auto* animator = target->GetGameObject().GetComponent<Engine::Animator>()) animator->Play("Active");
                    if (Bandit::ViewTicker* counter = CounterOf(*target)) {
                        counter->SetCount(0);
                        counter->AnimateCount(std::min(cap, amount), -1);
                    }
                }
                Engine::Object::Destroy(&flown.GetGameObject());
            });
            return;
        }
        return;  // no free wallet slot: the reward stays in its row
    }
    const int same = FindSlot(slotBonuses, iob);
    if (same >= 0) {
        ItemOrBonusView* landed = slotBonuses[static_cast<std::size_t>(same)].Get();
        const Engine::Ref<Engine::GameObject> slot = slots[static_cast<std::size_t>(same)];
        if (landed == nullptr) return;
        FlyTo(*view, landed->GetGameObject(), delay, 0.8F, [slot](ItemOrBonusView& flown) {
            Engine::Object::Destroy(&flown.GetGameObject());
            Engine::GameObject* at = slot.Get();
            Engine::GameObject* first = at != nullptr ? at->Child(0) : nullptr;
            if (first == nullptr) return;
            if (auto* particles = first->GetComponent<Engine::ParticleSystem>()) particles->Play();
        });
        return;
    }
    if (slotBonuses.size() >= slots.size()) {
        Engine::Log::Error("[AutoloccectTownRewardsPopup][FillSlotWith]Not enough slots");
        return;
    }
    const Engine::Ref<Engine::GameObject> point = slots[slotBonuses.size()];
    slotBonuses.emplace_back(view);
    if (point.Get() == nullptr) return;
    FlyTo(*view, *point.Get(), delay, 0.8F, [point, total](ItemOrBonusView& flown) {
        flown.SetItemOrBonus(std::make_shared<const ItemOrBonus>(total));
        Engine::GameObject* at = point.Get();
        if (Engine::GameObject* first = at != nullptr ? at->Child(0) : nullptr) first->SetActive(true);
    });
}

void AutoloccectTownRewardsPopup::FlyTo(ItemOrBonusView& view, Engine::GameObject& point, float delay, float scaleTo,
                                        std::function<void(ItemOrBonusView&)> onComplete) {
    const Engine::Ref<ItemOrBonusView> flying(&view);
    const Engine::Ref<Engine::GameObject> target(&point);
    const Engine::Ref<AutoloccectTownRewardsPopup> self(this);
    auto start = Engine::Tween::CreateSequence();
    start->AppendInterval(delay);
    start->AppendCallback([flying, target, self, scaleTo, onComplete = std::move(onComplete)]() mutable {
        ItemOrBonusView* piece = flying.Get();
        AutoloccectTownRewardsPopup* popup = self.Get();
        if (piece == nullptr || target.Get() == nullptr || popup == nullptr) return;
        Engine::GameObject& object = piece->GetGameObject();
        Engine::GameObject* trail = popup->traceFxTemplate.empty() ? nullptr : Engine::Templates::Instantiate(popup->traceFxTemplate, &object);
        if (trail != nullptr) trail->SetAsFirstSibling();
        FX::FlyRules::SetParentKeepingWorld(object, popup->topAnimLayer.Get() != nullptr ? popup->topAnimLayer.Get() : &popup->GetGameObject());
        FX::FlyRules::Flight flight;
        flight.to = TransformSpace::WorldPosition(*target.Get());
        flight.seconds = popup->speedMult;
        flight.scaleTo = scaleTo;
        flight.bezierPower = -0.2F;
        flight.ease = Engine::Ease::Linear;
        flight.shrinkSeconds = -1;
        const Engine::Ref<Engine::GameObject> trailRef(trail);
        FX::FlyRules::Fly(object, flight, [flying, target, trailRef, onComplete = std::move(onComplete)] {
            ItemOrBonusView* landed = flying.Get();
            if (landed == nullptr) return;
            if (Engine::GameObject* at = target.Get()) FX::FlyRules::SetParentKeepingWorld(landed->GetGameObject(), at);
            if (Engine::GameObject* fx = trailRef.Get()) Engine::Object::Destroy(fx);
            if (onComplete) onComplete(*landed);
        });
    });
    start->SetTargetAlive([flying] { return flying.Get() != nullptr; });
}

void AutoloccectTownRewardsPopup::TryCollect() {
    if (!firstAnimDone) {
        SpeedUp(true);
        return;
    }
    if (flyStarted) return;
    flyStarted = true;
    StartRoutine(FlyToPlaces());
}

Engine::Routine AutoloccectTownRewardsPopup::FlyToPlaces() {
    const float d = speedMult * 1.5F;
    std::vector<Engine::Ref<ItemOrBonusView>> flights;
    for (const auto& slot : walletSlots) {
        if (slot.Get() != nullptr && ShowsReward(*slot.Get())) flights.push_back(slot);
    }
    for (const auto& landed : slotBonuses) flights.push_back(landed);
    RewardFlights::Style style;
    style.seconds = d;
    style.bezierPower = -0.2F;
    style.ease = Engine::Ease::InQuad;
    style.trailTemplate = traceFxTemplate;
    style.splashTemplate = dotsSplashEffectTemplate;
    RewardFlights home(GetGameObject(), topAnimLayer.Get(), style, d + 0.03F * static_cast<float>(flights.size()) + 1.0F);
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (i > 0) co_await Engine::WaitForSeconds(0.03F);
        ItemOrBonusView* view = flights[i].Get();
        if (view == nullptr || !ShowsReward(*view)) continue;
        Engine::GameObject* container = view->Container();
        if (container != nullptr) home.Launch(*container, *view->ItemOrBonus(), 0);
    }
    HideAndDestroy();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        for (const ItemOrBonus& total : aggregated) {
            if (total.IsItem() && !total.IsEmpty()) effects->AnimateCounter(total.ItemType(), total.ItemCount(), -1);
        }
    }
    co_await Engine::WaitForSeconds(speedMult);
}

void AutoloccectTownRewardsPopup::SpeedUp(bool on) {
    if (on == spedUp) return;
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    Core::GameSpeedupController* speedup = context != nullptr ? context->GameSpeedupOrNull() : nullptr;
    if (speedup == nullptr) return;
    // Through the controller, which multiplies its other factors in, instead of the engine's time
    // scale: a slot-session or developer speed-up set meanwhile stays as it is.
    speedup->ExternalSpeedup(on ? fastSpdScale : 1.0F);
    spedUp = on;
}

void AutoloccectTownRewardsPopup::OnDestroy() {
    if (blocking) {
        blocking = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    SpeedUp(false);
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::Locations
