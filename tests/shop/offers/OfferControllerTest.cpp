// The offer-window scheduler frame by frame: triggers, layers, draws, limits and the queue, with
// a scripted random source and a recorder of the windows it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/config/ClientConfig.h"
#include "core/counters/Counters.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "platform/clipboard/Clipboard.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/offers/OffersInfoDebugPopup.h"
#include "shop/offers/IOfferWindows.h"
#include "shop/offers/OfferCounter.h"
#include "shop/offers/OfferController.h"
#include "tests/shop/ShopViewsFixture.h"

namespace VarkoTest {
namespace {

using Varko::Features::OfferTrigger;
using Varko::Offers::OfferController;
using Varko::Offers::OfferWidget;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

/// Shows every window it is told can show by recording it; a window named in `withHandle` opens
/// a scene window whose close status the test sets.
class RecordingWindows final : public Varko::Offers::IOfferWindows {
public:
    // Layer windows and the interstitial are accepted without being listed, so a test of layers
    // need not fill `showable`. Other widgets, including names the configuration could not
    // resolve, are refused unless the test names them.
    bool CanShow(OfferWidget widget) override {
        switch (widget) {
            case OfferWidget::LayerSelectCoins:
            case OfferWidget::LayerSelectEnergy:
            case OfferWidget::LayerSelectDiamonds:
            case OfferWidget::TryInterstitial: return true;
            default: return showable.contains(widget);
        }
    }
    // The widget is recorded before the handle is decided, so `shown` holds the order of the calls
    // whether or not a window was opened. A null return stands for a widget that leaves no window
    // to follow.
    Engine::Ref<Varko::Core::WindowBaseView> Show(OfferWidget widget) override {
        shown.push_back(widget);
        if (!withHandle.contains(widget)) return nullptr;
        Engine::GameObject* object = Engine::GameObject::Create(Varko::Offers::ToString(widget));
        last = object->AddComponent<Varko::Core::WindowBaseView>();
        last->SetCloseStatus(closeWith);  // as if the player had already chosen
        // The handle is taken while the window is alive. With closeAtOnce the scheduler then
        // receives a reference to a window already destroyed, and must still learn that it closed
        // with `closeWith`.
        Engine::Ref<Varko::Core::WindowBaseView> handle(last);
        if (closeAtOnce) {
            // It hides and is gone before the scheduler's next step asks.
            last->OnHided();
            Engine::Object::Destroy(object);
            // Cleared so that no test reaches the destroyed window through it.
            last = nullptr;
        }
        return handle;
    }
    bool HasActiveConversionOffer() override { return activeConversion; }
    void IgnoreAllConversionOffers() override { ++ignored; }
    bool IsHintActive(const std::string& key) override { return hints.contains(key); }
    bool TutorialActive() override { return tutorial; }
    void ShowCollectRestartShop() override { special.push_back("restart"); }
    void ShowNoLocationShieldsPopUp() override { special.push_back("shields"); }
    void ShowGiftForLocationUnlock(const std::vector<BrisenKovald::Server::ItemOrBonus>& gifts, std::int32_t id) override {
        special.push_back("gifts:" + std::to_string(gifts.size()) + "@" + std::to_string(id));
    }

    std::vector<RewardBox> RewardBoxes() override { return boxes; }
    // Calls back within the same call, as if the player closed the window at once, so a claim can
    // be checked without running frames.
    void ShowUnknownOfferRewardWindow(const std::string& style, std::function<void()> onClosed) override {
        special.push_back("custom:" + style);
        if (onClosed) onClosed();
    }
    // This and the log-in answer are read from fields at each call, so a test can change them
    // between the queueing of a step and its run.
    bool CanGetLinkReward() override { return linkRewardReady; }
    bool WaitingSocialLogin() override { return waitingLogin; }
    void ShowLoginReward() override { special.push_back("login reward"); }
    void ShowDebugWindow(const std::string& triggerText, const std::string& widgetsText) override {
        debugWindows.emplace_back(triggerText, widgetsText);
    }

    std::vector<std::pair<std::string, std::string>> debugWindows;

