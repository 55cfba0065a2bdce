/*
 * Puts the reward windows on top of the location fixture by registering one fake view context
 * through which they reach the promo, the player, the shop and the rewarded video. A test sets the
 * public fields of the fakes, queues a window, calls Bump to let it open and then reads what the
 * fakes recorded. The context only points to the managers and the fixture owns them, so the scene
 * has to be destroyed before either.
 */
#pragma once
// The location reward windows over the location model's scripted link: their code-built
// templates in the bundles, a view context with a running promo, the player's diamonds, the
// shop's windows, a rewarded video that answers when told, and the speed-up controller.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/features/IPlayerData.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "core/features/IShopWindows.h"
#include "core/features/ISlotResults.h"
#include "core/speedup/GameSpeedupController.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "locations/map/rewards/ILocationRewardContext.h"
#include "locations/map/rewards/LocationRewardTemplates.h"
#include "services/ads/RewardVideoPlacement.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {

// The value is a percentage on top of the base amount: the default 50 makes the prize window work
// with a factor of 1.5.
class FakePromo final : public Varko::Features::IPromo {
public:
    [[nodiscard]] std::string Style() const override { return "promo_location_boost"; }
    [[nodiscard]] std::int32_t CustomValue() const override { return value; }
    std::int32_t value = 50;
};

class FakePromos final : public Varko::Features::IPromoController {
public:
    // Null stands for no promo, both while running is false and for any other style. The pointer
    // leads to a member, so it is valid only as long as this controller lives.
    [[nodiscard]] const Varko::Features::IPromo* GetActivePromo(std::string_view style) const override {
        return running && style == promo.Style() ? &promo : nullptr;
    }
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoChanged() override { return changed; }
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoDeleted() override { return deleted; }
    FakePromo promo;
    // Off by default, so a test sees plain amounts unless it switches the promo on before it opens
    // a window.
    bool running = false;
    Engine::Event<const Varko::Features::IPromo&> changed;
    Engine::Event<const Varko::Features::IPromo&> deleted;
};

/// The HUD badge of the location-boost promo.
struct FakeBadge final : Engine::Component, Varko::Features::IPromoIcon {
    ENGINE_CLONEABLE(FakeBadge)
    void Animate() override { ++flashes; }
    // The flag keeps only the last of the two calls, so a test can see both that the badge was
    // lifted and that it was put back.
    void MoveToFront() override { front = true; }
    void MoveBack() override { front = false; }
    int flashes = 0;
    bool front = false;
};

class FakeDiamonds final : public Varko::Features::IPlayerData {
public:
    // Every price can be paid whatever diamonds holds, and the count below is the same for every
    // item id. A test of a refused purchase would need another fake.
    [[nodiscard]] bool CanSpend(const BrisenKovald::Server::ItemUnit&) const override { return true; }
    [[nodiscard]] std::int64_t GetConsumableItemCount(std::int32_t) const override { return diamonds; }
    std::int64_t diamonds = 0;
};

class FakeShopWindows final : public Varko::Features::IShopWindows {
public:
    void ShowShopOrSelectPage(Varko::Features::ShopPageType page) override { pages.push_back(page); }
    // The request is dropped and its callback is never called, so nothing that waits for the
    // result of this pop-up will continue.
    void ShowSpecialShopPopup(const std::string&, const std::string&, float, std::function<void(bool)>) override {}
    [[nodiscard]] std::string RepairToolGroupId() const override { return {}; }
    std::vector<Varko::Features::ShopPageType> pages;
};

class NoSlotResults final : public Varko::Features::ISlotResults {
public:
    Engine::Event<>& SlotResultEvent() override { return results; }
    Engine::Event<> results;
};

