// The journal, achievements, news, profiles and the survey in the composed client: their items
// of the log-in reach the managers the game context built, their windows open from the
// configured templates, the news are fetched before the gameplay loop, and a social link runs
// its remap against the web back end and restarts into the chosen profile.

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/counters/Counters.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/Input.h"
#include "engine/storage/StoredSettings.h"
#include "game/Game.h"
#include "hud/menu/MainMenuController.h"
#include "hud/menu/MainMenuEventCounter.h"
#include "platform/social/FacebookSdk.h"
#include "progression/achievements/AchievementAspect.h"
#include "progression/achievements/AchievementList.h"
#include "progression/journal/JournalEntryAspect.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/journal/view/JournalWindow.h"
#include "progression/news/NewsCache.h"
#include "progression/news/view/NewsItemListWidget.h"
#include "progression/news/view/NewsListPopup.h"
#include "progression/news/view/NewsPopUps.h"
#include "progression/profiles/ConfirmProfileLostPopup.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/profiles/ProfileSelectionForm.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/questionnaire/view/Question.h"
#include "progression/questionnaire/view/QuestionVariant.h"
#include "progression/questionnaire/view/Questionnaire.h"
#include "progression/questionnaire/view/QuestionnaireBadge.h"
#include "progression/questionnaire/view/QuestionnairePopUps.h"
#include "engine/ui/Toggle.h"
#include "game/config.pb.h"
#include "shop/offers/OfferController.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Json = nlohmann::ordered_json;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

// Builds one article as the web back end's news reply carries it. The id is used as the heading
// too, so a test can recognise a row by its heading, as with "n10". The end time is left empty,
// and the start time decides the order in the list.
Json Article(const char* id, const char* start) {
    return {{"id", id}, {"startTime", start}, {"endTime", ""}, {"content", {{"heading", id}, {"previewText", "text"}}}};
}

// Builds one profile of a remap reply. The name is derived from the id, so 42 gives "P42", and the
// level is what the client compares when the player picks one of several profiles.
Json Profile(std::int64_t id, std::int32_t level) {
    return {{"core", {{"id", id}, {"name", "P" + std::to_string(id)}}}, {"game", {{"level", level}}}};
}