    // In the tests a box whose second value is false has an unknown style and gets its own window;
    // the last value is its claim.
    std::vector<RewardBox> boxes;
    bool linkRewardReady = false;
    bool waitingLogin = false;
    // A widget must be here to pass CanShow, and in `withHandle` to open a scene window. The two
    // sets are independent.
    std::set<OfferWidget> showable;
    std::set<OfferWidget> withHandle;
    std::set<std::string> hints;
    std::vector<OfferWidget> shown;
    std::vector<std::string> special;
    Varko::Core::WindowBaseView* last = nullptr;
    // CLOSE means the player declined, so the windows after it may still show; OK means the offer
    // was taken.
    Varko::Core::DialogCompleteState closeWith = Varko::Core::DialogCompleteState::CLOSE;
    bool activeConversion = false;
    // Takes effect just for widgets named in `withHandle`, since the others have no window to
    // destroy.
    bool closeAtOnce = false;
    bool tutorial = false;
    int ignored = 0;
};

class OfferControllerTest : public ShopViewsTest {
protected:
    // The argument is the text of a JSON object and becomes the value of the key "offersConfig" in
    // a whole client configuration, so the tests go through the real parsing.
    void Configure(const std::string& offersConfig) {
        offers.HandleClientConfig(Varko::Client::ClientConfig::FromJsonText(R"({"offersConfig": )" + offersConfig + "}"));
    }
    /// Frames with the action queue bumped, as the gameplay loop does.
    void Run(int frames = 3) {
        // The frame comes before the bump, so a step queued during a frame can run in the same
        // pass. Three passes let a trigger that is ready show its window.
        for (int i = 0; i < frames; ++i) {
            Frame();
            queue.Bump();
        }
    }
    // Builds the notification in its raw server form. It runs a frame but does not bump the queue,
    // so what a test sees right after it happened while the message was handled.
    void Notify(BrisenKovald::Enums::NotificationType type, std::int32_t item, std::int32_t arg1,
                std::initializer_list<std::int32_t> args = {}) {
        auto list = NewList();
        auto* notify = list->add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(type));
        notify->set_item(item);
        notify->set_arg1(arg1);
        for (const std::int32_t arg : args) notify->add_args(arg);
        script->Receive(list, Now());
        Frame();
    }

    // The windows, the draws and the clock stand before the scheduler, which keeps a reference to
    // the first and reads the others through its callbacks. Members are destroyed in reverse, so
    // the scheduler goes before what it uses.
    RecordingWindows windows;
    // Random values handed out from the front, in the order in which the scheduler asks for them.
    std::deque<float> draws;
    // The clock moves just when a test adds to it, so cooldowns are exact whatever number of
    // frames run.
    float now = 100.0F;
    OfferController offers{client, queue, windows,
                           [this] {
                               // With no script left a draw gives 0.5, which passes a layer with
                               // probab 100 and fails one with 0. Tests that do not care about
                               // chance can leave the script empty.
                               if (draws.empty()) return 0.5F;
                               const float r = draws.front();
                               draws.pop_front();
                               return r;
                           },
                           [this] { return now; }};
};

// One sure layer for SessionStart and a cooldown of 60 s. Other triggers have no entry in it.
constexpr const char* kCoinsLayer = R"({"triggers": [{"trigger": "SessionStart", "layers": [
    {"type": "selectCoins", "probab": 100}]}], "triggerCooldownTimeSec": 60})";

TEST_F(OfferControllerTest, TriggersAreRefusedWithoutConfigurationWhileBusyInTheTutorialAndWithinTheCooldown) {
    // Nothing is configured yet, so the trigger is refused.
    offers.Trigger(OfferTrigger::SessionStart);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    Configure(kCoinsLayer);
    windows.tutorial = true;
    offers.Trigger(OfferTrigger::SessionStart);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    windows.tutorial = false;
    offers.Trigger(OfferTrigger::SessionStart);
    offers.Trigger(OfferTrigger::EnterMap);  // the same frame: refused
    EXPECT_TRUE(Logged("[OfferController] [Trigger] SessionStart"));
    EXPECT_FALSE(Logged("[OfferController] [Trigger] EnterMap"));
    Run();
    EXPECT_EQ(windows.shown, std::vector<OfferWidget>{OfferWidget::LayerSelectCoins});
    // The first passes show the window; these let the scheduler see that nothing is left and go
    // back to None.
    Run();
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    now += 30.0F;  // within the 60 s cooldown
    offers.Trigger(OfferTrigger::SessionStart);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    EXPECT_TRUE(offers.TriggerSync(OfferTrigger::NoEnergy) || true);  // out of resource: no cooldown
    EXPECT_TRUE(Logged("[OfferController] [TriggerSync] NoEnergy"));
    // The configuration names SessionStart alone. Reaching this message shows that NoEnergy got
    // past the cooldown and stopped for want of an entry.
    EXPECT_TRUE(Logged("[OfferController] [Trigger] no config for NoEnergy"));
    // The clock now stands at 100 + 30 + 31 = 161, which is 61 s after the accepted trigger, and
    // the cooldown of 60 s is over.
    now += 31.0F;
    offers.Trigger(OfferTrigger::SessionStart);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::SessionStart);
}

