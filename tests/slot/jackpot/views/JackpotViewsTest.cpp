/*
 * Runs the jackpot windows, the bar and the win effects in the engine with fabricated server
 * records and a clock moved by hand. JackpotContext supplies the services the views ask for, and
 * the JackpotViewsTest fixture registers it before any template is instantiated. A test sends a
 * jackpot, opens a view, advances it with Run, then reads animator states, visibility, counters
 * and sent actions. A spin's answer comes as a notification from SpinResult, separate from the
 * record that holds the used spins. JackpotWinEffectTest builds on the same fixture and records
 * the counter requests that the flying gold makes.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/features/IShop.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/tween/Tween.h"
#include "popups/factory/PopUpFactory.h"
#include "game/config.pb.h"
#include "assets/text/TextFormatEntity.h"
#include "popups/context/GameLinks.h"
#include "slot/jackpot/views/JackpotBarRoulette.h"
#include "tests/support/assets/StateWatch.h"
#include "slot/jackpot/views/JackpotHeader.h"
#include "slot/jackpot/views/JackpotInfoItem.h"
#include "slot/jackpot/views/JackpotInfoPopup.h"
#include "slot/jackpot/views/JackpotMinigame.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "slot/jackpot/views/JackpotRewardItemView.h"
#include "slot/jackpot/views/JackpotRewardView.h"
#include "slot/jackpot/views/JackpotRouletteView.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "widgets/counters/HeaderSumInfo.h"
#include "slot/jackpot/views/JackpotInRouletteWin_FX.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusViewTemplates.h"
#include "slot/bonuses/views/GoldBooster.h"
#include "slot/effects/JackpotFXController.h"
#include "slot/effects/WinEffectTemplates.h"
#include "core/features/BanditWinInfo.h"
#include "assets/animation/AnimatorExtensions.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "tests/support/progression/PlayerStateFixture.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace VarkoTest {
namespace {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Jackpot::JackpotMinigame;
using Varko::Jackpot::JackpotPopUps;

constexpr std::int32_t kActive = 7;
constexpr const char* kRoulette = "Assets/Test/JackpotRoulette";
constexpr const char* kBar = "Assets/Test/JackpotBar";

ItemOrBonus Item(ItemType type, std::int64_t count) { return ItemOrBonus(ItemUnit::FromCount(type, std::nullopt, count), std::nullopt); }

struct FakeLot final : Varko::Features::IShopLot {
    std::vector<ItemUnit> items;
    std::vector<BrisenKovald::Server::BonusDesc> bonuses;
    [[nodiscard]] const std::vector<ItemUnit>& Items() const override { return items; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::BonusDesc>& Bonuses() const override { return bonuses; }
    [[nodiscard]] bool InApp() const override { return true; }
    [[nodiscard]] std::string InAppPriceString() const override { return "$1.99"; }
};

struct FakeShop final : Varko::Features::IShop {
    const std::vector<const Varko::Features::IShopLot*>* GetGroupOrNull(std::string_view group,
                                                                        std::optional<ItemType>) const override {
        // An empty list answers null as well, so a test without lots looks like a shop that does
        // not have the group.
        return group == "jackpot_spins" && !lots.empty() ? &lots : nullptr;
    }
    // Records the lot and reports that the purchase started, but leaves the callback uncalled, so
    // no purchase completes through this fake.
    bool BuyInApp(const Varko::Features::IShopLot& lot, PurchaseCallback) override {
        bought.push_back(&lot);
        return true;
    }
    bool BuyInAppWithCascade(const Varko::Features::IShopLot&, PurchaseCallback, CascadeCallback, bool, double) override { return false; }
    Engine::Event<>& CatalogUpdateEvent() override { return updated; }
    // Borrowed pointers: a lot declared in a test or in a loop pass must stay alive until it is
    // taken out of this list or the views have stopped reading it.
    std::vector<const Varko::Features::IShopLot*> lots;
    std::vector<const Varko::Features::IShopLot*> bought;
    Engine::Event<> updated;
};

// One object serves three interfaces, so a view sees the same services whichever way it reaches
// them. The pointer members are borrowed. The fixture fills the first three; `promos` and
// `bonuses` are set by single tests, which must put them back to null before their local objects
// go out of scope.
class JackpotContext final : public Varko::Framework::IViewContext,
                             public Varko::Framework::IWidgetContext,
                             public Varko::Jackpot::IJackpotViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    Varko::Jackpot::PersonalJackpot* JackpotControllerOrNull() override { return jackpot; }
    Varko::Core::ConfigManager* ConfigManagerOrNull() override { return nullptr; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return queue; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
    Varko::Features::IShop* JackpotShopOrNull() override { return &shop; }
    Varko::Features::IHints* HintsOrNull() override { return nullptr; }
    Varko::Ads::RewardedVideo* RewardedVideoOrNull() override { return nullptr; }
    Varko::Features::IPromoController* PromosOrNull() override { return promos; }
    Varko::Bonuses::BonusHolder* BonusHolderOrNull() override { return bonuses; }
    Engine::GameObject* PlaceForBonusOrNull(const ItemOrBonus* reward) override {
        // Coins and energy land on the coins bar here; the rest has no place.
        if (reward != nullptr && reward->IsItem() && (reward->ItemType() == ItemType::coins || reward->ItemType() == ItemType::energy)) {
            // The bar is looked up by tag on each call, so a test that wants a landing place
            // creates a tagged object before the flight starts.
            return Engine::GameObject::FindWithTag("Varko/UI/CoinsBar");
        }
        return nullptr;
    }
    Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }

    Varko::Core::Counters* counters = nullptr;
    Varko::Core::ActionQueue* queue = nullptr;
    Varko::Jackpot::PersonalJackpot* jackpot = nullptr;
    Varko::Effects::EffectSystem effects;
    FakeShop shop;
    Engine::Event<> connectionLost;
    Varko::Features::IPromoController* promos = nullptr;
    Varko::Bonuses::BonusHolder* bonuses = nullptr;
};

struct GoldPromo final : Varko::Features::IPromo {
    [[nodiscard]] std::string Style() const override { return "promo_bandit_golden_bar"; }
    // Read as a percentage on top of the whole: 50 makes the factor 1.5, shown as "x1.5" in the
    // splash.
    [[nodiscard]] std::int32_t CustomValue() const override { return 50; }
};

struct GoldPromos final : Varko::Features::IPromoController {
    [[nodiscard]] const Varko::Features::IPromo* GetActivePromo(std::string_view style) const override {
        return style == promo.Style() ? &promo : nullptr;
    }
    // Both accessors return the same event, so raising `changed` would reach the listeners of
    // either one.
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoChanged() override { return changed; }
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoDeleted() override { return changed; }
    GoldPromo promo;
    Engine::Event<const Varko::Features::IPromo&> changed;
};

/// The promo's badge on screen.
struct PromoBadge final : Engine::Component, Varko::Features::IPromoIcon {
    ENGINE_CLONEABLE(PromoBadge)
    void Animate() override { ++animated; }
    // A count and not a flag, so that a test can tell one animation from several.
    int animated = 0;
};

class JackpotViewsTest : public PlayerStateTest {
protected:
    JackpotViewsTest() {
        // The context is filled before it is registered, so a view created later finds these
        // services in place from its first read.
        context.counters = &counters;
        context.queue = &popUpQueue;
        context.jackpot = &jackpot;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(context);
        Varko::Framework::Contexts::Register<Varko::Jackpot::IJackpotViewContext>(context);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        // The wheel's expected scale of 300 is worked out from this resolution; changing it
        // changes that number.
        Engine::Screen::SetResolution(720, 1280);
        // The wheel window and the bar get test paths of their own here, while RegisterTemplates
        // covers those opened through BundleTemplatePath, such as the information window.
        Engine::Templates::Register(kRoulette, &JackpotPopUps::BuildRouletteWindow);
        Engine::Templates::Register(kBar, &JackpotPopUps::BuildJackpotBar);
        JackpotPopUps::RegisterTemplates();
        // Only jackpotB1 has a row that ties a state to "active"; the other two types stay
        // inactive whatever state is sent. The sort indices 1, 5 and 3 are deliberately out of
        // step with the order of the types, so the card order can be checked.
        Start({TypeDescriptor(ItemType::jackpotB1, ItemClass::jackpot)
                   .Flag("active", true, kActive)
                   .Flag("active", false)
                   .Text("visualStyle", "gold")
                   .Text("group", "jackpot_spins")
                   .Number("sortIndex", 1),
               TypeDescriptor(ItemType::jackpotS, ItemClass::jackpot).Flag("active", false).Number("sortIndex", 5),
               TypeDescriptor(ItemType::jackpotL, ItemClass::jackpot).Flag("active", false).Number("sortIndex", 3)});
        auto config = std::make_shared<MsgConfig::SharedConfig>();
        config->set_client_config("{}");
        for (const ItemType type : {ItemType::jackpotB1, ItemType::jackpotS, ItemType::jackpotL}) {
            auto* chain = config->add_jackpot();
            chain->set_type_id(static_cast<std::int32_t>(type));
            // Three stages: stage 1 runs from 100 to 250 gold, and stage 2 is the last, with no
            // limit after it. Most expectations on shares and gold still to go rest on these
            // numbers.
            for (const std::int32_t limit : {0, 100, 250}) {
                auto* stage = chain->add_roulette();
                stage->set_limit(limit);
                for (int i = 0; i < 12; ++i) {
                    auto* sector = stage->add_sector()->mutable_item();
                    sector->set_packed_type(static_cast<std::int32_t>(i % 2 == 0 ? ItemType::energy : ItemType::coins));
                    // Even sectors hold energy, from 10 in sector 0 to 20 in sector 10, and odd
                    // ones a single coin, so sector 4 pays 14 energy. Valid sector numbers are 0
                    // to 11.
                    sector->set_num(i % 2 == 0 ? 10 + i : 1);
                }
            }
        }
        script->Receive(config, Now());
        Frame();
    }
    ~JackpotViewsTest() override {
        // The tween manager is shared by the whole process and may be attached to this fixture's
        // player, so its tweens are killed and it is detached before the player is destroyed.
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        // Dropped by hand while the context still exists. Left to the members' own destruction,
        // which runs in reverse order of declaration, the context would go first and the player
        // after it.
        enginePlayer.reset();
        // The context pointer, the links and the templates are global as well; clearing them keeps
        // one test's objects out of the next.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Varko::Core::GameLinks::Reset();
        Engine::Templates::Clear();
    }

    // Creates or updates a jackpot whose period is half over: an hour is left of a duration of
    // two. The spins a player has are rollsMax + rollsAdded - rolls, and `canAdd` says whether
    // more may be added.
    void SendJackpot(ItemType type, std::int32_t id, std::int32_t gold, std::int32_t stage, bool active,
                     std::int32_t rolls = 0, std::int32_t rollsMax = 3, std::int32_t addByAd = 0, bool canAdd = false,
                     std::int32_t rollsAdded = 0, std::optional<std::int32_t> lastSeen = std::nullopt) {
        const std::int64_t now = client.TimeContext().GameTime();
        Send([&](ItemList& list) {
            auto& record = Record(list, id, type);
            record.set_num1(gold);
            record.set_num2(stage);
            record.set_state(active ? kActive : 0);
            record.set_bit(canAdd);
            NamedLong(record, "timeTo", now + 3'600'000);
            NamedLong(record, "duration", 7'200'000);
            NamedInt(record, "rolls", rolls);
            NamedInt(record, "rollsMax", rollsMax);
            NamedInt(record, "rollsAdded", rollsAdded);
            NamedInt(record, "addByAd", addByAd);
            // The field is left out of the record unless a value is given, because a `lastSeen` of
            // 0 is a real value: with 120 gold it leaves 120 for the card to count up.
            if (lastSeen) NamedInt(record, "lastSeen", *lastSeen);
        });
    }
    // Carries the sector alone and uses up no spin. A test that reads the counter sends the record
    // with the higher `rolls` first and this second.
    void SpinResult(std::int32_t sector) {
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PersonalJackPot));
            notify->set_arg1(sector);
        });
    }
    /// Engine frames on the link's clock; `watch` looks after each.
    void Run(double seconds, double step = 0.05, StateWatch* watch = nullptr) {
        // The small margin absorbs rounding in the repeated addition. Run(0.1) with steps of 0.05
        // must draw two frames, at 0 and 0.05, and not a third one when the sum falls a hair short
        // of 0.1.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            // The clock moves first, so the engine frame and the link's tick that follow see the
            // same time. The command buffer and the pop-up queue come after them, and the watch
            // looks last, at the finished state of the step.
            clock->Advance(step);
            enginePlayer->RunFrame();
            client.Tick();
            client.FlushCommandBuffer();
            popUpQueue.Bump();
            if (watch != nullptr) watch->Look();
        }
    }
    // Remembers the window in a plain pointer that Counter(), Overlay() and Base() follow without
    // a check. Call it before them, and do not use them once the window has been destroyed. The
    // window needs a Run before its first update has happened.
    JackpotMinigame& OpenMinigame() {
        Engine::GameObject* object = Engine::Templates::Instantiate(kRoulette);
        minigame = object->GetComponent<JackpotMinigame>();
        return *minigame;
    }
    [[nodiscard]] std::string Counter() const {
        // Reads the value handed to the label's format, not the rendered text, and gives an empty
        // string if no item named "text" is set.
        for (const auto& item : minigame->spinCounter.Get()->GetFormatItems()) {
            if (item.id == "text") return item.strval;
        }
        return {};
    }
    [[nodiscard]] Engine::Animator& Overlay() const { return *minigame->spinMoreOverlay.Get(); }
    [[nodiscard]] Engine::Animator& Base() const { return *minigame->GetGameObject().GetComponent<Engine::Animator>(); }
    /// Whether the part at `path` below `root` is drawn and takes presses.
    [[nodiscard]] static bool Shown(const Engine::GameObject& root, const char* path) {
        // The alpha takes in the parents' groups, so a part inside a hidden half counts as hidden.
        // A path that finds nothing also gives false, so an expectation that something is hidden
        // says more when the same path is seen as shown elsewhere in the test.
        const Engine::GameObject* part = root.Find(path);
        return part != nullptr && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F && Engine::CanvasGroup::AllowsRaycasts(*part);
    }

    // Built on the same clock that Run advances, which keeps frames, tweens and server time in
    // step.
    std::unique_ptr<Engine::Player> enginePlayer = std::make_unique<Engine::Player>(clock);
    JackpotContext context;
    JackpotMinigame* minigame = nullptr;
};

TEST_F(JackpotViewsTest, TheCounterFollowsTheSpinsAndAddedSpinsBubble) {
    // Attached in the tests that need tweens to advance with the frames, here for the tray and the
    // bubble; the fixture's destructor detaches again.
    Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_NE(minigame->infoAnimator.Get()->GetCurrentAnimatorStateInfo(0).name, "SpinsBubble") << "not at the first update";
    // The press only sends the request. The wheel gets its target from the server's answer, so
    // until then the window waits with its touch blocker up.
    minigame->OnFastClick();
    DeliverActions();
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::WaitAnswer);
    EXPECT_TRUE(minigame->touchBlocker.Get()->ActiveSelf());
    minigame->OnFastClick();
    DeliverActions();
    std::size_t rolls = 0;
    // Other actions may be in the list too, so just the Activate ones, which are the spins, are
    // counted.
    for (const auto& action : SentActions()) rolls += action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate) ? 1 : 0;
    EXPECT_EQ(rolls, 1u) << "a second press while spinning is ignored";

    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 1);
    SpinResult(4);
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Stopping);
    // The window holds one important animation from the answer until the wheel has stopped. The
    // check after four seconds makes sure it is handed back.
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 1);
    EXPECT_EQ(Counter(), "2/3");
    Run(4.0);
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);
    EXPECT_FALSE(minigame->touchBlocker.Get()->ActiveSelf());
    ASSERT_NE(minigame->rewardView.Get(), nullptr);
    EXPECT_FALSE(minigame->rewardView.Get()->IsEmpty()) << "the prize joined the tray";

    // Two added spins raise the total to 3 + 2 = 5, and with one used 4 are left. This increase
    // comes after the first update, so it does play the bubble.
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 1, 3, 0, false, 2);
    EXPECT_EQ(Counter(), "4/5");
    Run(0.1);
    EXPECT_EQ(minigame->infoAnimator.Get()->GetCurrentAnimatorStateInfo(0).name, "SpinsBubble");

    // More spins used than the maximum (a server that counts ahead): the counter stops at 0.
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 7, 3, 0, false, 2);
    EXPECT_EQ(Counter(), "0/5");
}

TEST_F(JackpotViewsTest, TheLastSpinOffersTheAdvertTheLotOrTheClaim) {
    struct Case {
        std::int32_t addByAd;
        bool canAdd;
        bool lot;
        const char* overlay;
        const char* count;
        bool claim;
    };
    // An advert offers its own 2 spins; without one, the lot offers the 5 it contains. The third
    // case has an advert with 2 spins as well, but adding is not allowed, so no offer appears. The
    // claim is open in all three once the spins are gone.
    for (const Case& c : {Case{2, true, false, "show", "2", true}, Case{0, true, true, "show", "5", true},
                          Case{2, false, false, "Idle", "", true}}) {
        SCOPED_TRACE(std::string("addByAd ") + std::to_string(c.addByAd) + (c.lot ? " lot" : ""));
        FakeLot lot;
        lot.items = {ItemUnit::FromCount(ItemType::jackpotB1, std::nullopt, 5)};
        context.shop.lots.clear();
        if (c.lot) context.shop.lots.push_back(&lot);
        // Two of three spins are used, so exactly one is left and the press below plays the last.
        SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 2, 3, c.addByAd, c.canAdd);
        OpenMinigame();
        Run(0.1);
        const Engine::GameObject& window = minigame->GetGameObject();
        EXPECT_FALSE(Shown(window, "ButtonClaim")) << "spins are left: nothing to claim yet";
        // Click() reports whether the press was taken, so a button that is out of sight must
        // refuse it too.
        EXPECT_FALSE(window.Find("ButtonClaim")->GetComponent<Engine::Button>()->Click());
        EXPECT_EQ(Shown(window, "ButtonMoreSpins"), c.canAdd);
        minigame->OnFastClick();
        DeliverActions();
        SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 3, 3, c.addByAd, c.canAdd);
        SpinResult(2);
        Run(4.0);
        EXPECT_EQ(Overlay().GetCurrentAnimatorStateInfo(0).name, c.overlay);
        EXPECT_EQ(Shown(window, "SpinMore"), std::string(c.overlay) == "show") << "the offer is seen only once shown";
        // This expectation also acts: where the offer is open, the click closes it, and the block
        // below relies on that.
        EXPECT_EQ(window.Find("SpinMore/ButtonOverlayClose")->GetComponent<Engine::Button>()->Click(), std::string(c.overlay) == "show");
        if (std::string(c.overlay) == "show") {
            Run(0.1);
            EXPECT_FALSE(Shown(window, "SpinMore")) << "its close hides it";
            // The bottom button is the way back to an offer the player has closed; without it the
            // extra spins would be out of reach.
            minigame->BuySpinsBottomButton();
            Run(0.1);
            EXPECT_TRUE(Shown(window, "SpinMore")) << "the bottom button offers it again";
            EXPECT_EQ(Overlay().GetBool("ads"), c.addByAd > 0);
            EXPECT_EQ(Shown(window, "SpinMore/ButtonAds"), c.addByAd > 0) << "the advert's offer";
            EXPECT_EQ(Shown(window, "SpinMore/ButtonBuy"), c.addByAd == 0) << "the lot's offer";
        }
        std::string count;
        for (const auto& item : minigame->addonSpinCount.Get()->GetFormatItems()) {
            if (item.id == "count") count = item.strval;
        }
        EXPECT_EQ(count, c.count);
        if (c.lot) {
            EXPECT_EQ(minigame->addonSpinPrice.Get()->Text(), "$1.99");
        }
        EXPECT_EQ(Base().GetBool("claim"), c.claim);
        EXPECT_EQ(Shown(window, "ButtonClaim"), c.claim);
        // The window goes while `lot` is still alive, and the frames after it let the destruction
        // take effect before the next pass opens another window.
        Engine::Object::Destroy(&minigame->GetGameObject());
        Run(0.1);
    }
}

TEST_F(JackpotViewsTest, TheWheelEndsOnTheSectorAfterTheScenariosTurns) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    auto* wheel = minigame->rouletteView.Get();
    // One single curve fixes both numbers the test relies on: it reaches 3 turns at 4 seconds.
    // With several in the list, the length and the number of turns could differ from run to run.
    wheel->scenarios = {Engine::AnimationCurve({{0, 0, 0, 0}, {4.0F, 3, 0, 0}})};
    Run(0.1);
    EXPECT_FLOAT_EQ(wheel->wheel.Get()->GetGameObject().GetTransform().localScale.x, 300.0F)
        << "720 x 1280 is a stage of 360 x 640: max(300, min(325, 290))";
    // Five sectors on from 0 first: a spin whose last key is 3 turns.
    minigame->OnFastClick();
    DeliverActions();
    SpinResult(5);
    Run(4.5);
    ASSERT_EQ(wheel->PrevIndex(), 5 + 36) << "3 whole turns of 12 past the stop";
    // Starts a second turn from index 41 directly on the view. The target must lie on sector 7 and
    // at least three turns ahead: 79 = 6 x 12 + 7, which is 38 sectors on from 41.
    wheel->StartRoutine(wheel->RotateAsync(7));
    EXPECT_EQ(wheel->ScenarionRotateAmount(), 36);
    EXPECT_EQ(wheel->RotateToIndex(), 79) << "7 + (36 + 41 = 77, whole turns of 12: 6) x 12";
    auto* animator = wheel->GetGameObject().GetComponent<Engine::Animator>();
    // The particles stop at 4.0 - 0.3 = 3.7 seconds. The checks at 3.65 and 3.8 stand on either
    // side of that moment, and the last one, at 4.3, lies past the end of the curve.
    Run(3.65);
    EXPECT_TRUE(animator->GetBool("Particles"));
    Run(0.15);
    EXPECT_FALSE(animator->GetBool("Particles")) << "0.3 s before the end";
    Run(0.5);
    EXPECT_FALSE(wheel->IsRotating());
}

TEST_F(JackpotViewsTest, AResultOutsideTheRouletteTurnsTheWheelButGivesTheTrayNothing) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    minigame->OnFastClick();
    DeliverActions();
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 1);
    // The roulette has sectors 0 to 11. The wheel must still turn and stop, or the window would
    // never return to idle, but there is no prize to put in the tray.
    SpinResult(40);
    EXPECT_TRUE(Logged("sector 40 is not on the roulette"));
    Run(4.0);
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
    EXPECT_TRUE(minigame->rewardView.Get()->IsEmpty());
}

TEST_F(JackpotViewsTest, AWaitForTheAnswerEndsWhenTheLinkDropsOrTheJackpotGoes) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    // A long press turns on automatic spinning, which has to end with the wait; otherwise the
    // window would go on spinning by itself after the link dropped.
    minigame->OnLongClick();
    DeliverActions();
    ASSERT_EQ(minigame->CurrentState(), JackpotMinigame::State::WaitAnswer);
    EXPECT_TRUE(minigame->AutoSpin());
    // No answer can be expected after this, so the window has to leave the waiting state by itself
    // and lift the touch blocker, or it would stay locked.
    context.connectionLost.Invoke();
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
    EXPECT_FALSE(minigame->touchBlocker.Get()->ActiveSelf());
    EXPECT_FALSE(minigame->AutoSpin());

    // A new press is accepted after the drop, which shows that the window is usable again; this
    // time the wait ends because the item is removed.
    minigame->OnFastClick();
    DeliverActions();
    ASSERT_EQ(minigame->CurrentState(), JackpotMinigame::State::WaitAnswer);
    Remove(14);
    Run(0.1);
    EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
}

// The jackpot's item goes while the window is idle or while its wheel stops: the window reads no
// jackpot from then on, so a spin sends nothing, the wheel ends without offering more spins and
// the claim finishes nothing.
TEST_F(JackpotViewsTest, AJackpotRemovedWhileTheWindowIsOpenIsNeverReadAgain) {
    for (const bool whileStopping : {false, true}) {
        SCOPED_TRACE(whileStopping ? "while the wheel stops" : "while idle");
        // One spin is left, an advert offers 2 more and adding is allowed, which is the setting in
        // which the last spin normally ends with an offer. That makes the "Idle" overlay below
        // meaningful.
        SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 2, 3, 2, true);
        OpenMinigame();
        Run(0.1);
        ASSERT_NE(jackpot.NearestActiveJackpotOrNull(), nullptr);
        // The window holds the very object the controller owns, not a copy, so it must let go of
        // it when the item is removed.
        ASSERT_EQ(minigame->CurrentActiveJackpot(), jackpot.NearestActiveJackpotOrNull());
        if (whileStopping) {
            minigame->OnFastClick();
            DeliverActions();
            SpinResult(3);
            ASSERT_EQ(minigame->CurrentState(), JackpotMinigame::State::Stopping);
        }
        Remove(14);
        Run(0.1);
        EXPECT_EQ(minigame->CurrentActiveJackpot(), nullptr);
        EXPECT_EQ(minigame->SpinsTotal(), 0);
        Run(4.0);
        EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
        EXPECT_EQ(Overlay().GetCurrentAnimatorStateInfo(0).name, "Idle") << "no more spins offered for a jackpot that went";
        // Taken just before the presses, so the comparison covers what they alone would add.
        const std::size_t sent = SentActions().size();
        minigame->OnFastClick();
        minigame->OnClaimClick();
        EXPECT_EQ(SentActions().size(), sent) << "neither a spin nor a claim leaves";
        EXPECT_EQ(minigame->CurrentState(), JackpotMinigame::State::Idle);
        Run(1.0);
        EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);
    }
}

TEST_F(JackpotViewsTest, ClosingWhileTheWheelTurnsGivesTheImportantAnimationBack) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    minigame->OnFastClick();
    DeliverActions();
    SpinResult(3);
    Run(0.5);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 1);
    // The count is kept outside the window, so a window destroyed half a second into the turn has
    // to take back its own 1; left standing, it would report an animation that no longer exists.
    Engine::Object::Destroy(&minigame->GetGameObject());
    Run(0.1);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);
}

TEST_F(JackpotViewsTest, WithoutAnActiveJackpotTheWindowDestroysItself) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, false);
    // A Ref reads null once its object has been destroyed, which is what the test checks. The
    // plain `minigame` pointer would still hold the old address, so it is not used here
    // afterwards.
    const Engine::Ref<JackpotMinigame> window(&OpenMinigame());
    Run(0.1);
    EXPECT_EQ(window.Get(), nullptr);
    EXPECT_TRUE(Logged("[JackpotMinigame] no such nearest activeaspect "));
}

TEST_F(JackpotViewsTest, TheTrayChargesSameRewardsAndFillsTheNextSlotWithNewOnes) {
    Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    auto& tray = *minigame->rewardView.Get();
    // Looks the view up anew on each call, so the checks read its current state.
    const auto slot = [&](int i) { return tray.itemViews[static_cast<std::size_t>(i)].Get(); };
    EXPECT_TRUE(tray.IsEmpty());
    tray.AddItem(Item(ItemType::energy, 10), 0.7F);
    Run(0.8);
    EXPECT_EQ(slot(0)->View()->Count(), 10);
    // The same kind adds to its slot, 10 + 15 = 25, while a new kind takes the next free one.
    // Halfway through the 0.7 seconds the shown counts must lie strictly between start and end.
    tray.AddItem(Item(ItemType::energy, 15), 0.7F);
    tray.AddItem(Item(ItemType::coins, 500), 0.7F);
    Run(0.35);
    EXPECT_GT(slot(0)->View()->Count(), 10);
    EXPECT_LT(slot(0)->View()->Count(), 25) << "charges over 0.7 s";
    EXPECT_LT(slot(1)->View()->Count(), 500) << "counts up from 0";
    Run(0.5);
    EXPECT_EQ(slot(0)->View()->Count(), 25);
    EXPECT_EQ(slot(1)->View()->Count(), 500);
    EXPECT_EQ(slot(0)->Reward()->ItemCount(), 25);

    const ItemOrBonus bonus(std::nullopt, BrisenKovald::Server::BonusDesc(BrisenKovald::Enums::BonusType::BanditCoinsFactor, 600, 2.0F));
    tray.AddItem(bonus, 0.7F);
    // An equal bonus joins slot 2 and does not take a slot of its own; otherwise the diamonds
    // added next would not find slot 3 free.
    tray.AddItem(bonus, 0.7F);
    Run(0.5);
    EXPECT_EQ(slot(2)->BonusAmount(), 2);
    EXPECT_EQ(slot(2)->itemBonusCount.Get()->Text(), "2");
    tray.AddItem(Item(ItemType::diamonds, 3), 0.7F);
    // A fifth kind, after energy, coins, the bonus and the diamonds have filled the four slots.
    // The loop below looks through every slot, so the shield may not push out another reward
    // either.
    tray.AddItem(Item(ItemType::shield, 1), 0.7F);
    Run(0.8);
    ASSERT_TRUE(slot(3)->Reward().has_value()) << "the fourth kind takes the fourth slot";
    EXPECT_EQ(slot(3)->Reward()->ItemType(), ItemType::diamonds);
    for (std::size_t i = 0; i < tray.itemViews.size(); ++i) {
        const auto& reward = tray.itemViews[i].Get()->Reward();
        EXPECT_FALSE(reward.has_value() && reward->IsItem() && reward->ItemType() == ItemType::shield)
            << "a full tray shows no new kind (slot " << i << ")";
    }
}

TEST_F(JackpotViewsTest, ClosingFliesTheFilledSlotsApartWithOneSplashPerPlace) {
    Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
    Engine::GameObject* coinsBar = Engine::GameObject::Create("CoinsBar");
    // With this tag the context sends coins and energy to the bar, while diamonds get no place
    // from it.
    coinsBar->SetTag("Varko/UI/CoinsBar");
    coinsBar->GetTransform().localPosition = {0, 500, 0};
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    OpenMinigame();
    Run(0.1);
    auto& tray = *minigame->rewardView.Get();
    tray.AddItem(Item(ItemType::coins, 500), 0.1F);
    tray.AddItem(Item(ItemType::energy, 10), 0.1F);
    tray.AddItem(Item(ItemType::coins, 1), 0.1F);  // the same kind: charges slot 0
    tray.AddItem(Item(ItemType::diamonds, 4), 0.1F);
    Run(0.5);
    std::vector<Engine::GameObject*> icons;
    // Collected before Close, since the scales are still read after the window has closed. Four
    // rewards fill only three slots, because the second coins joined the first.
    for (int i = 0; i < 3; ++i) icons.push_back(tray.itemViews[static_cast<std::size_t>(i)].Get()->View()->Container());
    minigame->Close();
    Run(0.05);
    EXPECT_FLOAT_EQ(icons[2]->GetTransform().localScale.x, 1.0F) << "the third waits 0.2 s";
    Run(1.0);
    for (Engine::GameObject* icon : icons) EXPECT_FLOAT_EQ(icon->GetTransform().localScale.x, 0.0F);
    int splashes = 0;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        // Splashes are searched for one level below the root objects, which is where one at the
        // coins bar hangs, the bar being a root itself.
        for (Engine::GameObject* child : root->Children()) splashes += child->Name().find("JackpotDotsSplash") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(splashes, 1) << "two flights to the coins bar make one splash; the diamonds fly to the tray, gone with the window";
}

// The bar's call to play is there only while a jackpot can be played.
TEST_F(JackpotViewsTest, TheBarsCallToPlayShowsOnlyWhileAJackpotCanBePlayed) {
    const auto callShown = [this] {
        // Every question gets a new bar, so the check covers what the bar shows on opening, not
        // how it reacts to an update.
        Engine::GameObject* bar = Engine::Templates::Instantiate(kBar);
        Run(0.1);
        const bool shown = Shown(*bar, "Cta");
        Engine::Object::Destroy(bar);
        Run(0.05);
        return shown;
    };
    EXPECT_FALSE(callShown()) << "no jackpot";
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, false);
    EXPECT_FALSE(callShown()) << "a jackpot not yet playable";
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    EXPECT_TRUE(callShown());
}

// The bar's soon badge is seen while the nearest jackpot is soon: past its period's end by more
// than the time threshold and past the gold threshold towards the next stage.
TEST_F(JackpotViewsTest, TheBarsSoonBadgeShowsOnlyWhileTheJackpotIsSoon) {
    // A configuration replaces the earlier one, so the chain is sent again along with the
    // thresholds that the fixture's empty client configuration lacks.
    auto config = std::make_shared<MsgConfig::SharedConfig>();
    config->set_client_config(R"({"jackpot":{"isSoonStageTimeProgress":0.1,"isSoonGoldbarsProgress":0.4}})");
    auto* chain = config->add_jackpot();
    chain->set_type_id(static_cast<std::int32_t>(ItemType::jackpotB1));
    for (const std::int32_t limit : {0, 100, 250}) chain->add_roulette()->set_limit(limit);
    script->Receive(config, Now());
    Frame();
    const auto soonShown = [this](std::int32_t gold) {
        const std::int64_t now = client.TimeContext().GameTime();
        Send([&](ItemList& list) {
            // Written by hand because SendJackpot always puts the end an hour ahead, and a period
            // that still runs is not soon. In stage 1, 190 gold gives (190 - 100) / (250 - 100) =
            // 0.6, above the threshold of 0.4, and 130 gives 0.2.
            auto& record = Record(list, 14, ItemType::jackpotB1);
            record.set_num1(gold);
            record.set_num2(1);
            NamedLong(record, "timeTo", now - 3'600'000);  // half a period past its end
            NamedLong(record, "duration", 7'200'000);
        });
        Engine::GameObject* bar = Engine::Templates::Instantiate(kBar);
        Run(0.1);
        const bool shown = Shown(*bar, "Soon");
        Engine::Object::Destroy(bar);
        Run(0.05);
        return shown;
    };
    EXPECT_TRUE(soonShown(190)) << "gold share 0.6";
    EXPECT_FALSE(soonShown(130)) << "gold share 0.2";
}

TEST_F(JackpotViewsTest, TheBarSpansTheStageAndCountsGoldRequestsBeforeTheServer) {
    Engine::GameObject* empty = Engine::Templates::Instantiate(kBar);
    Run(0.05);
    auto* emptyFill = empty->GetComponentInChildren<Varko::Jackpot::JackpotBarRoulette>();
    EXPECT_EQ(emptyFill->CountFrom(), 0);
    // The end stays one above the start when there is no next limit to aim for, here and on the
    // last stage with 250 and 251, so the bar's span is never zero in these cases.
    EXPECT_EQ(emptyFill->CountTo(), 1) << "no jackpot";
    Engine::Object::Destroy(empty);

    SendJackpot(ItemType::jackpotB1, 14, 120, 1, false);
    Engine::GameObject* barObject = Engine::Templates::Instantiate(kBar);
    auto* fill = barObject->GetComponentInChildren<Varko::Jackpot::JackpotBarRoulette>();
    Run(0.05);
    EXPECT_EQ(fill->CountFrom(), 100);
    EXPECT_EQ(fill->CountTo(), 250);
    EXPECT_EQ(fill->CurrentCount(), 120.0);
    // Blocking holds back the server's numbers while the effect counts: the request for 30 takes
    // the bar from 120 to 150 on its own, and the record with 150 that follows merely agrees with
    // it.
    context.effects.BlockBars();
    context.effects.AnimateCounter(ItemType::goldbar, 30, 1.0F);
    SendJackpot(ItemType::jackpotB1, 14, 150, 1, false);
    Run(0.5);
    EXPECT_EQ(fill->NewCount(), 150);
    SendJackpot(ItemType::jackpotB1, 14, 160, 1, false);
    EXPECT_EQ(fill->NewCount(), 150) << "the server's update waits for the count";
    // The held value is taken up now, and the bar goes on from 150 to 160.
    context.effects.UnblockBars();
    Run(1.6);
    EXPECT_EQ(fill->CurrentCount(), 160.0);
    SendJackpot(ItemType::jackpotB1, 14, 260, 2, false);
    // The watch and the loop look after every single frame, because the checkpoint state and its
    // flash are short and could be over by the time of a check at the end. The loop covers 22 x
    // 0.05 = 1.1 seconds.
    StateWatch checkpoint(*barObject->GetComponent<Engine::Animator>(), "Checkpoint", "Checkpoint");
    bool flashed = false;
    for (int frame = 0; frame < 22; ++frame) {
        Run(0.05, 0.05, &checkpoint);
        flashed = flashed || Shown(*barObject, "Flash");
    }
    EXPECT_TRUE(flashed) << "the checkpoint's flash";
    Run(1.2);
    EXPECT_FALSE(Shown(*barObject, "Flash")) << "for a moment";
    EXPECT_EQ(fill->CountFrom(), 250);
    EXPECT_EQ(fill->CountTo(), 251) << "the last stage";
    EXPECT_TRUE(checkpoint.Seen()) << "a new stage";
}

TEST_F(JackpotViewsTest, CardsFollowTheSortIndexAndShowTheNextStage) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    SendJackpot(ItemType::jackpotS, 15, 20, 0, false);
    SendJackpot(ItemType::jackpotL, 16, 30, 0, false);
    Engine::GameObject* object = Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(JackpotPopUps::INFO));
    auto* window = object->GetComponent<Varko::Jackpot::JackpotInfoPopup>();
    Run(0.1);
    ASSERT_EQ(window->Jackpots().size(), 3u);
    // Higher sort indices come first: 5, 3, then 1. This puts jackpotB1, the only active one, on
    // the last card although it was sent first.
    EXPECT_EQ(window->Jackpots()[0]->JackpotType(), static_cast<std::int32_t>(ItemType::jackpotS));
    EXPECT_EQ(window->Jackpots()[1]->JackpotType(), static_cast<std::int32_t>(ItemType::jackpotL));
    EXPECT_EQ(window->Jackpots()[2]->JackpotType(), static_cast<std::int32_t>(ItemType::jackpotB1));
    auto* card = window->views[2].Get();
    EXPECT_EQ(card->TotalCount(), 275);
    // Gives the card time to finish counting before the gold still to go is read: 250 - 120 = 130.
    Run(3.0);
    std::int64_t toGo = -1;
    // The amount is set as a number, so it is read from `numval1`; the -1 above would show that no
    // item named "text" was there.
    for (const auto& item : card->goldAmount.Get()->GetFormatItems()) {
        if (item.id == "text") toGo = item.numval1;
    }
    EXPECT_EQ(toGo, 130);
    EXPECT_FALSE(window->views[3].Get()->GetGameObject().ActiveSelf()) << "a card beyond the jackpots";
    // Only a playable jackpot's card offers its spin.
    EXPECT_TRUE(Shown(card->GetGameObject(), "ButtonSpin"));
    for (int i : {0, 1}) {
        Engine::GameObject* spin = window->views[i].Get()->GetGameObject().Find("ButtonSpin");
        EXPECT_FALSE(Shown(window->views[i].Get()->GetGameObject(), "ButtonSpin")) << "card " << i;
        // Hiding the button is not enough: it must also refuse the press, since this jackpot
        // cannot be spun.
        EXPECT_FALSE(spin->GetComponent<Engine::Button>()->Click()) << "card " << i;
    }
    // The window opens on the cards; its info button turns to the rules, whose back button
    // returns to the cards. Each half's button takes a press only while its half is seen.
    const auto press = [object](const char* path) {
        Engine::GameObject* button = object->Find(path);
        return button != nullptr && button->GetComponent<Engine::Button>()->Click();
    };
    EXPECT_TRUE(Shown(*object, "Cards"));
    EXPECT_FALSE(Shown(*object, "Rules"));
    EXPECT_FALSE(press("Rules/ButtonBack"));
    ASSERT_TRUE(press("Cards/ButtonInfo"));
    Run(0.1);
    EXPECT_FALSE(Shown(*object, "Cards")) << "the cards' half is out of sight";
    EXPECT_TRUE(Shown(*object, "Rules"));
    EXPECT_FALSE(card->GetGameObject().Find("ButtonSpin")->GetComponent<Engine::Button>()->Click()) << "with the cards away";
    EXPECT_FALSE(press("Cards/ButtonInfo"));
    ASSERT_TRUE(press("Rules/ButtonBack"));
    Run(0.1);
    EXPECT_TRUE(Shown(*object, "Cards"));
    EXPECT_FALSE(Shown(*object, "Rules"));
    EXPECT_TRUE(Shown(card->GetGameObject(), "ButtonSpin")) << "back on the cards";
    std::size_t seen = 0;
    DeliverActions();
    for (const auto& action : SentActions()) seen += action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead) ? 1 : 0;
    // Three cards and three jackpots marked by the window itself make 3 + 3 = 6, so each jackpot
    // is marked twice.
    EXPECT_EQ(seen, 6u) << "marked seen by each card and by the window";
}

// A jackpot's item goes while the information window counts its card up: the card reads no
// jackpot from then on, and its spin button does not close the window for a jackpot that is gone.
TEST_F(JackpotViewsTest, AnInformationCardWhoseJackpotWentNeitherDrawsNorSpinsIt) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true, 0, 3, 0, false, 0, 0);  // gold the player has not seen yet
    SendJackpot(ItemType::jackpotS, 15, 20, 0, false);
    Engine::GameObject* object = Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(JackpotPopUps::INFO));
    auto* window = object->GetComponent<Varko::Jackpot::JackpotInfoPopup>();
    Run(0.1);
    ASSERT_EQ(window->Jackpots().size(), 2u);
    // The card at index 1 belongs to jackpotB1, whose sort index of 1 puts it behind jackpotS with
    // 5.
    auto* card = window->views[1].Get();
    ASSERT_EQ(card->Jackpot(), window->Jackpots()[1]);
    ASSERT_EQ(card->Jackpot()->JackpotType(), static_cast<std::int32_t>(ItemType::jackpotB1));
    // The jackpot has to go while the card is still counting up, so the test first makes sure that
    // the count is running. The three seconds after the removal would show a count that went on
    // regardless.
    Run(0.6);
    ASSERT_TRUE(card->Animating()) << "counting up";
    Remove(14);
    Run(3.0);
    EXPECT_EQ(card->Jackpot(), nullptr);
    EXPECT_FALSE(card->Animating());
    ASSERT_EQ(window->Jackpots().size(), 1u);
    // The press must do nothing: with its jackpot gone there is no spin to open, so the window
    // stays up.
    card->OnSpinClick();
    Run(0.5);
    EXPECT_FALSE(window->Hiding());
}

TEST_F(JackpotViewsTest, HeaderSumInfoShowsDashesForZero) {
    Engine::GameObject* object = Engine::GameObject::Create("Sum");
    object->AddComponent<Engine::TextLabel>();
    auto* text = object->AddComponent<Varko::Framework::TextFormatEntity>();
    text->SetFormat("{text}");
    auto* sum = object->AddComponent<Varko::Bandit::HeaderSumInfo>();
    sum->text = text;
    sum->SetCount(0);
    // Zero is set as the text "--" and other counts as a number, so the two checks read different
    // fields of the same item.
    EXPECT_EQ(text->GetFormatItems().Get(0).strval, "--");
    sum->SetCount(42);
    EXPECT_EQ(text->GetFormatItems().Get(0).numval1, 42);
}


// The gold-bar win effect ------------------------------------------------------------------------------------

class JackpotWinEffectTest : public JackpotViewsTest {
protected:
    // Tweens are attached for every test here, because the flights depend on them. The
    // subscription captures `this`, and the destructor removes it while both the list of requests
    // and the context still exist.
    JackpotWinEffectTest() {
        Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
        Varko::FX::WinEffectTemplates::RegisterAll();
        counterId = context.effects.evSetCounter().Subscribe([this](ItemType type, std::int64_t delta, float seconds) {
            requests.push_back({type, delta, seconds});
        });
    }
    ~JackpotWinEffectTest() override { context.effects.evSetCounter().Unsubscribe(counterId); }
    // Creates an effect and starts it with the gold added now and the full win. `effectObject`
    // always points at the newest effect, and nothing keeps it valid after that effect has
    // destroyed itself.
    Varko::FX::JackpotFXController& Make(std::int64_t added, std::int64_t full, std::int32_t chainFactor = 0, std::int32_t chainIndex = 0) {
        Varko::Bandit::BanditWinInfo win;
        win.addedNum = ItemUnit::FromCount(ItemType::goldbar, std::nullopt, added);
        win.fullNum = ItemUnit::FromCount(ItemType::goldbar, std::nullopt, full);
        win.chainFactor = chainFactor;
        win.chainIndex = chainIndex;
        effectObject = Engine::Templates::Instantiate(Varko::FX::WinEffectTemplates::JACKPOT_WIN);
        auto* effect = effectObject->GetComponent<Varko::FX::JackpotFXController>();
        // Each effect gets a flag of its own, shared with the listener. It can be read after the
        // effect is gone, and an older effect that finishes late cannot set the flag of a newer
        // one.
        completed = std::make_shared<bool>(false);
        // Added before Init, so that a completion raised during the start would not be missed.
        effect->OnAnimationCompleteEvent().AddListener([flag = completed] { *flag = true; });
        effect->Init(win, nullptr);
        return *effect;
    }
    struct Request {
        ItemType type;
        std::int64_t delta;
        float seconds;
    };
    std::vector<Request> requests;
    Engine::SubscriptionId counterId = 0;
    Engine::GameObject* effectObject = nullptr;
    /// Set by the effect's completion event (the effect may be gone when it is read).
    std::shared_ptr<bool> completed = std::make_shared<bool>(false);
};

TEST_F(JackpotWinEffectTest, PiecesAreCappedTheBarCountsTheWinAndACappedWinShowsItsCount) {
    SendJackpot(ItemType::jackpotB1, 14, 120, 1, true);
    Engine::Templates::Instantiate(kBar);
    Run(0.05);
    struct Case {
        std::int64_t added, full;
        std::int32_t pieces, gold;
        float interval, countSeconds;
        bool countSplash;
    };
    // A win of 3 flies as 3 pieces, all gold. A win of 50 is capped at 10 pieces, and the gold
    // ones keep their share of it: 10 x 40 / 50 = 8.
    for (const Case c : {Case{3, 3, 3, 3, 0.25F, 0.8F, false}, Case{40, 50, 10, 8, 0.1F, 1.0F, true}}) {
        requests.clear();
        // Cleared for each pass, since a line from an earlier effect would otherwise still be
        // found.
        log.entries.clear();
        auto& effect = Make(c.added, c.full);
        EXPECT_EQ(effect.AnimsTotal(), c.pieces);
        EXPECT_EQ(effect.AnimsGold(), c.gold);
        EXPECT_NEAR(effect.FlyFrequency(), c.interval, 1e-6);
        // Fine steps, because pieces leave as little as 0.1 seconds apart, which is just two
        // frames at the default step.
        Run(3.0, 0.01);
        // However many pieces fly, the bar gets a single request for the whole gain.
        ASSERT_EQ(requests.size(), 1U) << c.added;
        EXPECT_EQ(requests[0].type, ItemType::goldbar);
        EXPECT_EQ(requests[0].delta, c.added);
        EXPECT_NEAR(requests[0].seconds, c.countSeconds, 1e-5) << c.added;
        EXPECT_EQ(Logged("JackpotFXController AnimateCounter"), c.countSplash) << c.added;
        EXPECT_TRUE(*completed) << "the hide clip ends it; no new stage, no checkpoint";
        Run(1.0);
    }
    Make(3, 3);
    Run(0.1, 0.01);
    EXPECT_FALSE(Shown(*effectObject, "Combo")) << "no chain: no badge";
    auto& combo = Make(3, 3, 3, 1);
    Run(0.1, 0.01);
    EXPECT_TRUE(Shown(*effectObject, "Combo")) << "a chain's win shows its badge";
    const auto count = [](const Varko::Framework::TextFormatEntity* text) {
        for (const auto& item : text->GetFormatItems()) {
            if (item.id == "count") return item.numval1;
        }
        // A value that neither expectation accepts, so a label without a "count" item fails the
        // test.
        return std::int64_t{-1};
    };
    EXPECT_EQ(count(combo.comboAmount.Get()), 3) << "the chain's factor";
    EXPECT_EQ(count(combo.comboCount.Get()), 3) << "index 1 is the third win of the chain";
}

TEST_F(JackpotWinEffectTest, ARunningGoldPromoFliesInAndMultipliesBeforeTheFlight) {
    GoldPromos promos;
    context.promos = &promos;
    Engine::GameObject* badge = Engine::GameObject::Create("PromoBadge");
    // The badge has to carry the tag before the effect starts, since the promo flies in from the
    // object found by it.
    badge->SetTag(Varko::FX::JackpotFXController::PROMO_TAG);
    auto* icon = badge->AddComponent<PromoBadge>();
    auto& effect = Make(3, 3);
    Run(0.1, 0.01);
    EXPECT_TRUE(effect.BoosterShowed());
    // At about 0.6 seconds the factor has arrived but the flight has not begun, so the splash and
    // the still empty list of requests can be checked at the same moment.
    Run(0.5, 0.01);
    EXPECT_EQ(icon->animated, 1);
    EXPECT_TRUE(requests.empty()) << "a booster holds the flight for the template's animation";
    EXPECT_TRUE(Logged("JackpotFXController AnimateMultiplier"));
    const Engine::GameObject* splash = effectObject->Find("MultiplierSplash(Clone)");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetComponentInChildren<Engine::RichTextLabel>(true)->Text(), "x1.5");
    Run(1.0, 0.01);
    EXPECT_EQ(requests.size(), 1U) << "the ApplyPromo clip starts the flight";
    // The context outlives this test's local promo and must not keep pointing at it.
    context.promos = nullptr;
}

// A running gold-bar bonus (its item mirrored by the bonus holder) flies in from its booster; with
// the promo both factors multiply into one splash, and the flight waits for both.
TEST_F(JackpotWinEffectTest, AGoldBonusFliesInFromItsBoosterAndMultipliesWithARunningPromo) {
    constexpr auto kBonusItem = static_cast<ItemType>(200);
    // The type number 200 is unknown to the fixture's own list, so its descriptor is sent first;
    // the record further down is treated as a bonus because of it.
    script->Receive(Descriptors({TypeDescriptor(kBonusItem, ItemClass::bonus)}), Now());
    Frame();
    Varko::Bonuses::BonusHolder holder{client, timers};
    // The holder is in place before the bonus record is sent, so it sees the record arrive.
    context.bonuses = &holder;
    Send([&](ItemList& list) {
        auto& bonus = Record(list, 40, kBonusItem);
        bonus.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::BanditGoldFactor));
        bonus.set_num2(2000);  // thousandths: factor 2
        NamedLong(bonus, "timeTo", client.TimeContext().GameTime() + 3'600'000);
        NamedLong(bonus, "duration", 3'600'000);
    });
    Engine::GameObject* boosterObject = Engine::GameObject::Create("GoldBooster");
    Varko::Bonuses::BonusViewTemplates::BuildGoldBooster(*boosterObject);
    // Makes sure that building the booster also tagged it, and that the lookup by tag finds this
    // very object.
    ASSERT_EQ(Engine::GameObject::FindWithTag(Varko::Bonuses::GoldBooster::TAG), boosterObject);
    Engine::Animator& boosterAnimator = *boosterObject->GetComponent<Engine::Animator>();
    GoldPromos goldPromos;
    Engine::GameObject* badge = Engine::GameObject::Create("PromoBadge");
    badge->SetTag(Varko::FX::JackpotFXController::PROMO_TAG);
    badge->AddComponent<PromoBadge>();

    struct Case {
        bool promo;
        const char* splash;
        bool promoFlyerMissing;  // its factor arrives at once, before the bonus's flight
    };
    // The bonus alone has factor 2. With the promo's 1.5 it becomes 2 x 1.5 = 3, and that result
    // must be the same whether the promo flies in or its factor counts at once.
    for (const Case c : {Case{false, "x2", false}, Case{true, "x3", false}, Case{true, "x3", true}}) {
        context.promos = c.promo ? &goldPromos : nullptr;
        // A new watch for each pass, so an effect seen in one pass does not count for the next.
        StateWatch boosterEffect(boosterAnimator, "Effect", "Effect");
        requests.clear();
        log.entries.clear();
        auto& effect = Make(3, 3);
        // Set after Make has already run Init, so this works only as long as the effect looks its
        // flyer up later than that.
        if (c.promoFlyerMissing) effect.promoFlyerTemplate = "Missing/PromoFlyer";
        Run(0.1, 0.01, &boosterEffect);
        EXPECT_TRUE(effect.BoosterShowed()) << c.splash;
        EXPECT_TRUE(boosterEffect.Seen()) << "the booster plays its effect";
        Run(0.5, 0.01);
        EXPECT_TRUE(requests.empty()) << "the boosters hold the flight";
        // Collecting every splash and comparing the whole list also catches a second one, such as
        // separate splashes for 2 and 1.5.
        std::vector<std::string> splashes;
        for (const Engine::GameObject* child : effectObject->Children()) {
            if (child->Name() == "MultiplierSplash(Clone)") splashes.push_back(child->GetComponentInChildren<Engine::RichTextLabel>(true)->Text());
        }
        EXPECT_EQ(splashes, std::vector<std::string>{c.splash}) << "one splash once every factor has arrived";
        // Logged() merely tells whether a line is there; counting shows that the multiplier was
        // played once and not once per booster.
        EXPECT_EQ(std::count_if(log.entries.begin(), log.entries.end(),
                                [](const auto& entry) { return entry.message.find("JackpotFXController AnimateMultiplier") != std::string::npos; }),
                  1) << c.splash;
        Run(1.0, 0.01);
        EXPECT_EQ(requests.size(), 1U) << "the ApplyPromo clip starts the flight";
        // Lets this effect run to its end before the next pass clears the records and starts
        // another.
        Run(3.0);
    }
    context.promos = nullptr;
    context.bonuses = nullptr;
}

TEST_F(JackpotWinEffectTest, ANewStageHoldsTheEndUntilTheCheckpointEffectCompletes) {
    constexpr const char* kCheckpoint = "Assets/Test/Checkpoint";
    // This template does nothing by itself, so its completion comes exactly when the test calls
    // for it.
    Engine::Templates::Register(kCheckpoint, [](Engine::GameObject& root) { root.AddComponent<Varko::Framework::Animation::AnimatorExtensions>(); });
    SendJackpot(ItemType::jackpotB1, 14, 90, 0, true);
    Engine::GameObject* barObject = Engine::Templates::Instantiate(kBar);
    // Must be set before the stage changes, since the header creates the effect at that moment.
    barObject->GetComponent<Varko::Jackpot::JackpotHeader>()->newCheckpointTemplate = kCheckpoint;
    Run(0.05);
    (void)Make(20, 20);
    // 90 + 20 = 110 gold passes the limit of 100, so the jackpot moves from stage 0 to stage 1
    // while the win effect is running.
    SendJackpot(ItemType::jackpotB1, 14, 110, 1, true);
    // Three seconds are enough for a win without a new stage to finish, as the test on capped
    // pieces shows, so an unset flag here means that the checkpoint is holding it back.
    Run(3.0, 0.01);
    EXPECT_FALSE(*completed) << "the checkpoint effect still runs";
    Engine::GameObject* checkpoint = nullptr;
    for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) {
        // Searched by a part of the name, because an instance's name need not equal the template's
        // path.
        if (object->Name().find("Checkpoint") != std::string::npos) checkpoint = object;
    }
    ASSERT_NE(checkpoint, nullptr);
    checkpoint->GetComponent<Varko::Framework::Animation::AnimatorExtensions>()->OnAnimationComplete();
    Run(0.05);
    EXPECT_TRUE(*completed);
}

TEST_F(JackpotWinEffectTest, TheRouletteWinCarriesCoinsAboveTheJackpotsShareOnce) {
    constexpr const char* kRouletteWin = "Assets/Test/RouletteWin";
    Engine::Templates::Register(kRouletteWin, [](Engine::GameObject& root) {
        auto* effect = root.AddComponent<Varko::Jackpot::JackpotInRouletteWin_FX>();
        effect->oneUnitTemplate = Varko::FX::WinEffectTemplates::GOLD_PIECE;
        Engine::GameObject* last = Engine::GameObject::Create("Last", &root);
        effect->flyObject = last;
    });
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    auto* effect = Engine::Templates::Instantiate(kRouletteWin)->GetComponent<Varko::Jackpot::JackpotInRouletteWin_FX>();
    // Counts and not flags, so that a second announcement for the last piece would be noticed.
    int money = 0;
    int first = 0;
    effect->onMoneyAddCount = [&money] { ++money; };
    effect->onFirstCame = [&first] { ++first; };
    // Five pieces fly, and the jackpot's share covers the first three. Coins therefore start with
    // piece 4, and the last piece is the template's own "Last" object.
    effect->Init(5, 3, target, 4);
    // The test makes this call itself to set the pieces flying; the short run after it ends before
    // the first piece with coins has arrived.
    effect->BaseShieldAppeared();
    Run(0.2, 0.01);
    EXPECT_EQ(money, 0) << "pieces 1 to 3 fly plain";
    Run(2.0, 0.01);
    EXPECT_EQ(money, 1) << "piece 4 and the last carry coins, announced once";
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace VarkoTest