// Prepares the log-in's items, their descriptors and the web replies in the constructor, so that a
// test can still change them before it calls StartAndPlay. The start uses them up: items and news
// are taken in before the gameplay loop begins, and a change made later does not affect that
// start. After it, the tests send item lists through Send and read the managers of the game
// context, the open windows, the log and the actions the client sent back.
class GameProgressionTest : public GameTest {
protected:
    GameProgressionTest() {
        // These cover the items below and the level item, which the profile window's test sends
        // only after the start.
        descriptors = Descriptors({TypeDescriptor(ItemType::journalDispatcher, ItemClass::journal),
                                   TypeDescriptor(ItemType::journalEntry, ItemClass::journalEntry),
                                   TypeDescriptor(ItemType::journalEnemy, ItemClass::journalEnemy),
                                   TypeDescriptor(ItemType::achievementSpendEnergy, ItemClass::achievement),
                                   TypeDescriptor(ItemType::achievementReward, ItemClass::achievementReward),
                                   TypeDescriptor(ItemType::level, ItemClass::level)});
        initialItems = [](MsgItems::ItemList& list) {
            // The journal's own item: num1 is the number of new entries, which the list reports
            // and the menu's badge adds to its sum.
            Record(list, 30, ItemType::journalDispatcher).set_num1(2);
            auto& older = Record(list, 31, ItemType::journalEntry);
            // In an entry num3 is the aggressor and num4 its time. The older entry is added first,
            // so the list has to sort by time to put 502 in front.
            older.set_num3(501);
            older.set_num4(1'000);
            auto& newer = Record(list, 32, ItemType::journalEntry);
            newer.set_num3(502);
            newer.set_num4(2'000);
            // The amount is given in thousands: 15 is read as 15'000 coins.
            NamedInt(newer, "stolen", 15);
            Record(list, 33, ItemType::journalEnemy).set_num3(502);
            auto& achievement = Record(list, 40, ItemType::achievementSpendEnergy);
            NamedInt(achievement, "id", 1);
            NamedInt(achievement, "level", 1);
            auto& reward = Record(list, 41, ItemType::achievementReward);
            reward.set_num1(1);
            reward.set_num2(1);
        };
        // This is a copy of the environment, so the added news ids count only once it has been set
        // back on the web side.
        Varko::Testing::LoginEnvironment environment = web.Environment();
        environment.newsIds = {"a", "b"};
        web.SetLoginEnvironment(environment);
        // The reply stands until a test sets another. The news are fetched during start-up, so a
        // test that wants other articles has to set them before it starts the game.
        web.SetDefault("newsGetData", Varko::Testing::WebReply::Ok({{"news", Json::array({Article("a", "2026-01-01T00:00:00Z"),
                                                                                         Article("b", "2026-02-01T00:00:00Z")})}}));
    }

    void StartAndPlay() {
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    }

    /// The news window opened over the started game with its articles (two unless the test's reply
    /// holds others) fetched; null (with the failure recorded) when it does not open.
    Varko::News::NewsListPopup* OpenNewsList(int articles = 2) {
        // Starts the game itself, so a test using this helper must not start it as well, and must
        // have set its news reply first.
        StartAndPlay();
        const std::string count = std::to_string(articles);
        // Both numbers are the same because the cache starts without articles. EXPECT is used
        // since the method returns a value, which the ASSERT macros do not allow.
        EXPECT_TRUE(Logged("[NewsCache] " + count + " news fetched, " + count + " news total")) << Dump();
        Varko::News::NewsPopUps::ShowNewsListPopup(Context().PopUpFactory());
        Frame();
        return ActiveComponent<Varko::News::NewsListPopup>();
    }

    /// Ten articles, more than the news list's view holds; the list scrolled to its end and back
    /// once the rows have appeared (and once before, while the window is still showing, when
    /// `alsoBeforeTheAppearance`): every row in the view is seen and takes its tap, and the newest
    /// article's row opens it.
    void ScrollTheNewsAndOpenTheNewest(bool alsoBeforeTheAppearance) {
        Json articles = Json::array();
        // The days run upwards, so "n10" starts last and must head the list, although it comes
        // last in the reply.
        for (int day = 1; day <= 10; ++day) {
            const std::string id = "n" + std::to_string(day);
            // Days below 10 get a leading zero: day 9 becomes 2026-01-09 and day 10 becomes
            // 2026-01-10.
            const std::string start = "2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T00:00:00Z";
            articles.push_back(Article(id.c_str(), start.c_str()));
        }
        web.SetDefault("newsGetData", Varko::Testing::WebReply::Ok({{"news", articles}}));
        auto* popup = OpenNewsList(10);
        ASSERT_NE(popup, nullptr);
        Engine::GameObject& window = popup->GetGameObject();
        auto* scroll = window.Find("News")->GetComponent<Engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // Without an argument the search skips inactive objects, so rows the list has put away are
        // not counted as in view. The calls with true further down count those as well.
        const auto inView = [&] { return window.GetComponentsInChildren<Varko::News::NewsItemListWidget>(); };
        // Position 0 is the list's end and 1 its start. A frame has to pass between the two, or
        // the list would only ever see the last position and never lay out the rows at the end.
        const auto endAndBack = [&] {
            scroll->SetVerticalNormalizedPosition(0.0F);
            Frame(0.02);
            scroll->SetVerticalNormalizedPosition(1.0F);
            Frame(0.02);
            Frame(0.02);
        };
        if (alsoBeforeTheAppearance) {
            // Small steps are needed to catch the short time in which rows exist but have not
            // begun to appear. A long frame could jump over it, and the next assertion would fail.
            ASSERT_TRUE(RunUntil([&] { return !inView().empty(); }, 0.02)) << Dump();
            ASSERT_FALSE(popup->RowsAppearing()) << "the window is still showing";
            endAndBack();
        }
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto rows = inView();
                // all_of is true for an empty range, so without the first condition the wait would
                // end before a single row was built.
                return !rows.empty() && std::ranges::all_of(rows, [](auto* row) { return Seen(row->GetGameObject()); });
            },
            0.02))
            << Dump();
        ASSERT_LT(inView().size(), 10U) << "the view holds fewer rows than there are articles";
        // Counts the hidden rows too, so a row handed out again does not look like a new one.
        // Growth is expected only when this is the first scroll, since an earlier one has already
        // built the rows.
        const std::size_t built = window.GetComponentsInChildren<Varko::News::NewsItemListWidget>(true).size();
        endAndBack();
        if (!alsoBeforeTheAppearance) {
            EXPECT_GT(window.GetComponentsInChildren<Varko::News::NewsItemListWidget>(true).size(), built) << "rows were built while scrolling";
        }
        Varko::News::NewsItemListWidget* newest = nullptr;
        // Every row now in view is checked, not just the one that is opened, because the rows that
        // came back through scrolling are the ones that could have stayed hidden or deaf to taps.
        for (auto* row : inView()) {
            const std::string heading = row->Model().content.heading;
            EXPECT_TRUE(Seen(row->GetGameObject())) << heading;
            EXPECT_TRUE(row->GetGameObject().Find("ButtonOpen")->GetComponent<Engine::Button>()->IsInteractable()) << heading;
            if (heading == "n10") newest = row;
        }
        ASSERT_NE(newest, nullptr) << "back at the start the newest article is in view";
        ASSERT_TRUE(newest->GetGameObject().Find("ButtonOpen")->GetComponent<Engine::Button>()->Click());
        Frame();
        EXPECT_TRUE(window.Find("Article")->ActiveSelf());
        EXPECT_FALSE(Logged("News item not found")) << Dump();
    }

    /// An item list from the game server, its effect seen a few frames later.
    void Send(const std::function<void(MsgItems::ItemList&)>& fill) {
        SendItems(fill);
        for (int i = 0; i < 5; ++i) Frame();
    }

};

TEST_F(GameProgressionTest, TheLogInItemsReachTheJournalAndTheAchievementsAndTheNewsAreFetchedFirst) {
    StartAndPlay();
    // The client logs this for an item whose class it has no place for, so its absence shows that
    // every class of the log-in was taken in.
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();
    auto& journal = Context().JournalList();
    EXPECT_EQ(journal.NewEntries(), 2);
    ASSERT_EQ(journal.Entries().size(), 2U);
    EXPECT_EQ(journal.Entries()[0]->Aggressor(), 502) << "newest first";
    EXPECT_EQ(journal.Entries()[0]->Stolen(), 15'000) << "no stolen type: coins, in thousands";
    EXPECT_EQ(journal.Enemies().size(), 1U);
    EXPECT_EQ(Context().AchievementList().RewardsCount(), 1);
    EXPECT_TRUE(Logged("[NewsCache] 2 news fetched, 2 news total")) << Dump();
    // The loop began after the fetch had called back.
    std::size_t fetched = 0;
    std::size_t loop = 0;
    // Compares the places of the two lines in the log. Without a loop line its index would stay 0
    // and the comparison would fail. A missing fetch line would leave 0 and pass, which is why
    // that line is expected separately above.
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        if (log.entries[i].message.find("news fetched") != std::string::npos) fetched = i;
        if (log.entries[i].message.find("Gameplay loop started") != std::string::npos) loop = i;
    }
    EXPECT_LT(fetched, loop);
}