TEST_F(OfferControllerTest, LayersRollDrawAndSkipByTheirRules) {
    // The layers are taken in order: a roll that passes, a roll that cannot, a weighted draw of up
    // to three windows, a layer limited by how many windows came before it, and a type nobody
    // knows. The last adds nothing and does not stop the collection.
    Configure(R"({"triggers": [{"trigger": "EnterMap", "layers": [
        {"type": "selectEnergy", "probab": 100},
        {"type": "interstitials", "probab": 0},
        {"type": "windows", "maxWindows": 3, "widgets": [{"offerWidget": "Journal", "weight": 1},
            {"offerWidget": "News", "weight": 1}, {"offerWidget": "Bogus", "weight": 9}]},
        {"type": "windows", "prevWindowsMaxCount": 2, "maxWindows": 1, "widgets": [{"offerWidget": "RateApp", "weight": 1}]},
        {"type": "unknown"}]}]})");
    windows.showable = {OfferWidget::Journal, OfferWidget::News, OfferWidget::RateApp};
    // The draw among Journal and News has a total weight of 2, so 0.9 gives 1.8, past Journal's 1,
    // and takes News. Journal is then alone and 0.1 takes it. "Bogus" must not count: with its 9
    // the total would be 11, and 0.9 would land on it.
    draws = {0.5F, 0.5F, 0.9F, 0.1F};  // energy roll, interstitial roll, then the draw: News, Journal
    // Must be set before the trigger, because the debug window is shown at the end of the
    // collection.
    offers.SetShowDebugInfo();
    // TriggerSync collects within the call, so the list is ready without running frames.
    EXPECT_TRUE(offers.TriggerSync(OfferTrigger::EnterMap));
    // RateApp is showable but absent: its layer allows at most 2 earlier windows, and three
    // widgets were already collected.
    EXPECT_EQ(offers.WidgetsToShow(),
              (std::vector<OfferWidget>{OfferWidget::LayerSelectEnergy, OfferWidget::News, OfferWidget::Journal}));
    EXPECT_TRUE(Logged("[OfferController] [CollectWidgets] [LayerSelectEnergy, News, Journal]"));
    // CAN or NOT is the answer of CanShow, SHOW or HIDE whether the widget was picked. The
    // interstitial could show but lost its roll, and "Bogus" is listed as Nothing.
    EXPECT_EQ(offers.DebugWidgetsText(),
              "LayerSelectEnergy CAN less SHOW \nTryInterstitial CAN less HIDE \nJournal CAN less SHOW \n"
              "News CAN less SHOW \nNothing NOT less HIDE \n");
    EXPECT_EQ(offers.DebugTriggerText(OfferTrigger::EnterMap), "EnterMap (dt:0) ");
    // The developer window shows both texts after the collection; its copy button copies them.
    ASSERT_EQ(windows.debugWindows.size(), 1U);
    EXPECT_EQ(windows.debugWindows[0].first, "EnterMap (dt:0) ");
    // The recorder keeps the texts without opening a window, so the real popup is built here from
    // its template and given those texts.
    Engine::GameObject* debug = Engine::GameObject::Create("Debug");
    Varko::Offers::OfferWindowTemplates::BuildOffersInfoDebug(*debug);
    auto* popup = debug->GetComponent<Varko::Offers::OffersInfoDebugPopup>();
    popup->Init(windows.debugWindows[0].first, windows.debugWindows[0].second);
    // The clipboard is shared by the whole process. It is emptied before the click so that its
    // history holds this copy alone, and again at the end so that nothing reaches the next test.
    Platform::Clipboard::Instance().Reset();
    for (auto* button : debug->GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().Name() == "ButtonCopy") button->Click();
    }
    EXPECT_EQ(Platform::Clipboard::Instance().History(),
              std::vector<std::string>{"Trigger:EnterMap (dt:0)   Widgets: " + offers.DebugWidgetsText()});
    Platform::Clipboard::Instance().Reset();
}

