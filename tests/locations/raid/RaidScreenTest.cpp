// The raid screen: safes and keys on entry and re-entry, a safe's choice and answer, the outcome
// splashes and the loot, and the final state (result window, or the collect at once).

#include <algorithm>

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "core/features/IMinigameWinEffect.h"
#include "engine/animation/Animator.h"
#include "locations/field/FieldController.h"
#include "locations/field/templates/FieldTemplates.h"
#include "locations/raid/LocationRaid.h"
#include "assets/effects/SlotFollower.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/raid/RaidHud.h"
#include "locations/raid/SafeView.h"
#include "tests/support/assets/GroupShown.h"
#include "locations/raid/RaidInfoSplash.h"
#include "locations/raid/RaidStolenTicker.h"
#include "locations/raid/RaidUserWidget.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "services/audio/SoundAssets.h"
#include "services/friends/IUserInfoDirectory.h"
#include "tests/locations/attack/MinigameScreenFixture.h"
#include "widgets/users/UserWidget.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::Locations::LocationRaid;
using Varko::Locations::RaidState;
using Varko::Audio::SoundAssets;
using RaidInfo = com::brisenkovald::game::protocol::MsgActionShared::RaidInfo;

constexpr std::int32_t kRaidItem = 60;
// The choice that opens a safe, with the safe's index in arg1. Collecting the reward is choice 2,
// the constant below.
constexpr std::int32_t kCollect = 4;
constexpr std::int32_t kActivate = 2;
// The type number without the shift that Packed applies, so it can be set as an item directly,
// with the amount in a separate argument.
constexpr auto kCoins = static_cast<std::int32_t>(ItemType::coins);  // the packed type of coins

/// The slot machine's raid win effect as the screen finds it by tag.
class WinEffect final : public Engine::Component, public Varko::Features::IMinigameWinEffect {
public:
    ENGINE_CLONEABLE(WinEffect)
    void AnimationOnNextScreen() override { ++played; }
    // Counts the calls, so a test can tell that the effect was played on exactly once.
    int played = 0;
};

class RaidScreenTest : public MinigameScreenTest {
protected:
    RaidScreenTest() {
        // Both template sets are registered before a test opens the screen from its template.
        Varko::Locations::FieldTemplates::RegisterAll();
        Varko::Locations::RaidTemplates::RegisterAll();
        // One configured location is enough, because Raid() places the target on location 0.
        Configure({"Harbour"}, true);
    }

    /// The raid item: `opened` keys used on the safes of `used` (bits), with a ladder of one step.
    void Raid(StateFlags flags, std::int32_t opened = 0, std::int32_t used = 0) {
        // `used` has one bit per safe index: 1 << 1 marks safe 1, and 0b011 marks safes 0 and 1.
        // `opened` is the number of keys spent, so keep it equal to the number of bits set.
        auto list = List();
        LocItems::Item& item = Add(*list, kRaidItem, kRaidType, flags);
        // The target's user id, which the HUD is expected to show later.
        item.set_num3(5);
        item.set_num2(opened);
        Named(item, "used", used);
        Named(item, "bet", 1);
        Named(item, "baseRewardType", kCoins);
        Named(item, "baseRewardCount", 300);
        Named(item, "advBonusInPercent0", 50);
        Send(list);
        // The target's field follows once the item has been processed, so the raid it belongs to
        // is already known.
        Receive(TargetInfo<RaidInfo>(0, {1, 2}));
    }

    LocationRaid& Open() { return OpenScreen<LocationRaid>(Varko::Locations::RaidTemplates::SCREEN); }

    /// A safe's answer: coins (`coins` > 0) or nothing, and the finish when `finish` (its loot, 0 for none).
    void Answer(std::int32_t coins, std::optional<std::int32_t> finish = std::nullopt) {
        auto list = List();
        // The result is added in either case. Without coins it carries no item, and that is what
        // makes it an empty safe.
        auto& result = Notify(*list, NotificationType::ActionRaidResult);
        if (coins > 0) {
            result.set_item(kCoins);
            result.set_arg1(coins);
        }
        // No value means the raid goes on and no finish is sent. A value of 0 still sends a
        // finish, one without loot.
        if (finish) {
            auto& end = Notify(*list, NotificationType::ActionRaidFinish);
            if (*finish > 0) end.set_item(kCoins);
            end.set_arg1(*finish);
            end.set_arg2(1);
        }
        // Result and finish travel in one batch, so the screen gets both within the same frame.
        Send(list);
    }