TEST_F(GameProgressionTest, TheJournalWindowListsTheEntriesAndMarksThemRead) {
    StartAndPlay();
    Varko::Core::WindowBaseView* window = Context().JournalPopUps().ShowJournalPopup();
    ASSERT_NE(window, nullptr);
    // The call returns the base type of the windows, so the cast also checks that the right window
    // was opened.
    auto* journal = dynamic_cast<Varko::Journal::View::JournalWindow*>(window);
    ASSERT_NE(journal, nullptr);
    Frame();
    Frame();
    // With two entries in the log-in the notice for an empty journal has to stay hidden.
    EXPECT_FALSE(journal->emptyJournal->ActiveSelf());
    EXPECT_TRUE(RunUntil([this] {
        for (const auto* action : Actions()) {
            // Item 30 is the journal's own item, not one of its entries: reading is confirmed once
            // for the whole journal.
            if (action->item() == 30 && action->choice() == 5) return true;
        }
        return false;
    })) << "the journal item's MarkRead";
}

TEST_F(GameProgressionTest, TheMenuCountsAsOnePopUpWhileOpen) {
    StartAndPlay();
    Varko::Hud::MainMenuController* menu = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        // Searches the whole scene, since the menu need not be on a root object, and keeps the
        // first one found.
        if (menu == nullptr) menu = object->GetComponentInChildren<Varko::Hud::MainMenuController>();
    }
    ASSERT_NE(menu, nullptr) << Dump();
    // The checks compare with this value instead of 0 or 1, so other pop-ups already counted do
    // not matter.
    const auto before = Context().GetCounters().GetValue(Varko::Core::CounterID::NumActivePopUps);
    menu->OnMenuButtonClick();
    Frame();
    // The menu counts from the moment it starts to open, one frame after the click, and not only
    // when it is fully shown.
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActivePopUps), before + 1);
    Frame(0.5);
    EXPECT_EQ(menu->State(), Varko::Hud::MainMenuState::Shown);
    menu->OnMenuButtonClick();
    Frame(0.5);
    Frame(0.1);
    EXPECT_EQ(menu->State(), Varko::Hud::MainMenuState::Hidden);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActivePopUps), before);
}

// The menu's panel and entries are seen and take presses only while the menu is open; the
// device's back key closes the open menu, and does nothing to a closed one.
TEST_F(GameProgressionTest, TheMenuEntriesTakePressesOnlyWhileTheMenuIsOpen) {
    StartAndPlay();
    // The HUD must be on top and the navigation over before anything is pressed. The panel is
    // dereferenced a few lines further down without another check.
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/MainMenu") != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Frame();
    auto* menu = OnTop<Varko::Hud::MainMenuController>("HUD");
    ASSERT_NE(menu, nullptr);
    Engine::GameObject& panel = *OnTop("HUD/MainMenu");
    const auto entry = [&](const char* name) { return panel.Find(name)->GetComponent<Engine::Button>(); };
    // Queues the press and the release together. They take effect in the frames that follow, so
    // each use has to be followed by Frame().
    const auto pressKey = [] {
        Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
        Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
    };
    // The menu's closed state is tested from both sides: the panel is invisible and lets touches
    // through, and the entries refuse a click made directly on them.
    const auto expectClosed = [&](const char* when) {
        EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(panel), 0.0F) << when;
        EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(panel)) << when;
        for (const char* name : {"ButtonJournal", "ButtonNews", "ButtonSettings", "ButtonBack"}) {
            EXPECT_FALSE(entry(name)->Click()) << name << " takes no press " << when;
        }
    };
    expectClosed("at the start");
    pressKey();
    Frame();
    Frame();
    EXPECT_EQ(menu->State(), Varko::Hud::MainMenuState::Hidden) << "the back key leaves a closed menu alone";
    // The state alone would also be Hidden if the key had asked a closed menu to hide. The missing
    // line shows that no change was requested.
    EXPECT_FALSE(Logged("[MainMenuController] Target state: Hidden"));

    ASSERT_TRUE(OnTop<Engine::Button>("HUD/ButtonMenu")->Click());
    ASSERT_TRUE(RunUntil([&] { return menu->State() == Varko::Hud::MainMenuState::Shown; })) << Dump();
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(panel), 1.0F);
    EXPECT_TRUE(Engine::CanvasGroup::AllowsInteraction(entry("ButtonNews")->GetGameObject()));
    pressKey();
    Frame();
    // A single frame after the key the menu is only on its way out. This is the moment in which
    // the entries must already refuse presses, although the panel may still be visible.
    ASSERT_EQ(menu->State(), Varko::Hud::MainMenuState::Hiding);
    EXPECT_FALSE(entry("ButtonJournal")->Click()) << "a closing menu takes no press";
    ASSERT_TRUE(RunUntil([&] { return menu->State() == Varko::Hud::MainMenuState::Hidden; })) << Dump();
    // The reason in brackets tells a close by the key from one by the menu button.
    EXPECT_TRUE(Logged("[MainMenuController] Target state: Hidden (PlayerInputEvent)"));
    Frame();
    expectClosed("once closed");

    // Open again, an entry pressed: its window opens after the menu's delay.
    ASSERT_TRUE(OnTop<Engine::Button>("HUD/ButtonMenu")->Click());
    ASSERT_TRUE(RunUntil([&] { return menu->State() == Varko::Hud::MainMenuState::Shown; })) << Dump();
    Frame();
    ASSERT_TRUE(entry("ButtonNews")->Click());
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::News::NewsListPopup>() != nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(GameProgressionTest, ASocialLinkWithOneProfileCommitsItAndRestartsWithoutLoggingTheToken) {
    // A single profile leaves nothing to choose, so the client must go straight on to complete the
    // transaction.
    web.SetDefault("remapCreateTransaction",
                   Varko::Testing::WebReply::Ok({{"transactionId", "t-1"}, {"profiles", Json::array({Profile(42, 3)})}}));
    // Starting from the stored mode Device makes the change to Facebook below visible.
    Engine::StoredSettings::Shared().SetString("LogonHandler.LogonMode", "Device");
    StartAndPlay();
    const std::size_t logInsBefore = logIns.size();
    (void)Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::Facebook);
    // The loop's line has been in the log since the first start, so it is the new log-in that
    // shows the restart has happened.
    ASSERT_TRUE(RunUntil([&] { return logIns.size() > logInsBefore && Logged("Gameplay loop started"); })) << Dump();
    EXPECT_EQ(Varko::Game::StartupParams().RestartReason, Varko::GameRestartReason::SocialNetworkLogIn);
    EXPECT_EQ(web.CallCount("remapCompleteTransaction"), 1U);
    EXPECT_EQ(Engine::StoredSettings::Shared().GetString("LogonHandler.LogonMode"), "Facebook");
    EXPECT_EQ(Engine::StoredSettings::Shared().GetInt("LogonHandler.Logon.Facebook"), 1);
    EXPECT_FALSE(Logged("ShowProfileSelection")) << "one profile: no choice";
    const Platform::FacebookAccessToken* token = Platform::FacebookSdk::Instance().CurrentAccessToken();
    ASSERT_NE(token, nullptr);
    // An empty text is found in every string, so the search below means something only with a
    // token that is not empty.
    ASSERT_FALSE(token->TokenString.empty());
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find(token->TokenString), std::string::npos) << entry.message;
    // Nor any secret the remap sent: the connect data whole, or any long value in it (the token,
    // an auth code).
    std::vector<std::string> secrets;
    // Walks the payload recursively, which needs a named std::function for the lambda to call
    // itself. It keeps strings of 16 characters or more and the dump of every object that is not
    // empty. Shorter strings are left out because they could turn up in harmless messages. For an
    // object holding one long token, this gives the token and the object's whole text.
    const std::function<void(const nlohmann::ordered_json&)> collect = [&](const nlohmann::ordered_json& value) {
        if (value.is_string() && value.get<std::string>().size() >= 16) secrets.push_back(value.get<std::string>());
        if (value.is_structured()) {
            for (const auto& child : value) collect(child);
            if (value.is_object() && value.size() > 0) secrets.push_back(value.dump());
        }
    };
    for (const auto& call : web.Calls()) {
        if (call.method == "remapCreateTransaction") collect(call.PayloadJson());
    }
    // With nothing collected the loops below would check nothing and pass.
    ASSERT_FALSE(secrets.empty()) << "the remap sent its connect data";
    for (const std::string& secret : secrets) {
        for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}

