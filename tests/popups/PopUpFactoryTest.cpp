#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/utils/ComingSoonType.h"
#include "assets/text/TextFormatEntity.h"
#include "popups/windows/PanicPopup.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/windows/YesNoDialog.h"
#include "engine/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "tests/popups/FactoryFixture.h"

namespace {

using namespace Varko::Core;
using Engine::GameObject;

using PopUpFactoryTest = VarkoTest::FactoryTest;

bool Click(GameObject& root, const char* buttonName) {
    GameObject* button = root.Find(buttonName);
    return button != nullptr && button->GetComponent<Engine::Button>()->Click();
}

TEST(PopUpFactoryConditions, NamedSetsListTheirCountersInOrder) {
    auto counters = [](const CounterQuery& query) {
        std::vector<CounterID> ids;
        for (const auto& item : *query.ItemsOrNull()) {
            EXPECT_EQ(item.compareOp, CounterCompareOp::Less);
            EXPECT_EQ(item.reference, 1);
            ids.push_back(item.counter);
        }
        return ids;
    };
    using C = CounterID;
    EXPECT_EQ(counters(PopUpFactory::NOT_ANIMATING_NO_PUPUPS),
              (std::vector{C::NumNavigationTasks, C::NumImportantAnimations, C::NumActivePopUps}));
    EXPECT_EQ(counters(PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES_NO_NOTIFICATIONS),
              (std::vector{C::NumNavigationTasks, C::NumImportantAnimations, C::NumActivePopUps,
                           C::NumPendingMinigames, C::NumActiveMinigames, C::NumActiveNotifications}));
    EXPECT_EQ(counters(PopUpFactory::OFFER_CONDITIONS_OUT_OF_RES),
              (std::vector{C::NumActiveAutoOffers, C::NumActiveNotifications, C::NumPendingMinigames,
                           C::NumNavigationTasks, C::NumImportantAnimations, C::NumAdWindow,
                           C::NumWaitingAdRewards}));
    // The scheduled offers' gate adds only the pop-ups to the contextual offers' one: a minigame
    // under way does not hold them back.
    EXPECT_EQ(counters(PopUpFactory::OFFER_CONDITIONS_NO_POPUPS),
              (std::vector{C::NumActiveAutoOffers, C::NumActiveNotifications, C::NumPendingMinigames,
                           C::NumNavigationTasks, C::NumImportantAnimations, C::NumActivePopUps,
                           C::NumAdWindow, C::NumWaitingAdRewards}));
}

TEST_F(PopUpFactoryTest, QueuedPopUpsAppearOneAtATimeInPriorityOrderWhileTheirConditionsHold) {
    std::vector<std::string> opened;
    auto open = [&](const std::string& name) {
        return [&, name] {
            GameObject& popup = PopUpFactory::Instantiate(factory.GetBundleTemplate("PopUp/AccountDeletion"));
            popup.SetName(name);
            opened.push_back(name);
        };
    };
    factory.EnqueuePopUp(ActionPriority::LOWEST, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_NOTIFICATIONS,
                         open("journal"));
    factory.EnqueuePopUp(ActionPriority::DEFAULT, PopUpFactory::NOT_ANIMATING_NO_PUPUPS, open("first"));
    factory.EnqueuePopUp(ActionPriority::DEFAULT, PopUpFactory::NOT_ANIMATING_NO_PUPUPS, open("second"));
    factory.EnqueuePopUp(ActionPriority::VIP_OFFER, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, open("vip"));

    context.counters.Increment(CounterID::NumImportantAnimations);
    queue.Bump();
    EXPECT_TRUE(opened.empty());
    context.counters.Decrement(CounterID::NumImportantAnimations);

    const std::vector<std::string> expected{"vip", "first", "second", "journal"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        queue.Bump();
        ASSERT_EQ(opened.size(), i + 1) << "one pop-up per bump";
        EXPECT_EQ(opened.back(), expected[i]);
        EXPECT_EQ(OpenPopUps(), 1);
        queue.Bump();  // the open pop-up holds back the rest
        EXPECT_EQ(opened.size(), i + 1);
        Engine::Object::Destroy(Engine::SceneManager::RootObjects().back());
        Step();
    }
    EXPECT_EQ(queue.Count(), 0U);
}

TEST_F(PopUpFactoryTest, RestartDialogsRestartForReconnectWhateverButtonClosedThem) {
    struct Case {
        void (PopUpFactory::*show)();
        const char* name;
    };
    for (const Case& c : {Case{&PopUpFactory::ShowMaintenancePopup, "Maintenance"},
                          Case{&PopUpFactory::ShowReconnectPopUp, "Reconnect"},
                          Case{&PopUpFactory::ShowUpdateInProcessPopup, "UpdateInProcess"}}) {
        SCOPED_TRACE(c.name);
        restarts.clear();
        (factory.*c.show)();
        EXPECT_EQ(OpenPopUps(), 1);
        Settle();
        auto* dialog = Find<DialogWindowView>();
        ASSERT_NE(dialog, nullptr);
        GameObject& root = dialog->GetGameObject();
        ASSERT_TRUE(Click(root, "ButtonOk"));
        EXPECT_TRUE(restarts.empty());  // only once it has hidden
        Settle();
        EXPECT_EQ(restarts, std::vector<std::string>{"Reconnect"});
        EXPECT_EQ(OpenPopUps(), 0);
    }
    factory.ShowMaintenancePopup();
    Settle();
    Find<DialogWindowView>()->OnButtonClickedAndHide(DialogCompleteState::CANCEL);
    Settle();
    EXPECT_EQ(restarts.size(), 2U);
}

TEST_F(PopUpFactoryTest, WindowOpensItselfWithSoundAndReportsShowAndHide) {
    factory.ShowExitRequestPopup(nullptr);
    auto* dialog = Find<DialogWindowView>();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> seen;
    dialog->onShowedEv.Subscribe([&](WindowBaseView&) { seen.push_back("showed"); });
    dialog->onHidedEv.Subscribe([&](WindowBaseView& w) {
        seen.push_back(std::string("hided ") + (w.GetGameObject().IsDestroyRequested() ? "destroyed" : "alive"));
    });
    EXPECT_TRUE(sounds.empty());
    Settle();
    EXPECT_EQ(sounds, std::vector<std::string>{"PopupShow"});
    EXPECT_EQ(seen, std::vector<std::string>{"showed"});
    EXPECT_TRUE(dialog->IsShowed());
    bool startLogged = false;
    for (const auto& entry : log.entries) startLogged |= entry.message.rfind("[WindowBaseView Start] ", 0) == 0;
    EXPECT_TRUE(startLogged);

    dialog->hideAudioEvent = "Assets/Audio/Close.asset";
    dialog->HideAndDestroy();
    EXPECT_TRUE(dialog->Hiding());
    EXPECT_EQ(sounds.back(), "event:Assets/Audio/Close.asset");  // the event asset wins over the id
    Settle();
    EXPECT_EQ(seen.back(), "hided alive");  // subscribers first, then the destroy handler
    EXPECT_EQ(Find<DialogWindowView>(), nullptr);
}

TEST_F(PopUpFactoryTest, ExitRequestPassesTheClosingButton) {
    std::vector<DialogCompleteState> results;
    factory.ShowExitRequestPopup([&](DialogCompleteState state) { results.push_back(state); });
    Settle();
    ASSERT_TRUE(Click(Find<DialogWindowView>()->GetGameObject(), "ButtonYes"));
    Settle();
    EXPECT_EQ(results, std::vector{DialogCompleteState::YES});
}

TEST_F(PopUpFactoryTest, YesNoDialogClosesWithCloseWhenItsCheckerTurnsFalse) {
    Engine::Event<> changed;
    bool visible = true;
    std::vector<DialogCompleteState> results;
    factory.ShowYesNoPopup("ui.question", [&](DialogCompleteState state) { results.push_back(state); }, &changed,
                           [&] { return visible; });
    auto* dialog = Find<YesNoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textFormat->GetFormatItems().Count(), 1U);
    Settle();
    changed.Invoke();
    EXPECT_FALSE(dialog->Hiding());
    visible = false;
    changed.Invoke();
    EXPECT_TRUE(dialog->Hiding());
    EXPECT_EQ(changed.Count(), 0U);  // later change events no longer reach it
    Settle();
    EXPECT_EQ(results, std::vector{DialogCompleteState::CLOSE});
}