class RewardViewContext final : public LocationsViewContext, public Varko::Locations::ILocationRewardContext {
public:
    Varko::Locations::LocationManager* LocationManagerOrNull() override { return locations; }
    Varko::Features::IPromoController* PromosOrNull() override { return &promos; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return factory; }
    Varko::Core::GameSpeedupController* GameSpeedupOrNull() override { return speedup; }
    Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return &player; }
    Varko::Features::IShopWindows* ShopWindowsOrNull() const override { return shopWindows; }
    // The request is accepted at once, but the answer is kept in video until the test calls it
    // with true or false. A second request replaces the callback of the first, while videos keeps
    // every placement in order.
    bool ShowRewardedVideo(Varko::Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) override {
        videos.push_back(placement);
        video = std::move(onComplete);
        return true;
    }

    // These pointers are not owned and start as null; the fixture's constructor fills them before
    // it registers the context.
    Varko::Locations::LocationManager* locations = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    Varko::Core::GameSpeedupController* speedup = nullptr;
    FakeShopWindows* shopWindows = nullptr;
    FakePromos promos;
    FakeDiamonds player;
    std::vector<Varko::Ads::RewardVideoPlacement> videos;
    std::function<void(bool)> video;
};

class RewardsTest : public LocationsTest {
protected:
    RewardsTest() {
        // Tweens advance with the same player that runs the frames, so a test moves flights and
        // fades forward simply by passing time.
        Engine::TweenManager::Default().AttachToPlayer(*player);
        Varko::Locations::LocationRewardTemplates::RegisterAll();
        // The windows load their templates from the bundles, so the paths are shipped before any
        // test can open one. Clearing them later is how a test provokes a missing template.
        bundles.Ship(Varko::Locations::LocationRewardTemplates::TemplatePaths());
        rewards.counters = &context.counters;
        rewards.shields = &shields;
        rewards.locations = &locations;
        rewards.factory = &factory;
        rewards.speedup = &speedup;
        rewards.shopWindows = &shopWindows;
        // The same object is registered under each interface through which it is looked up. This
        // comes after its pointers are set, so no lookup can meet a half-filled context.
        Varko::Framework::GameBehaviour::SetContext(&rewards);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(rewards);
        Varko::Framework::Contexts::Register<Varko::Locations::ILocationsViewContext>(rewards);
        Varko::Framework::Contexts::Register<Varko::Locations::ILocationRewardContext>(rewards);
        Configure({"Harbour", "Jungle", "Volcano"});
    }
    // The windows reach the context and the managers when they go: the scene goes first.
    ~RewardsTest() override { player.reset(); }

    /// Runs the action queue once, as the gameplay loop does each frame.
    void Bump() { queue.Bump(); }

    /// The badge of the promo on screen, tagged as the HUD's.
    FakeBadge& Badge() {
        Engine::GameObject* object = Engine::GameObject::Create("PromoBadge");
        // The tag marks the object as the promo's badge for the window, and the place 400 above
        // the centre keeps the start of a flight apart from the prizes.
        object->SetTag("Varko/UI/PromoLocationBoost");
        object->GetTransform().localPosition = {0, 400, 0};
        return *object->AddComponent<FakeBadge>();
    }

    static BrisenKovald::Server::ItemOrBonus Item(BrisenKovald::Enums::ItemType type, std::int64_t count) {
        return BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(type, std::nullopt, count), std::nullopt);
    }
    static BrisenKovald::Server::ItemOrBonus Coins(std::int64_t count) { return Item(BrisenKovald::Enums::ItemType::coins, count); }

    // Only the base layer is looked at, and an object without an animator counts as not being in
    // the state.
    static bool InState(const Engine::GameObject& object, std::string_view state) {
        const auto* animator = object.GetComponent<Engine::Animator>();
        return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // The order of declaration matters: speedup takes slotResults in its constructor, so
    // slotResults must come first. Members are destroyed in reverse, so the context goes before
    // the objects it points to.
    NoSlotResults slotResults;
    Varko::Core::GameSpeedupController speedup{client, slotResults};
    FakeShopWindows shopWindows;
    RewardViewContext rewards;
};

}  // namespace VarkoTest