TEST_F(GameProgressionTest, ARemapWithoutProfilesIsAFailureAndCommitsNothing) {
    // The reply itself succeeds and opens a transaction. The empty list of profiles is what has to
    // turn it into a failure.
    web.SetDefault("remapCreateTransaction", Varko::Testing::WebReply::Ok({{"transactionId", "t-2"}, {"profiles", Json::array()}}));
    StartAndPlay();
    auto task = Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::Facebook);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << Dump();
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(web.CallCount("remapCompleteTransaction"), 0U);
    // The failed attempt must leave no state behind, neither an open transaction nor a pending
    // log-in, since either would show up here as true.
    EXPECT_FALSE(Context().ProfileManager().TransactionOpen());
    EXPECT_FALSE(Context().ProfileManager().WaitingLoginEnd());
}

TEST_F(GameProgressionTest, ASecondLinkWhileTheFirstSignsInIsRefused) {
    // The reply is held back until Release, so the first link is certain to be still under way
    // when the second is asked for.
    web.SetDefault("remapCreateTransaction", Varko::Testing::WebReply::Ok({{"transactionId", "t-3"}, {"profiles", Json::array()}}).Held());
    StartAndPlay();
    auto first = Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::Facebook);
    auto second = Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::Facebook);
    // No frame has run since the call, so the refusal has to come at once and without a request of
    // its own. The single web call counted below belongs to the first link.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return web.CallCount("remapCreateTransaction") == 1; })) << Dump();
    web.Release();  // the first flow ends (no profile: a failure)
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); })) << Dump();
    EXPECT_FALSE(first.Result());
}

TEST_F(GameProgressionTest, ChoosingTheLowerLevelAsksFirstAndClosingWithoutAChoiceKeepsTheAccount) {
    // The order counts, as a profile is picked by its index: 0 is level 12 and 1 is level 30.
    web.SetDefault("remapCreateTransaction", Varko::Testing::WebReply::Ok(
                                                 {{"transactionId", "t-4"}, {"profiles", Json::array({Profile(42, 12), Profile(77, 30)})}}));
    StartAndPlay();
    auto task = Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::Facebook);
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>() != nullptr; })) << Dump();
    Frame();  // the window has opened
    auto* form = ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>();
    form->OnProfileSelected(0);
    Frame();
    auto* confirm = ActiveComponent<Varko::Profiles::View::ConfirmProfileLostPopup>();
    ASSERT_NE(confirm, nullptr) << "level 12 picked over 30";
    // The confirmation shows the profile that would be lost, the one with level 30, and not the
    // one that was picked.
    EXPECT_EQ(confirm->Profile().Level, 30);
    confirm->OnButtonNo();
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Profiles::View::ConfirmProfileLostPopup>() == nullptr; }));
    ASSERT_NE(ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>(), nullptr) << "no keeps the choice open";
    // The form is looked up again after the confirmation has closed, and is then closed without a
    // choice. This must end the waiting task with false, not leave it open.
    ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>()->windowView->HideAndDestroy();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << Dump();
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(web.CallCount("remapCompleteTransaction"), 0U);
    EXPECT_FALSE(Context().ProfileManager().TransactionOpen());
}