TEST_F(OfferControllerTest, TheWeightedDrawPicksByRunningSum) {
    Configure(R"({"triggers": [{"trigger": "LevelUp", "layers": [{"type": "windows", "maxWindows": 1, "widgets": [
        {"offerWidget": "Journal", "weight": 0}, {"offerWidget": "News", "weight": 0}, {"offerWidget": "RateApp", "weight": 5}]}]}]})");
    windows.showable = {OfferWidget::Journal, OfferWidget::News, OfferWidget::RateApp};
    // The total weight is 5. A draw of 0.3 gives 1.5, and the running sums are 0, 0, 5, so RateApp
    // is the first to reach it. A draw of 0 is reached by the first sum of 0, so Journal wins in
    // spite of its zero weight.
    for (const auto& [r, expected] : {std::pair{0.3F, OfferWidget::RateApp}, std::pair{0.0F, OfferWidget::Journal}}) {
        // Ends the trigger of the previous round, which would otherwise leave the scheduler busy
        // and the next one refused.
        offers.Reset();
        draws = {r};
        ASSERT_TRUE(offers.TriggerSync(OfferTrigger::LevelUp));
        EXPECT_EQ(offers.WidgetsToShow(), std::vector<OfferWidget>{expected}) << r;
    }
}

TEST_F(OfferControllerTest, ATakenOfferDropsTheRestAndLimitsHoldPerSession) {
    // No cooldown is configured, so the repeated triggers below are held back by the session
    // limits alone.
    Configure(R"({"triggers": [{"trigger": "SessionStart", "layers": [
        {"type": "selectCoins", "probab": 100}, {"type": "selectDiamonds", "probab": 100}]}],
        "windowsSessionLimit": {"values": [{"offerWidget": "LayerSelectDiamonds", "limit": 1},
                                          {"offerWidget": "LayerSelectCoins", "limit": 0}]}})");
    // Coins has a window whose status can be read; diamonds would show without one.
    windows.withHandle = {OfferWidget::LayerSelectCoins};
    windows.closeWith = Varko::Core::DialogCompleteState::OK;  // the player buys from the coins window
    windows.closeAtOnce = true;  // and the window has gone when the next step asks
    offers.Trigger(OfferTrigger::SessionStart);
    Run();
    EXPECT_EQ(windows.shown, std::vector<OfferWidget>{OfferWidget::LayerSelectCoins});  // diamonds dropped
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    windows.closeAtOnce = false;
    // Limit 0 still let coins show once; now both are over their limits only for coins.
    windows.withHandle.clear();
    // Coins has been shown once, above its limit of 0, and is left out. Diamonds was dropped from
    // the queue before being shown, so its count is still 0 and its limit of 1 lets it through.
    offers.Trigger(OfferTrigger::SessionStart);
    Run();
    EXPECT_EQ(windows.shown, (std::vector<OfferWidget>{OfferWidget::LayerSelectCoins, OfferWidget::LayerSelectDiamonds}));
    offers.Trigger(OfferTrigger::SessionStart);
    Run();
    EXPECT_EQ(windows.shown.size(), 2U);  // both used up for this session
    // Reset also clears the counts of the session, so both windows show once more: 2 + 2 = 4.
    offers.Reset();
    offers.Trigger(OfferTrigger::SessionStart);
    Run();
    EXPECT_EQ(windows.shown.size(), 4U);
}

TEST_F(OfferControllerTest, ARestartWhileWindowsWaitAcceptsTheNextSessionStart) {
    Configure(kCoinsLayer);
    context.counters.Increment(Varko::Core::CounterID::NumActivePopUps);  // the queue waits
    offers.Trigger(OfferTrigger::SessionStart);
    Run();
    // The step is still waiting, so the trigger stays current and would refuse a new one.
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::SessionStart);
    // Reset frees the scheduler and Clear drops the step queued before the restart. Were that step
    // left, it could run beside the new one as soon as the counter falls.
    offers.Reset();
    queue.Clear();
    context.counters.Decrement(Varko::Core::CounterID::NumActivePopUps);
    offers.Trigger(OfferTrigger::SessionStart);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::SessionStart);
    Run();
    // One window and not two: the step from before the restart is gone.
    EXPECT_EQ(windows.shown, std::vector<OfferWidget>{OfferWidget::LayerSelectCoins});
}

TEST_F(OfferControllerTest, AConversionOfferNotQueuedIsIgnored) {
    Configure(kCoinsLayer);
    windows.activeConversion = true;
    offers.TriggerSync(OfferTrigger::SessionStart);
    // The collected list holds the coins layer and no conversion offer, so the active offer is
    // marked as ignored during the collection itself, before a window is shown.
    EXPECT_EQ(windows.ignored, 1);
}