TEST_F(PopUpFactoryTest, YesNoHandlerOutlivedByItsEventDoesNothing) {
    Engine::Event<> changed;
    int checks = 0;
    int closed = 0;
    factory.ShowYesNoPopup("ui.question", [&](DialogCompleteState) { ++closed; }, &changed, [&] {
        ++checks;
        return false;
    });
    Engine::Object::Destroy(&Find<YesNoDialog>()->GetGameObject());
    Step();
    ASSERT_EQ(Find<YesNoDialog>(), nullptr);
    changed.Invoke();  // the dialog went without hiding
    EXPECT_EQ(checks, 0) << "the checker of a destroyed dialog is never asked";
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(changed.Count(), 0U) << "the handler removed itself";
    changed.Invoke();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(PopUpFactoryTest, WaitingPopupShowsItsTextAndReturnsTheView) {
    int hidden = 0;
    WaitingPopup* popup = factory.ShowWaitingPopup("ui.wait", [&] { ++hidden; });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->textFormat.Get(), nullptr);
    EXPECT_EQ(popup->textFormat->GetFormatItems().Count(), 1U);
    Settle();
    popup->HideAndDestroy();
    Settle();
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopUpFactoryTest, NewVersionButtonOpensTheStoreAddress) {
    factory.ShowNewVersionPopup("https://store.test/varko");
    Settle();
    GameObject& root = Find<DialogWindowView>()->GetGameObject();
    ASSERT_TRUE(Click(root, "ButtonUpdate"));
    EXPECT_EQ(Engine::Application::OpenedURLs(), std::vector<std::string>{"https://store.test/varko"});
    EXPECT_EQ(OpenPopUps(), 1);
}