    [[nodiscard]] std::vector<std::int32_t> SafeChoices() {
        std::vector<std::int32_t> indexes;
        for (const Sent& sent : SentOn(kRaidItem)) {
            // Other actions on the raid's item, such as the collect, are left out; what remains
            // are the safes in the order they were tapped.
            if (sent.choice == kCollect) indexes.push_back(sent.arg1);
        }
        return indexes;
    }
    [[nodiscard]] static bool Bool(Engine::GameObject* object, const char* name) {
        auto* anim = object != nullptr ? object->GetComponent<Engine::Animator>() : nullptr;
        // A missing object or animator reads as false, so a check fails instead of crashing.
        return anim != nullptr && anim->GetBool(name);
    }
    /// The keys drawn lit: their "Lit" part shown by their state.
    [[nodiscard]] static int LitKeys(const LocationRaid& screen) {
        const auto& keys = screen.raidHud->keys;
        // This looks at what is drawn, while ActiveKeys reads the animator's bool. The bool
        // changes at once, but the drawing follows only when a frame has run.
        return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](const auto& key) { return GroupShown(key->Find("Lit")); }));
    }
    [[nodiscard]] static std::string SafeState(Engine::GameObject* safe) {
        auto* anim = safe != nullptr ? safe->GetComponent<Engine::Animator>() : nullptr;
        // The name of the state on the animator's first layer. It changes with a frame, not in the
        // moment a bool is set.
        return anim != nullptr ? anim->GetCurrentAnimatorStateInfo(0).name : "";
    }
    // Counts the keys whose "Active" bool is set, whether or not their picture has caught up.
    [[nodiscard]] static int ActiveKeys(const LocationRaid& screen) {
        const auto& keys = screen.raidHud->keys;
        return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](const auto& key) { return Bool(key.Get(), "Active"); }));
    }
};

TEST_F(RaidScreenTest, SafesComeOneAfterTheOtherAndATapSendsItsKeyOnce) {
    Raid({.active = true});
    LocationRaid& screen = Open();
    EXPECT_EQ(screen.State(), RaidState::CanClick);
    EXPECT_EQ(Counter(Varko::Core::CounterID::NumActiveMinigames), 1);
    EXPECT_EQ(screen.SafeOrNull(0), nullptr) << "the first safe comes after 0.5 s";
    // Six frames of 0.1 s make 0.6 s, just past the delay of the first safe and too early for the
    // last.
    Frame(0.1, 6);
    EXPECT_NE(screen.SafeOrNull(0), nullptr);
    EXPECT_EQ(screen.SafeOrNull(3), nullptr);
    // 1.1 s after opening, the last safe, index 3, must be there.
    Frame(0.1, 5);
    ASSERT_NE(screen.SafeOrNull(3), nullptr);
    EXPECT_EQ(ActiveKeys(screen), 3) << "the keys come one after the other";

    screen.OnSafeClick(2);
    // This tap comes before the answer to the first one, so it must neither send nor spend a key.
    screen.OnSafeClick(1);
    EXPECT_EQ(SafeChoices(), (std::vector<std::int32_t>{2})) << "a second tap while waiting is ignored";
    EXPECT_EQ(screen.State(), RaidState::WaitAnswer);
    // The key is spent with the tap, before the server has answered.
    EXPECT_EQ(ActiveKeys(screen), 2);

    Answer(120);
    EXPECT_EQ(screen.State(), RaidState::CanClick);
    // The bools are set as soon as the answer is handled. The animator changes state in the next
    // frame, which is why the state is checked after Frame().
    EXPECT_TRUE(Bool(screen.SafeOrNull(2), "Opened"));
    EXPECT_FALSE(Bool(screen.SafeOrNull(2), "Forced"));
    Frame();
    EXPECT_EQ(SafeState(screen.SafeOrNull(2)), "Opening");
    EXPECT_EQ(SafeState(screen.SafeOrNull(1)), "Closed");
    // Four seconds leave time for the opening, the splash and the counter.
    Frame(0.1, 40);
    EXPECT_EQ(SafeState(screen.SafeOrNull(2)), "Open");
    // The expected number goes through the same conversion from a packed type, so the test doesn't
    // rely on how an amount of 120 is encoded.
    EXPECT_EQ(screen.raidHud->stoleCounter->NewCount(), BrisenKovald::Server::ItemUnit::FromPackedType(kCoins, 120).Num())
        << "the loot counts on after the splash";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "RaidRewardCoins"), 1);
    // The one safe opened so far held coins. An empty safe would end the perfect raid.
    EXPECT_TRUE(screen.PerfectRaid());
}