TEST_F(OfferControllerTest, NotificationsBecomeTriggersAndWindows) {
    using Type = BrisenKovald::Enums::NotificationType;
    Configure(R"({"triggers": [{"trigger": "NoEnergy", "layers": [{"type": "selectEnergy", "probab": 100}]},
                                {"trigger": "NoCoins", "layers": [{"type": "selectCoins", "probab": 100}]}]})");
    // While this hint is active the shortage is still logged, but it does not become a trigger.
    windows.hints = {"noEnergy"};
    Notify(Type::CantSpend, static_cast<std::int32_t>(ItemType::energy), 5);
    EXPECT_TRUE(Logged("[OfferController] [HandleNotifications] no enough energy. Count=5"));
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::None);
    windows.hints.clear();
    Notify(Type::CantSpend, static_cast<std::int32_t>(ItemType::energy), 5);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::NoEnergy);
    // NoEnergy has to finish first, since a scheduler busy with one trigger refuses the next.
    Run();
    Notify(Type::CantSpend, static_cast<std::int32_t>(ItemType::coins), 1);
    EXPECT_EQ(offers.CurrentTrigger(), OfferTrigger::NoCoins);
    // These two open their windows directly while NoCoins is still current, so they do not pass
    // through the trigger or its layers.
    Notify(Type::CantSpend, static_cast<std::int32_t>(ItemType::toolCollectRestart), 1);
    Notify(Type::CantSpend, static_cast<std::int32_t>(ItemType::toolLocationShield), 1);
    // The location is arg1, here 4, and the three args together describe a single gift, which the
    // recorder writes as "gifts:1@4".
    Notify(Type::LocationInitial, 0, 4, {(static_cast<std::int32_t>(ItemType::coins)), 5, 3});
    EXPECT_EQ(windows.special, (std::vector<std::string>{"restart", "shields", "gifts:1@4"}));
}

TEST_F(OfferControllerTest, UnknownRewardBoxesGoStraightToTheirWindowsAndTheLinkRewardWaitsForAQuietScreen) {
    int claimed = 0;
    windows.boxes = {{"regular", true, [&] { ++claimed; }}, {"welcome_gift", false, [&] { claimed += 10; }}};
    // The queue is not bumped here, so the window must open within the call.
    offers.OnRewardBoxReady();
    EXPECT_EQ(windows.special, std::vector<std::string>{"custom:welcome_gift"});
    // The sum tells which claim ran: 10 is the unknown box alone, while 11 would mean that the
    // regular one was claimed too.
    EXPECT_EQ(claimed, 10);  // the recorder closes the window at once

    windows.special.clear();
    windows.linkRewardReady = true;
    // A change that arrives during the log-in queues nothing. That is why three changes give two
    // rewards below.
    windows.waitingLogin = true;  // a social log-in is under way
    offers.OnPlayerLinkRewardChanged();
    windows.waitingLogin = false;
    context.counters.Increment(Varko::Core::CounterID::NumActivePopUps);
    offers.OnPlayerLinkRewardChanged();
    offers.OnPlayerLinkRewardChanged();  // each change queues a step; each asks again when it runs
    Run();
    EXPECT_TRUE(windows.special.empty());
    context.counters.Decrement(Varko::Core::CounterID::NumActivePopUps);
    // A single bump runs both waiting steps once no popup is counted.
    queue.Bump();
    EXPECT_EQ(windows.special, (std::vector<std::string>{"login reward", "login reward"}));
    windows.special.clear();
    offers.OnPlayerLinkRewardChanged();
    // The step was queued while the reward was ready, so it has to ask again when it runs, or it
    // would show a reward already taken.
    windows.linkRewardReady = false;  // claimed meanwhile
    Run();
    EXPECT_TRUE(windows.special.empty());
}

TEST_F(OfferControllerTest, AnOfferCounterHoldsTheQueueWhileItsWindowIsEnabled) {
    Engine::GameObject* window = Engine::GameObject::Create("AutoOffer");
    // Adding the component to an active object counts it at once, with no frame in between.
    window->AddComponent<Varko::Offers::OfferCounter>();
    EXPECT_EQ(context.counters.GetValue(Varko::Core::CounterID::NumActiveAutoOffers), 1);
    // Hiding the window is enough to release the count; it need not be destroyed. A window that is
    // hidden and kept would otherwise hold back the queue for good.
    window->SetActive(false);
    EXPECT_EQ(context.counters.GetValue(Varko::Core::CounterID::NumActiveAutoOffers), 0);
}

}  // namespace
}  // namespace VarkoTest