TEST_F(PopUpFactoryTest, NewVersionButtonDropsALinkThatIsNotWeb) {
    factory.ShowNewVersionPopup("javascript:alert(1)");
    Settle();
    ASSERT_TRUE(Click(Find<DialogWindowView>()->GetGameObject(), "ButtonUpdate"));
    EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
}

TEST_F(PopUpFactoryTest, ReportDialogKeepsOnlyTheMatchingLabel) {
    for (const bool success : {true, false}) {
        factory.ReportDialog(success);
        GameObject& root = Find<DialogWindowView>()->GetGameObject();
        EXPECT_EQ(root.Find("success")->ActiveSelf(), success);
        EXPECT_EQ(root.Find("fail")->ActiveSelf(), !success);
        Engine::Object::Destroy(&root);
        Step();
    }
}

TEST_F(PopUpFactoryTest, PanicPopupSurvivesSceneLoadsAndShowsTheMessage) {
    Engine::SceneManager::RegisterScene(0, "Start", [] {});
    factory.ShowPanicPopup("boom at line 3");
    auto* panic = Find<Varko::Util::PanicPopup>();
    ASSERT_NE(panic, nullptr);
    EXPECT_EQ(panic->AddInfo->Text(), "boom at line 3");
    EXPECT_TRUE(panic->GetGameObject().IsKeptAcrossLoads());
    Engine::SceneManager::LoadScene(0);
    EXPECT_EQ(Find<Varko::Util::PanicPopup>(), panic);

    Settle();
    ASSERT_TRUE(Click(panic->GetGameObject(), "ButtonGears"));  // no report sources linked
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1U);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message.rfind("[PanicPopup] Couldn't share game report\n", 0), 0U);
    EXPECT_NE(Find<Varko::Util::PanicPopup>(), nullptr);
    ASSERT_TRUE(Click(panic->GetGameObject(), "ButtonGreen"));
    EXPECT_EQ(quits, 1);
}