TEST_F(RaidScreenTest, EachOutcomeSplashShowsThePictureOfItsOpening) {
    Raid({.active = true});
    LocationRaid& screen = Open();
    // 1.1 s, by which time the safes have appeared and can be tapped.
    Frame(0.1, 11);
    for (const std::int32_t safe : {0, 1}) {
        screen.OnSafeClick(safe);
        // Safe 0 holds coins and safe 1 is empty, so a splash of each kind is shown.
        Answer(safe == 0 ? 120 : 0);
        // Two seconds between the safes keep the second splash apart from the first.
        Frame(0.1, 20);
    }
    const auto splashes = screen.raidHud->GetGameObject().GetComponentsInChildren<Varko::Locations::RaidInfoSplash>();
    ASSERT_EQ(splashes.size(), 2U);
    for (std::size_t opening = 0; opening < splashes.size(); ++opening) {
        for (int look = 0; look < Varko::Locations::RaidTemplates::SPLASH_LOOKS; ++look) {
            Engine::GameObject* picture = splashes[opening]->GetGameObject().Find("Look" + std::to_string(look));
            // Exactly one look is visible per splash, and its number is that of the opening: Look0
            // in the first splash, Look1 in the second.
            EXPECT_EQ(GroupShown(picture), static_cast<int>(opening) == look) << "opening " << opening << ", look " << look;
        }
    }
}

// A safe of the screen's template brings its skeleton up to date at once when it opens, and its
// glow, in the location's colour, follows the skeleton's "glow" slot once the colour is set.
TEST_F(RaidScreenTest, ASafeUpdatesItsSkeletonWhenItOpensAndItsGlowFollowsItsSlot) {
    Raid({.active = true});
    LocationRaid& screen = Open();
    Frame(0.1, 6);
    // The safe is created only after its delay, so it is checked before a component is taken from
    // it.
    ASSERT_NE(screen.SafeOrNull(0), nullptr);
    auto* safe = screen.SafeOrNull(0)->GetComponent<Varko::Locations::SafeView>();
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(safe->skeleton.Get(), nullptr);
    ASSERT_NE(safe->glowSlotFollower.Get(), nullptr);
    // A small skeleton stands in for the real one, with just what the safe needs: a "glow" slot
    // and an "open" animation.
    auto data = Engine::SkeletonData::Create("safe");
    data->bones.push_back({"root", -1, 0, 0, 0, 1, 1});
    // The parent is given by index, 0 for the root above, so the order of these entries matters.
    // The slot below refers to this bone as index 1.
    data->bones.push_back({"glow", 0, 12, 34, 0, 1, 1});
    data->slots.push_back({"glow", 1, "", {1, 1, 1, 1}});
    data->AddAnimation("open", 1.0F);
    safe->skeleton->SetSkeletonDataAsset(data);
    int updates = 0;
    // Subscribed after the data is set, so updates caused by the swap itself are not counted.
    safe->skeleton->UpdateComplete().AddListener([&](Engine::SkeletonRenderer&) { ++updates; });
    ASSERT_TRUE(safe->Open(false));
    // No frame has run since Open, so the one update must come from Open itself.
    EXPECT_EQ(updates, 1) << "the open pose in this frame";
    // Opening alone doesn't bind the glow to its slot; that happens when the colour is set.
    EXPECT_FALSE(safe->glowSlotFollower->Valid());
    const Engine::Color green{0, 1, 0, 1};
    safe->SetGlowColor(green);
    EXPECT_TRUE(safe->glowSlotFollower->Valid());
    EXPECT_EQ(safe->glowSpriteRenderer->GetColor(), green);
}