TEST_F(GameProgressionTest, EqualLevelsCompleteWithoutAskingAndAStoredFacebookModeIsKept) {
    web.SetDefault("remapCreateTransaction", Varko::Testing::WebReply::Ok(
                                                 {{"transactionId", "t-5"}, {"profiles", Json::array({Profile(42, 9), Profile(77, 9)})}}));
    // A mode is already stored here, so linking a second network may only add its own flag and
    // must not replace the mode.
    Engine::StoredSettings::Shared().SetString("LogonHandler.LogonMode", "Facebook");
    StartAndPlay();
    auto task = Context().ProfileManager().SocialLoginAsync(Varko::Services::LogonMode::GoogleGames);
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>() != nullptr; })) << Dump();
    Frame();  // the window has opened
    ActiveComponent<Varko::Profiles::View::ProfileSelectionForm>()->OnProfileSelected(1);
    Frame();
    // The question is asked only when the chosen level is lower than another. With 9 against 9 the
    // transaction is completed directly.
    EXPECT_EQ(ActiveComponent<Varko::Profiles::View::ConfirmProfileLostPopup>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return web.CallCount("remapCompleteTransaction") == 1; })) << Dump();
    // The wait above ends as soon as this call has been made, so it is the last one recorded. The
    // value sent is the index picked, not the profile's id 77.
    EXPECT_EQ(web.Calls().back().PayloadJson()["selected"], 1);
    ASSERT_TRUE(RunUntil([] { return Engine::StoredSettings::Shared().GetInt("LogonHandler.Logon.GoogleGames") == 1; }));
    EXPECT_EQ(Engine::StoredSettings::Shared().GetString("LogonHandler.LogonMode"), "Facebook");
}

TEST_F(GameProgressionTest, TheProfileWindowShowsTheCommittedLevelAndAFullBarWhileAPrizeWaits) {
    StartAndPlay();
    Send([](MsgItems::ItemList& list) {
        // num1 is one level ahead of num2, which stands for a level reached whose prize has not
        // been taken. The window therefore shows num2, "Level 7", with a full bar and no score.
        auto& level = Record(list, 5, ItemType::level);
        level.set_num1(8);
        level.set_num2(7);
        level.set_num4(1000);
    });
    // The window is opened after the level item has arrived, so its first frame already has the
    // player's new values.
    auto& form = Varko::Profiles::View::ProfileForm::Show(Context().PopUpFactory(), &Context().Player(), {});
    Frame();
    EXPECT_EQ(form.levelTextFormat->GetGameObject().GetComponent<Engine::TextLabel>()->Text(), "Level 7");
    EXPECT_FLOAT_EQ(form.scoreBar->FillAmount(), 1.0F);
    EXPECT_FALSE(form.scoreLabel->ActiveSelf());
}

TEST_F(GameProgressionTest, TheMenuBadgeCountsTheEventsAndTheMenuGivesItsCountBackOnce) {
    StartAndPlay();
    auto* badge = ActiveComponent<Varko::Hud::MainMenuEventCounter>();
    ASSERT_NE(badge, nullptr);
    Frame();
    EXPECT_TRUE(badge->counter->ActiveSelf());
    EXPECT_EQ(badge->counterText->Text(), "3") << "0 boxes + 2 journal entries + 1 achievement + 0 pyramid bonuses";

    auto* menu = ActiveComponent<Varko::Hud::MainMenuController>();
    auto& counters = Context().GetCounters();
    const auto before = counters.GetValue(Varko::Core::CounterID::NumActivePopUps);
    menu->OnMenuButtonClick();
    // The second press does not break off the opening. It only changes the target, so the state is
    // still Showing while the target is already Hidden.
    menu->OnMenuButtonClick();  // while showing: it opens fully, then closes
    EXPECT_EQ(menu->State(), Varko::Hud::MainMenuState::Showing);
    EXPECT_EQ(menu->TargetState(), Varko::Hud::MainMenuState::Hidden);
    // Hidden alone is not enough: the lock must be gone too, or the next press below would meet a
    // transition that is still ending.
    ASSERT_TRUE(RunUntil([&] { return menu->State() == Varko::Hud::MainMenuState::Hidden && !menu->StateTransitionLocked(); }));
    EXPECT_TRUE(Logged("[MainMenuController] Showing \u2192 Shown"));
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumActivePopUps), before);

    menu->OnMenuButtonClick();
    // Disabling the component skips the closing animation and goes to Hidden at once. The pop-up
    // count must be given back here as well, and only once, or it would drift from its starting
    // value.
    menu->SetEnabled(false);  // the HUD goes while the menu opens
    EXPECT_EQ(menu->State(), Varko::Hud::MainMenuState::Hidden);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumActivePopUps), before);
    menu->SetEnabled(true);

    // With the header switched off the press is answered by a log line and leaves the target where
    // it was. The menu was enabled again before, so the refusal comes from the header.
    menu->SetHeaderState(false);
    menu->OnMenuButtonClick();
    EXPECT_TRUE(Logged("[MainMenuController] Target state change discarded"));
    EXPECT_EQ(menu->TargetState(), Varko::Hud::MainMenuState::Hidden);
}

// Adds the survey to the progression fixture: its windows come from an external bundle, and a hint
// item decides whether it is offered. The hint is present from the log-in but not active. A test
// therefore starts the game, sends a configuration with the survey enabled, sets the hint's state
// to 1 and waits for the bundle before it opens anything.
class GameSurveyTest : public GameProgressionTest {
protected:
    // The id lies clear of the journal's and achievements' items, 30 to 41, which this fixture
    // also sends.
    static constexpr std::int32_t kHint = 60;

    GameSurveyTest() {
        BundlePacker packer;
        for (const std::string_view relative : Varko::Questionnaire::QuestionnairePopUps::BundlePaths()) {
            packer.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(relative));
        }
        externalBundles.emplace_back("questionnaire", packer.Pack());
        // The bundles must be written before the start, so this is done in the constructor and not
        // in the tests.
        WriteBundles();
        // Merging protobuf messages appends repeated fields, so the descriptors of the base
        // fixture stay and the hint's is added to them.
        descriptors->MergeFrom(*Descriptors({TypeDescriptor(ItemType::hintQuestionnaire, ItemClass::hint)
                                                 .Text("key", "hintQuestionnaire")
                                                 .Flag("active", true, 1)
                                                 .Flag("active", false)}));
        // The base fixture's function is copied before the member is replaced. If the new one
        // called the member itself, it would call itself without end.
        const auto journal = initialItems;
        initialItems = [journal](MsgItems::ItemList& list) {
            journal(list);
            Record(list, kHint, ItemType::hintQuestionnaire);
        };
    }

    void SendConfig(const std::string& json) {
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.set_client_config(json);
        peer->Send(shared);
        // The configuration is handled over the next frames. The callers read the survey's state
        // right after this method, without waiting themselves.
        for (int i = 0; i < 5; ++i) Frame();
    }
};