TEST_F(PopUpFactoryTest, MissingTemplatesFail) {
    bundles.paths.clear();
    EXPECT_THROW(factory.ShowReconnectPopUp(), Varko::Framework::Bundles::AssetNotFoundException);
    config->SettingsPopup.templatePath.clear();
    EXPECT_THROW(factory.ShowSettingsPopup(), std::invalid_argument);
    EXPECT_EQ(factory.GetBundleTemplateOrNull("PopUp/PopUpConnect"), nullptr);
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(PopUpFactoryTest, OfferThatFailsIsLoggedRemovedAndSendsNoEvent) {
    // The factory's offer step: look-up by style, set-up, then the event on success only.
    auto show = [&](const std::string& relativePath, bool setUpThrows) {
        return PopUpFactory::ShowOffer(
            "ShowContextualOfferPopup", "ContextualOffer_Spring",
            [&]() -> const GameObject& { return factory.GetBundleTemplate(relativePath); },
            [&](GameObject&) {
                if (setUpThrows) throw std::runtime_error("offer aspect has no lots");
            });
    };
    EXPECT_EQ(show("PopUp/AccountDeletion", true), nullptr);
    EXPECT_EQ(OpenPopUps(), 0);  // nothing stays on screen
    EXPECT_EQ(Find<DialogWindowView>(), nullptr);
    EXPECT_EQ(show("ContextualOffers/Spring/ContextualOfferPopup", false), nullptr);
    EXPECT_TRUE(events.empty());
    const auto errors = log.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0].message, "[PopupFactory] [ShowContextualOfferPopup] offer aspect has no lots");
    EXPECT_EQ(errors[1].message.rfind("[PopupFactory] [ShowContextualOfferPopup] Required asset was not found", 0), 0U);

    EXPECT_NE(show("PopUp/AccountDeletion", false), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"offer_showed:ContextualOffer_Spring"});
    EXPECT_EQ(OpenPopUps(), 1);
}

TEST_F(PopUpFactoryTest, RateAppCallsOnShowAndSendsItsEvent) {
    int shown = 0;
    factory.ShowRateAppPopup([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(events, std::vector<std::string>{"offer_showed:RateApp"});
    EXPECT_EQ(OpenPopUps(), 1);
}

TEST_F(PopUpFactoryTest, ComingSoonOpensOnlyTheCupAndCallsItsActionWhenHidden) {
    int actions = 0;
    factory.ShowComingSoonPopup(static_cast<Varko::Util::ComingSoonType>(1), [&] { ++actions; });
    EXPECT_EQ(OpenPopUps(), 0);

    factory.ShowComingSoonPopup(Varko::Util::ComingSoonType::Cup, [&] { ++actions; });
    EXPECT_EQ(OpenPopUps(), 1);
    Settle();
    Find<DialogWindowView>()->HideAndDestroy();
    Settle();
    EXPECT_EQ(actions, 1);

    // A template without a window opens and never calls the action.
    Engine::Templates::Register("Assets/Varko/PopUp/Bare.prefab", [](GameObject& root) { root.AddComponent<PopUp>(); });
    config->ComingSoonCup.templatePath = "Assets/Varko/PopUp/Bare.prefab";
    factory.ShowComingSoonPopup(Varko::Util::ComingSoonType::Cup, [&] { ++actions; });
    Settle();
    EXPECT_EQ(OpenPopUps(), 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(PopUpFactoryTest, EveryShowLogsItsTag) {
    factory.ShowAccountDeletion();
    factory.ReportDialog(true);
    factory.ShowYesNoPopup("t", nullptr, nullptr, nullptr);
    std::vector<std::string> lines;
    for (const auto& entry : log.OfType(Engine::LogType::Log)) {
        if (entry.message.rfind("[PopUpFactory]", 0) == 0) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[PopUpFactory] [ShowAccountDeletion]", "[PopUpFactory] [SimpleDialog]"}));
}

}  // namespace