TEST_F(RaidScreenTest, TheSafesSoundsAreStoredSoundEvents) {
    Raid({.active = true});
    LocationRaid& screen = Open();
    Frame(0.1, 6);
    Engine::GameObject* object = screen.SafeOrNull(0);
    // The null check lets the assertion below report a missing safe instead of the test crashing
    // here.
    const auto* safe = object != nullptr ? object->GetComponent<Varko::Locations::SafeView>() : nullptr;
    ASSERT_NE(safe, nullptr);
    std::vector<std::string> stored;
    for (const auto& entry : SoundAssets::Entries()) stored.push_back(entry.path);
    // Each event a safe names has to be among the stored sound paths. On a failure the event
    // itself is printed.
    for (const std::string& event : {safe->appearAudioEvent, safe->openAudioEvent}) {
        EXPECT_NE(std::find(stored.begin(), stored.end(), event), stored.end()) << event;
    }
}

TEST_F(RaidScreenTest, ReEnteringWithOneKeyUsedShowsTheOpenSafeSilentlyAndRefusesIt) {
    // One key is spent and bit 1 is set, so safe 1 is the open one on entry.
    Raid({.active = true}, 1, 1 << 1);
    LocationRaid& screen = Open();
    ASSERT_NE(screen.SafeOrNull(3), nullptr) << "all safes at once";
    // Three keys less the one already used.
    EXPECT_EQ(ActiveKeys(screen), 2) << "the keys left, without animation";
    EXPECT_TRUE(Bool(screen.SafeOrNull(1), "Opened"));
    // "Forced" goes with "Opened" on re-entry and sends the animator straight to "Open". After a
    // fresh answer it stays false, and the "Opening" state is played.
    EXPECT_TRUE(Bool(screen.SafeOrNull(1), "Forced"));
    Frame();
    EXPECT_EQ(SafeState(screen.SafeOrNull(1)), "Open") << "open at once, without the opening";
    EXPECT_EQ(LitKeys(screen), 2);
    // The opening was seen on an earlier visit, so its sound must not be heard again.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "event:" + SoundAssets::EventPath("RaidSafeOpen")), 0);
    screen.OnSafeClick(1);
    // A tap on an open safe sends nothing, and the screen stays ready for another choice.
    EXPECT_TRUE(SafeChoices().empty());
    EXPECT_EQ(screen.State(), RaidState::CanClick);
}

TEST_F(RaidScreenTest, TheLastAnswerAndTheFinishInOneBatchOpenTheResultTwoSecondsAfterThatSafe) {
    // Two keys are already spent on safes 0 and 1, so the next tap uses the last one.
    Raid({.active = true}, 2, 0b011);
    LocationRaid& screen = Open();
    screen.OnSafeClick(3);
    Answer(0, 400);  // an empty safe, and the finish with the loot
    EXPECT_TRUE(screen.Finished());
    // The last safe was empty, which ends the perfect raid even though the finish brings loot.
    EXPECT_FALSE(screen.PerfectRaid());
    // 30 frames make 3.0 s, short of 1.2 + 2 = 3.2 s. The four frames further down bring it to 3.4
    // s, so the window has to open in between.
    Frame(0.1, 30);  // the opening and its effect: 1.2 s, then 2 s more
    EXPECT_TRUE(results.raidResults.empty());
    Frame(0.1, 4);
    EXPECT_EQ(results.raidResults, (std::vector<bool>{false})) << "the normal title";
    EXPECT_EQ(screen.State(), RaidState::Done);
}

TEST_F(RaidScreenTest, AFinishWithoutLootCollectsAtOnceAndTheFinalButtonGoesBack) {
    Raid({.active = true}, 2, 0b011);
    LocationRaid& screen = Open();
    screen.OnSafeClick(2);
    // The second argument is 0 and not left out: the finish is sent, but without loot.
    Answer(0, 0);
    // Four seconds are more than the 3.2 s that a raid with loot waits for its result window, so a
    // window that merely came late would be caught.
    Frame(0.1, 40);
    EXPECT_EQ(screen.State(), RaidState::Done);
    EXPECT_TRUE(results.raidResults.empty()) << "no result window";
    const auto sent = SentOn(kRaidItem);
    ASSERT_FALSE(sent.empty());
    // The collect follows the safe's choice, so it is the last action on the item.
    EXPECT_EQ(sent.back().choice, kActivate);
    screen.raidHud->OnFinButtonClick();
    // With no result window to close, the HUD's final button is the way out.
    EXPECT_EQ(results.backs, 1);
}