TEST_F(GameSurveyTest, TheHintLoadsTheBundleAndTheAnswersLeaveOnceAsOneReport) {
    StartAndPlay();
    auto& survey = Context().QuestionnaireController();
    int changes = 0;
    // Subscribed after the start and before the configuration, so that the count covers the
    // enabling and the hint together. They must lead to one notice, not two.
    survey.EvChanged.Subscribe([&] { ++changes; });
    SendConfig(R"({"questionnaire":{"enabled":true}})");
    Send([](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintQuestionnaire).set_state(1); });
    // The bundle is loaded only once the survey is wanted, so the window can be opened only after
    // this wait.
    ASSERT_TRUE(RunUntil([&] { return survey.BundleStatus() == Varko::Questionnaire::LoadStatus::Success; })) << Dump();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(survey.ShowQuestionnaire());

    Varko::Questionnaire::QuestionnairePopUps::ShowQuestionnaire(Context().PopUpFactory());
    Frame();
    auto* window = ActiveComponent<Varko::Questionnaire::Questionnaire>();
    ASSERT_NE(window, nullptr);
    const auto toggle = [&](const char* variant) {
        // The search includes inactive objects, because the variants of a question that is not on
        // show may be hidden. A text that matches nothing changes nothing.
        for (auto* item : window->GetGameObject().GetComponentsInChildren<Varko::Questionnaire::QuestionVariant>(true)) {
            if (item->Text() == variant) item->ToggleOrNull()->SetIsOn(true);
        }
    };
    // The next button is offered once the question shown is answered.
    Engine::GameObject& next = *window->GetGameObject().Find("ButtonNext");
    Frame();
    EXPECT_FALSE(Seen(next));
    toggle("Every day");
    Frame();
    Frame();
    EXPECT_TRUE(Seen(next));
    window->OnNextQuestion();
    toggle("Slots");
    window->OnNextQuestion();
    // The survey has two questions, so this press comes after the last one. It must not send the
    // answers again, which is why the log line is counted and not merely looked for.
    window->OnNextQuestion();
    // A single question is reported under its own text with the chosen variant. A group gives one
    // entry for each variant, named by group, question and variant, with "Yes" for the ticked
    // Slots and "No" for Raids, which was left alone.
    EXPECT_EQ(CountLogged("[Questionnaire][GetQuestionarieData] serialized: "
                          R"({"How do you play?":"Every day","Group 1 * What do you like? * Slots":"Yes",)"
                          R"("Group 1 * What do you like? * Raids":"No"})"),
              1U)
        << Dump();
}