TEST_F(RaidScreenTest, TheTakenOverWinEffectPlaysOnAndFliesToTheKeysWhichShowAfterIt) {
    Raid({.active = true});
    Engine::GameObject* effect = Engine::GameObject::Create("RaidWin");
    // The screen looks for the effect by this tag, so it has to be set before Open().
    effect->SetTag(LocationRaid::RAID_EFFECT_TAG);
    auto* win = effect->AddComponent<WinEffect>();
    LocationRaid& screen = Open();
    // The effect becomes a child of the screen and lives on with it.
    EXPECT_EQ(effect->Parent(), &screen.GetGameObject());
    EXPECT_EQ(win->played, 1);
    EXPECT_EQ(ActiveKeys(screen), 0) << "the keys wait for the flight";
    Frame();
    // Checked again after a frame, since the drawn state follows the bools with a delay.
    EXPECT_EQ(LitKeys(screen), 0);
    // 1.5 s cover the flight and three keys: 0.8 + 3 × 0.2 = 1.4 s.
    Frame(0.1, 15);  // 0.8 s of flight, then a key each 0.2 s
    EXPECT_EQ(ActiveKeys(screen), 3);
    EXPECT_EQ(LitKeys(screen), 3);
    const auto& format = screen.raidHud->userWidget->Format();
    ASSERT_TRUE(format.has_value());
    // 5 is the target that Raid() writes into num3.
    EXPECT_EQ(format->UserId, 5) << "the HUD shows the target";
}

TEST_F(RaidScreenTest, TheRaidUserWidgetFollowsTheTargetAndItsBank) {
    Engine::GameObject* root = Engine::GameObject::Create("RaidUser");
    Engine::GameObject* shown = Engine::GameObject::Create("User", root);
    auto* user = shown->AddComponent<Varko::Framework::Users::UserWidget>();
    auto* bank = root->AddComponent<Varko::Framework::TextFormatEntity>();
    // The widget sits on the root, not on the user object it hides. The root stays active and can
    // show the user again later.
    auto* widget = root->AddComponent<Varko::Locations::RaidUserWidget>();
    widget->userWidget = user;
    widget->labelBank = bank;
    // Painted by hand this once, as no raid item has arrived to trigger it.
    widget->Paint();
    EXPECT_FALSE(shown->ActiveSelf()) << "no raid, no target";
    auto list = List();
    LocItems::Item& item = Add(*list, kRaidItem, kRaidType, {.active = true});
    item.set_num1(650);
    item.set_num3(8);
    Named(item, "baseRewardType", kCoins);
    Send(list);
    // No Paint() call here: the arriving item alone has to update the widget.
    EXPECT_TRUE(shown->ActiveSelf());
    ASSERT_TRUE(user->Format().has_value());
    EXPECT_EQ(user->Format()->UserId, 8);
    // The expected text is taken from the raid itself, so the label must agree with the raid's
    // bank whatever rule derives it.
    EXPECT_EQ(bank->GetFormatItems().Get(0).ToString(), std::to_string(raid.Bank()));
    Engine::Object::Destroy(root);
    // The frame lets the requested destruction take place. Sending the list again then shows that
    // the widget has given up its subscription.
    Frame();
    Send(list);  // no widget left to paint
}

/// A raided player as the friends list knows one.
class Raided final : public Varko::Services::IUserInfo {
public:
    // Inside the parentheses `shown` is the parameter, outside them the member, so the text is
    // moved from one into the other.
    explicit Raided(std::string shown) : shown(std::move(shown)) {}
    [[nodiscard]] std::int64_t Id() const override { return 8; }
    [[nodiscard]] std::string Name() const override { return shown; }

private:
    std::string shown;
};