// The map's HUD carries the survey's badge: hidden until the survey is offered, then the badge
// from the survey's bundle is placed in it and shown, and its tap opens the offer.
TEST_F(GameSurveyTest, TheHudsBadgePlacesTheSurveysBadgeOnceOfferedAndItsTapOpensTheOffer) {
    StartAndPlay();
    auto* badge = OnTop<Varko::Questionnaire::QuestionnaireBadge>("HUD/QuestionnaireBadge");
    ASSERT_NE(badge, nullptr) << Dump();
    Frame();
    auto* animator = badge->GetGameObject().GetComponent<Engine::Animator>();
    // The badge's visibility is driven by its animator, so it is the state that is checked. The
    // object itself stays active while hidden.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide")) << "no survey yet";
    EXPECT_EQ(badge->Badge(), nullptr);

    SendConfig(R"({"questionnaire":{"enabled":true}})");
    Send([](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintQuestionnaire).set_state(1); });
    auto& survey = Context().QuestionnaireController();
    // This becomes true only with the configuration, the active hint and the loaded bundle
    // together.
    ASSERT_TRUE(RunUntil([&] { return survey.ShowQuestionnaire(); })) << Dump();
    // The bundle came after the hint's change, which alone is told: the badge shows at its next
    // enable, as when the player comes back to the map.
    badge->GetGameObject().SetActive(false);
    badge->GetGameObject().SetActive(true);
    ASSERT_NE(badge->Badge(), nullptr) << Dump();
    // The badge from the bundle has to sit in the HUD's container, as its place on the screen
    // comes from there.
    EXPECT_EQ(badge->Badge()->Parent(), badge->GetGameObject().Find("Container"));
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    Engine::GameObject* button = badge->Badge()->Find("ButtonSurvey");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Seen(*button));
    ASSERT_TRUE(button->GetComponent<Engine::Button>()->Click());
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowQuestionnaireOffer]")) << Dump();

    // Once the survey is no longer offered the badge goes out of sight and takes no tap.
    Send([](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintQuestionnaire).set_state(0); });
    ASSERT_TRUE(RunUntil([&] { return !survey.ShowQuestionnaire(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"); })) << Dump();
    EXPECT_FALSE(Seen(*button));
    EXPECT_FALSE(button->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// Accepting the offer opens the survey, which shows one question at a time; once the answers
// are sent and the server ends the hint, the HUD's badge is gone and takes no tap.
TEST_F(GameSurveyTest, TheQuestionsShowOneAtATimeAndTheBadgeGoesOnceTheAnswersAreSent) {
    StartAndPlay();
    auto* badge = OnTop<Varko::Questionnaire::QuestionnaireBadge>("HUD/QuestionnaireBadge");
    ASSERT_NE(badge, nullptr) << Dump();
    // The HUD's own object is kept for the whole test, because it stays when the bundle's badge
    // inside it comes and goes.
    Engine::GameObject& badgeObject = badge->GetGameObject();
    Frame();
    EXPECT_TRUE(GroupHidden(&badgeObject)) << "no survey yet";
    SendConfig(R"({"questionnaire":{"enabled":true}})");
    Send([](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintQuestionnaire).set_state(1); });
    ASSERT_TRUE(RunUntil([&] { return Context().QuestionnaireController().ShowQuestionnaire(); })) << Dump();
    badgeObject.SetActive(false);  // back on the map: the badge shows
    badgeObject.SetActive(true);
    Frame();
    ASSERT_TRUE(Seen(badgeObject));
    ASSERT_TRUE(badge->Badge()->Find("ButtonSurvey")->GetComponent<Engine::Button>()->Click());
    // The offer is awaited by its start line in the log, then found among the root objects by
    // name. The five frames further down let it finish opening before Yes is pressed.
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] QuestionnaireOffer(Clone)"); })) << Dump();
    Engine::GameObject* yes = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        if (object->Name() == "QuestionnaireOffer(Clone)") yes = object->Find("ButtonYes");
    }
    ASSERT_NE(yes, nullptr);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(yes->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Questionnaire::Questionnaire>() != nullptr; })) << Dump();
    auto* window = ActiveComponent<Varko::Questionnaire::Questionnaire>();
    for (int i = 0; i < 5; ++i) Frame();
    // The survey's questions are separate groups in one window: index 0 is the single question and
    // index 1 the group with Slots and Raids.
    const Engine::GameObject& first = window->questions[0].Get()->GetGameObject();
    const Engine::GameObject& group = window->questions[1].Get()->GetGameObject();
    EXPECT_TRUE(Seen(first));
    EXPECT_TRUE(GroupHidden(&group)) << "the second waits its turn";
    const auto toggle = [&](const char* variant) {
        for (auto* item : window->GetGameObject().GetComponentsInChildren<Varko::Questionnaire::QuestionVariant>(true)) {
            if (item->Text() == variant) item->ToggleOrNull()->SetIsOn(true);
        }
    };
    Engine::Button& next = *window->GetGameObject().Find("ButtonNext")->GetComponent<Engine::Button>();
    toggle("Every day");
    // The next button reacts to the answer a frame or two later. Clicked straight away, it would
    // still refuse, and the assertion would fail.
    Frame();
    Frame();
    ASSERT_TRUE(next.Click());
    Frame();
    Frame();
    EXPECT_TRUE(GroupHidden(&first));
    EXPECT_TRUE(Seen(group));
    EXPECT_TRUE(GroupShown(group.Find("What do you like?"))) << "a group shows its parts together";
    toggle("Slots");
    Frame();
    Frame();
    ASSERT_TRUE(next.Click());
    ASSERT_TRUE(RunUntil([&] {
        for (const auto* action : Actions()) {
            // The client ends the hint with the Default choice on the hint's own item. It is sent
            // after the last question's answer.
            if (action->item() == kHint && action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Default)) {
                return true;
            }
        }
        return false;
    })) << "the hint is ended" << Dump();
    // The action alone does not change the item, so the test sends the hint's new state in the
    // server's place.
    Send([](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintQuestionnaire).set_state(0); });
    Frame();
    EXPECT_TRUE(GroupHidden(&badgeObject)) << "sent: the badge is gone";
    // Both outcomes are accepted: the bundle's badge has been removed, or it is still there and
    // refuses the tap. The null check comes first, so the button is only looked up when there is a
    // badge.
    EXPECT_FALSE(badge->Badge() != nullptr && badge->Badge()->Find("ButtonSurvey")->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(GameSurveyTest, FacebookAndAppleAreBothRequiredWhenTheConfigurationAsks) {
    StartAndPlay();
    auto& survey = Context().QuestionnaireController();
    // Nothing is signed in during this test, so asking for both networks must rule the survey out.
    SendConfig(R"({"questionnaire":{"enabled":true,"fbConnectNeeded":true,"appleConnectNeeded":true}})");
    EXPECT_FALSE(survey.AllowedByClientConfig()) << "signed in with neither";
    // The new configuration replaces the old one as a whole, so the two requirements are gone
    // because they are no longer named.
    SendConfig(R"({"questionnaire":{"enabled":true}})");
    EXPECT_TRUE(survey.AllowedByClientConfig());
    SendConfig("{}");
    EXPECT_FALSE(survey.AllowedByClientConfig()) << "no section: never offered";
}

// The news window's rows start hidden and appear once the window has shown; a shown row opens
// its article.
TEST_F(GameProgressionTest, TheNewsRowsAppearOnceTheWindowHasShown) {
    auto* popup = OpenNewsList();
    ASSERT_NE(popup, nullptr);
    auto* row = popup->GetGameObject().GetComponentInChildren<Varko::News::NewsItemListWidget>();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Seen(row->GetGameObject())) << "the rows wait for the window";
    // The first row exists as soon as the window is open, but must not be seen yet. The wait that
    // follows uses short frames so that the row's appearance is not skipped.
    EXPECT_FALSE(row->Visibility());
    ASSERT_TRUE(RunUntil([&] { return Seen(row->GetGameObject()); }, 0.02)) << Dump();
    row->Click();
    EXPECT_TRUE(Logged("[NewsPopup] [NewsItemClick]"));
    EXPECT_FALSE(Logged("News item not found")) << Dump();
}