/// The placeholder's text in a composed text; "none" when it has no such item.
std::string Placeholder(const Varko::Framework::TextFormatEntity& text, const char* id) {
    for (const auto& item : text.GetFormatItems()) {
        // ToString gives the item's finished text, so numbers and names can be compared in the
        // same way.
        if (item.id == id) return item.ToString();
    }
    return "none";
}

// The HUD's bottom panel and congratulation, which the screen does not show itself, on the
// screen's own HUD: the win or nothing text, the full name, the coins; hiding; the header's "Show".
TEST_F(RaidScreenTest, TheHudsBottomPanelNamesTheRaidedPlayerAndItsCongratulationPlaysTheHeader) {
    Raid({.active = true});
    LocationRaid& screen = Open();
    // The HUD is driven directly, because the raid screen doesn't call these parts on its own.
    Varko::Locations::RaidHud& hud = *screen.raidHud;
    ASSERT_NE(hud.bottomPanelTextInfo.Get(), nullptr);
    ASSERT_NE(hud.header.Get(), nullptr);
    const Raided raided("Jane Smith");
    struct Case {
        const Varko::Services::IUserInfo* user;
        std::int64_t coins;
        const char* text;
        const char* name;  // null: no user
    };
    // With a user, the number of coins picks the text: 300 gives the win text and 0 the nothing
    // text. The last row leaves out the user but has coins, so it must show the win text with a
    // substitute name.
    for (const Case& shown : {Case{&raided, 300, "ui.raid.bottom_info_win", "Jane Smith"},
                              Case{&raided, 0, "ui.raid.bottom_info_win_nothing", "Jane Smith"},
                              Case{nullptr, 5, "ui.raid.bottom_info_win", nullptr}}) {
        // Hidden at the start of each round, so the panel seen afterwards is the work of this
        // round's ShowBottomInfo.
        hud.HideBottomInfo();
        // Visibility is read from what is drawn, so a frame has to pass between a call and its
        // check.
        Frame();
        EXPECT_TRUE(GroupHidden(hud.GetGameObject().Find("BottomPanel")));
        hud.ShowBottomInfo(shown.user, shown.coins);
        Frame();
        EXPECT_TRUE(GroupShown(hud.GetGameObject().Find("BottomPanel")));
        const auto& text = *hud.bottomPanelTextInfo.Get();
        EXPECT_EQ(Placeholder(text, "text"), shown.text) << shown.coins;
        if (shown.name != nullptr) {
            EXPECT_EQ(Placeholder(text, "name"), shown.name) << "the long form of the name";
        } else {
            // The wording of the substitute name is left open; the test asks only that the name
            // placeholder is filled in.
            EXPECT_NE(Placeholder(text, "name"), "none") << "no user: the anonymous name";
        }
        EXPECT_EQ(Placeholder(text, "coins"), std::to_string(shown.coins));
    }
    // Checked before the call, so the header seen afterwards must come from ShowCongrads.
    EXPECT_TRUE(GroupHidden(&hud.header->GetGameObject())) << "the screen plays no congratulation";
    hud.ShowCongrads();
    Frame();
    EXPECT_TRUE(GroupShown(&hud.header->GetGameObject()));
    EXPECT_TRUE(GroupShown(hud.GetGameObject().Find("TopPanel"))) << "the target shows from the start";
    // Hiding the target and showing the score are two separate calls, and one frame is enough for
    // both to take effect.
    hud.HideTopPanel();
    hud.ShowScoreInfo();
    Frame();
    EXPECT_TRUE(GroupHidden(hud.GetGameObject().Find("TopPanel")));
    EXPECT_TRUE(GroupShown(hud.GetGameObject().Find("ScoreInfo")));
}

TEST_F(RaidScreenTest, ReEnteringAClaimableRaidGoesStraightToTheResult) {
    // Three keys are spent on safes 0, 1 and 2 and the item is claimable, so there is nothing left
    // to tap.
    Raid({.claim = true}, 3, 0b111);
    LocationRaid& screen = Open();
    EXPECT_EQ(screen.State(), RaidState::Done);
    // The window opens without the usual wait, as no safe is being opened. The value is true here,
    // unlike after an empty safe, where the normal title was expected.
    EXPECT_EQ(results.raidResults, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace VarkoTest