// Each article has a row of its own, newest first, seen once the rows have appeared; a row's
// preview picture comes from the article's address, its spinner gone once the picture is in.
TEST_F(GameProgressionTest, EveryArticleHasARowOfItsOwnWithItsPreviewPicture) {
    std::string picture = web.CallUrl();
    // Takes the test web server's own address and replaces everything from the last "/call" on
    // with the picture's path, so the preview is fetched from the same server.
    picture.replace(picture.rfind("/call"), std::string::npos, "/pages/invite.png");
    Json older = Article("a", "2026-01-01T00:00:00Z");
    // Only the older article gets a picture, so its row has to be found by its heading and not by
    // its place.
    older["content"]["previewImage"] = picture;
    web.SetDefault("newsGetData", Varko::Testing::WebReply::Ok({{"news", Json::array({older, Article("b", "2026-02-01T00:00:00Z")})}}));
    auto* popup = OpenNewsList();
    ASSERT_NE(popup, nullptr);
    // Reads the heading from the format item the row hands to its text, not from the row's model.
    // This also catches a row that holds the right article but shows another's heading. Without
    // such an item the result is empty.
    const auto heading = [](Varko::News::NewsItemListWidget& row) {
        for (const auto& item : row.GetGameObject().Find("Heading")->GetComponent<Varko::Framework::TextFormatEntity>()->GetFormatItems()) {
            if (item.id == "heading") return item.strval;
        }
        return std::string();
    };
    const auto seenHeadings = [&] {
        std::vector<std::string> seen;
        for (auto* row : popup->GetGameObject().GetComponentsInChildren<Varko::News::NewsItemListWidget>()) {
            if (Seen(row->GetGameObject())) seen.push_back(heading(*row));
        }
        return seen;
    };
    ASSERT_TRUE(RunUntil([&] { return seenHeadings().size() == 2; }, 0.02)) << ::testing::PrintToString(seenHeadings()) << Dump();
    // "b" starts in February and "a" in January, so "b" comes first although the reply lists it
    // second.
    EXPECT_EQ(seenHeadings(), (std::vector<std::string>{"b", "a"}));
    Varko::News::NewsItemListWidget* withPicture = nullptr;
    for (auto* row : popup->GetGameObject().GetComponentsInChildren<Varko::News::NewsItemListWidget>()) {
        if (heading(*row) == "a") withPicture = row;
    }
    ASSERT_NE(withPicture, nullptr);
    Engine::GameObject* preview = withPicture->GetGameObject().Find("Preview");
    // The picture arrives over the web after the row has been built, so it is awaited before the
    // spinner is checked.
    ASSERT_TRUE(RunUntil([&] { return preview->GetComponent<Engine::Image>()->GetSprite() != nullptr; })) << Dump();
    EXPECT_TRUE(GroupHidden(preview->Find("Spinner"))) << "the picture is in";
}

// The list is put away while an article is read; back at the list its rows are seen again and
// take their taps, so a second article opens as the first did. The rows appear one by one: the
// test waits for both articles' rows before the first tap.
TEST_F(GameProgressionTest, BackFromAnArticleTheRowsOpenTheNextOne) {
    auto* popup = OpenNewsList();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject& window = popup->GetGameObject();
    const auto shownRows = [&] {
        std::vector<Varko::News::NewsItemListWidget*> shown;
        for (auto* row : window.GetComponentsInChildren<Varko::News::NewsItemListWidget>()) {
            if (Seen(row->GetGameObject())) shown.push_back(row);
        }
        return shown;
    };
    ASSERT_TRUE(RunUntil([&] { return shownRows().size() == 2; }, 0.02)) << Dump();
    // The number is noted before the first article opens, to show that none of the rows is missing
    // on the way back.
    const std::size_t listed = shownRows().size();
    const auto open = [](Varko::News::NewsItemListWidget& row) {
        return row.GetGameObject().Find("ButtonOpen")->GetComponent<Engine::Button>()->Click();
    };
    // The last row is opened first and the front one second, so the two taps go to different
    // articles.
    ASSERT_TRUE(open(*shownRows().back()));
    Frame();
    EXPECT_TRUE(window.Find("Article")->ActiveSelf());
    ASSERT_TRUE(window.Find("Article/ButtonBack")->GetComponent<Engine::Button>()->Click());
    Frame();
    Frame();
    EXPECT_FALSE(window.Find("Article")->ActiveSelf());
    ASSERT_EQ(shownRows().size(), listed) << "back at the list its rows are seen again";
    ASSERT_TRUE(open(*shownRows().front())) << "a row takes its tap again";
    Frame();
    EXPECT_TRUE(window.Find("Article")->ActiveSelf());
    // Two clicks in the log show that the second tap went through the window again, and that the
    // article on show is not left over from the first.
    EXPECT_EQ(CountLogged("[NewsPopup] [NewsItemClick]"), 2U);
    EXPECT_FALSE(Logged("News item not found")) << Dump();
}

// More articles than the list's view holds: scrolled to the end and back to the start after the
// rows' appearance, the list builds rows it never had (or hands out again rows it hid before the
// appearance, when the player scrolled while the window was still showing). Every row in the view
// is seen and its open button takes the tap, and the newest article's row opens it.
TEST_F(GameProgressionTest, RowsBuiltWhileScrollingAreSeenAndOpenTheirArticle) { ScrollTheNewsAndOpenTheNewest(false); }

// The rows built during the early scroll are hidden again before the appearance runs, so the
// appearance does not reach them. They must still be seen when the list hands them out later.
TEST_F(GameProgressionTest, RowsScrolledPastBeforeTheAppearanceAreSeenWhenTheyComeBack) { ScrollTheNewsAndOpenTheNewest(true); }

TEST_F(GameProgressionTest, TheOfferSchedulerShowsTheJournalAndTheNewsWhileTheyHaveSomethingNew) {
    StartAndPlay();
    ASSERT_TRUE(RunUntil([this] { return Logged("news fetched"); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    // One layer of windows for entering the map holds both widgets with equal weight and room for
    // two. The test therefore cannot foresee which comes first, and the checks below accept
    // either.
    shared.set_client_config(R"({"offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                             R"({"type": "windows", "maxWindows": 2, "widgets": [{"offerWidget": "Journal", "weight": 1},)"
                             R"({"offerWidget": "News", "weight": 1}]}]}]}})");
    peer->Send(shared);
    // The configuration arrives over the peer and is read in a later frame. The trigger is fired
    // only after it is valid, since it has no layers to choose from before that.
    ASSERT_TRUE(RunUntil([this] { return Context().OfferController().ConfigValid(); })) << Dump();
    EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));
    // The two counters are added, so one shown window is enough, whichever it was. The log is then
    // checked for the window itself, as a counted offer need not have opened yet.
    ASSERT_TRUE(RunUntil([this] {
        return Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::Journal) +
                   Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::News) >= 1;
    })) << Dump();
    ASSERT_TRUE(RunUntil([this] {
        return Logged("[WindowBaseView Start] JournalPopup(Clone)") || Logged("[WindowBaseView Start] NewsListPopup(Clone)");
    })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
