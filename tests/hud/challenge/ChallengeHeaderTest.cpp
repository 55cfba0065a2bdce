/*
 * Tests the challenge header: its token counter, its reward bar, the background that marks a
 * waiting reward and the checkpoint announcement. FakeChallenges holds the records and passes
 * changes to the observers in the ActorRegister, where an enabled header listens. Announcements
 * and the reward window go through the pop-up queue, which waits while a pop-up is counted as
 * open, so these tests must bump the queue as well as step time. Records set before the header is
 * enabled are painted at once; later changes are counted up over time.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/features/NoChallenges.h"
#include "core/modules/ActorRegister.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudAnimators.h"
#include "hud/HudTemplates.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/challenge/ChallengeHeader.h"
#include "hud/challenge/RewardsChallengeBar.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/hud/HudTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Features::ChallengeId;
using Varko::Features::ChallengeInfo;
using Varko::Features::ChallengeLocationInfo;
using Varko::Features::ChallengeLocationRecord;
using Varko::Features::ChallengeRewardInfo;
using Varko::Features::ChallengeRewardRecord;
using Varko::Hud::ChallengeHeader;
using Varko::Hud::RewardsChallengeBar;
using LocationObserver = Varko::Framework::IDataObserver<ChallengeId, ChallengeLocationRecord>;
using RewardObserver = Varko::Framework::IDataObserver<ChallengeId, ChallengeRewardRecord>;

// The one challenge the fake has data for. LastNavigatedTo returns it, and so the header shows it.
constexpr ChallengeId kShown{7};

/// The challenge module's records of one challenge; changes reach the observers as the module's
/// data modules send them.
class FakeChallenges final : public Varko::Features::NoChallenges {
public:
    explicit FakeChallenges(Varko::Framework::IActors& actors) : actors(actors) {}

    std::vector<Varko::Framework::ModuleDeclaration> ModuleDecl() override { return {}; }
    void ModuleInit(Varko::Framework::IRequire&) override {}
    void ModuleExit() override {}
    ChallengeId LastNavigatedTo() override { return kShown; }
    Engine::RoutineHandle NavigateToLocation(ChallengeId) override { return {}; }
    std::vector<std::pair<ChallengeId, Varko::Features::ChallengeInfo>> ActiveChallenges() override { return {}; }
    bool ChallengeInfo(ChallengeId id, Varko::Features::ChallengeInfo& out) override {
        out = id == kShown ? info : Varko::Features::ChallengeInfo{};
        return id == kShown;
    }
    // Answers false until SetTokens has stored a record, and resets `out` to defaults in that
    // case, so no old value is left in it.
    bool LocationInfo(ChallengeId id, ChallengeLocationInfo& out) override {
        out = id == kShown && location ? *location : ChallengeLocationInfo{};
        return id == kShown && location != nullptr;
    }
    bool RewardInfo(ChallengeId id, ChallengeRewardInfo& out) override {
        out = id == kShown && reward ? *reward : ChallengeRewardInfo{};
        return id == kShown && reward != nullptr;
    }
    bool RewardsAvailableToClaim(ChallengeId id) override { return id == kShown && claimable; }

    void SetTokens(std::int32_t tokens, ChallengeId id = kShown) {
        const ChallengeLocationRecord prev = location;
        auto next = std::make_shared<const ChallengeLocationInfo>(ChallengeLocationInfo{tokens});
        // Stored before the observers are called, so one that asks LocationInfo during the call
        // already gets the new count. A record for another id is sent but not stored.
        if (id == kShown) location = next;
        actors.ForEach<LocationObserver>([&](LocationObserver& o) { o.OnDataChanged(id, next, prev); });
    }
    void SetReward(std::int32_t score, std::int32_t start, std::int32_t next, bool canClaim, bool battlePass = false) {
        const ChallengeRewardRecord prev = reward;
        reward = std::make_shared<const ChallengeRewardInfo>(ChallengeRewardInfo{0, score, start, next, battlePass, 0});
        // Set together with the record and before the observers run; otherwise a header reacting
        // to the new score would still read the old claim state.
        claimable = canClaim;
        actors.ForEach<RewardObserver>([&](RewardObserver& o) { o.OnDataChanged(kShown, reward, prev); });
    }

    Varko::Features::ChallengeInfo info{true, false, false, "pirates"};
    ChallengeLocationRecord location;
    ChallengeRewardRecord reward;
    bool claimable = false;

private:
    // A reference, so the register has to be constructed before this object and outlive it.
    Varko::Framework::IActors& actors;
};

// Puts the fakes in place of the real modules and builds a header from bare parts. Leaving `root`
// set matters: the destructor disables that header while the register still exists.
class ChallengeHeaderTest : public HudTest {
protected:
    static constexpr const char* kCheckpoint = "Assets/Varko/Test/Checkpoint";

    ChallengeHeaderTest() {
        // Modules are looked up by interface type, so the keys are the interfaces and not the
        // fake's own class. Both must be in place before a header wakes.
        hud.modules[std::type_index(typeid(Varko::Framework::IActors))] = &actors;
        hud.modules[std::type_index(typeid(Varko::Features::IChallenges))] = &challenges;
        // An empty builder is enough: tests look at the number of checkpoint objects, not at their
        // content.
        Engine::Templates::Register(kCheckpoint, [](Engine::GameObject&) {});
    }
    // The header lets go of the register before the register goes.
    ~ChallengeHeaderTest() override {
        if (root != nullptr) root->SetActive(false);
    }

    ChallengeHeader& MakeHeader() {
        root = Engine::GameObject::Create("ChallengeHeader");
        root->SetActive(false);
        header = root->AddComponent<ChallengeHeader>();
        Engine::GameObject* tokensObject = Engine::GameObject::Create("Tokens", root);
        tokens = tokensObject->AddComponent<Varko::Hud::CoinsCounter>();
        tokens->text = tokensObject->AddComponent<Engine::RichTextLabel>();
        Engine::GameObject* barObject = Engine::GameObject::Create("Bar", root);
        bar = barObject->AddComponent<RewardsChallengeBar>();
        fill = Engine::GameObject::Create("Fill", barObject)->AddComponent<Engine::RectTransform>();
        fill->SetSizeDelta({0, 12});
        bar->barRectTransform = fill;
        // The width of a full bar, so a fill of 100 means half. The height of 12 set above must
        // survive repaints.
        bar->baseWidth = 200;
        back = root->AddComponent<Engine::Animator>();
        back->SetRuntimeAnimatorController(Varko::Hud::HudAnimators::Parameters("Back", {"Checkpoint"}, {"Active"}));
        header->backAnim = back;
        header->tokensCounter = tokens;
        header->rewardsBar = bar;
        header->newCheckpointTemplate = kCheckpoint;
        // Enabling registers the header as an observer and paints the current records, so tests
        // can read the counters without a step in between.
        root->SetActive(true);
        return *header;
    }
    // Counts announcements by name among the root's direct children, so no part wired by
    // MakeHeader may have "Checkpoint" in its name.
    [[nodiscard]] int Checkpoints() const {
        int n = 0;
        for (Engine::GameObject* child : root->Children()) n += child->Name().find("Checkpoint") != std::string::npos ? 1 : 0;
        return n;
    }
    /// Frames with the queue's bump, as the gameplay loop runs it.
    void Frames(double seconds) {
        // Adding 0.1 ten times gives slightly less than 1, so without the 1e-9 a call for one
        // second would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            Step(0.1);
            popUpQueue.Bump();
        }
    }

    Varko::Framework::ActorRegister actors;
    // Takes a reference to `actors`, so it has to stay declared after it.
    FakeChallenges challenges{actors};
    Engine::GameObject* root = nullptr;
    ChallengeHeader* header = nullptr;
    Varko::Hud::CoinsCounter* tokens = nullptr;
    RewardsChallengeBar* bar = nullptr;
    Engine::RectTransform* fill = nullptr;
    Engine::Animator* back = nullptr;
};

TEST_F(ChallengeHeaderTest, TokensCountWithTheDefaultTimeAndAnUnchangedCountDoesNothing) {
    challenges.SetTokens(10);
    challenges.SetReward(50, 0, 100, false);
    MakeHeader();
    EXPECT_EQ(header->ShownChallenge(), kShown);
    EXPECT_EQ(tokens->CurrentCount(), 10.0);
    EXPECT_EQ(bar->CurrentCount(), 50.0);
    // 50 of [0, 100] is half of the base width: 0.5 × 200 = 100.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 100.0F);
    EXPECT_FLOAT_EQ(fill->SizeDelta().y, 12.0F);

    challenges.SetTokens(25);
    EXPECT_TRUE(tokens->IsAnimating());
    Step(0.5);
    // Halfway from 10 to 25 is 17.5; the tolerance of 0.6 also accepts a count rounded to 17 or
    // 18.
    EXPECT_NEAR(tokens->CurrentCount(), 17.5, 0.6);
    Step(0.5);
    EXPECT_EQ(tokens->CurrentCount(), 25.0);
    EXPECT_FALSE(tokens->IsAnimating());

    challenges.SetTokens(25);
    EXPECT_FALSE(tokens->IsAnimating());
    // Another challenge's record is not the header's.
    challenges.SetTokens(40, ChallengeId(8));
    EXPECT_FALSE(tokens->IsAnimating());
    // The target is still 25, so the 40 of challenge 8 was ignored and not merely delayed.
    EXPECT_EQ(tokens->NewCount(), 25);
}

TEST_F(ChallengeHeaderTest, AReachedRewardResetsTheRangeAndIsAnnouncedOnceWhenTheQueueAllows) {
    challenges.SetTokens(3);
    challenges.SetReward(80, 0, 100, false);
    MakeHeader();
    EXPECT_FALSE(back->GetBool("Active"));

    // Counted as open before the reward is reached, so the announcement has to wait in the queue
    // while the bar and background go on.
    counters.Increment(Varko::Core::CounterID::NumActivePopUps, 1);
    challenges.SetReward(120, 100, 250, true);
    // The record already holds the next range, 100 to 250, but a claimable reward keeps the bar on
    // the range just completed. It can then fill up to 100 before the range moves on.
    EXPECT_EQ(bar->CountFrom(), 0);
    EXPECT_EQ(bar->CountTo(), 100);
    EXPECT_TRUE(bar->IsAnimating());
    Frames(1.2);
    EXPECT_TRUE(back->GetBool("Active"));
    EXPECT_TRUE(header->HasRewardsToClaimPrev());
    EXPECT_EQ(Checkpoints(), 0) << "a pop-up is open";
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 200.0F) << "120 of [0, 100] is a full bar";

    counters.Decrement(Varko::Core::CounterID::NumActivePopUps, 1);
    // With the pop-up closed, the next bumps let the waiting announcement through.
    Frames(0.2);
    EXPECT_EQ(Checkpoints(), 1);
    EXPECT_TRUE(back->IsTriggerSet("Checkpoint"));

    // Further counts while the reward stays claimable announce nothing more.
    challenges.SetReward(130, 100, 250, true);
    Frames(1.2);
    EXPECT_EQ(Checkpoints(), 1);
    // Claimed: the next claimable reward is announced again.
    challenges.SetReward(130, 100, 250, false);
    EXPECT_FALSE(header->HasRewardsToClaimPrev());
    // Once claimed, the bar takes the record's own range, 100 to 250.
    EXPECT_EQ(bar->CountFrom(), 100);
    EXPECT_EQ(bar->CountTo(), 250);
}

TEST_F(ChallengeHeaderTest, AClaimableRewardAtEnableAndAnEndedChallengeWithoutPass) {
    challenges.SetTokens(3);
    challenges.SetReward(120, 100, 250, true);
    MakeHeader();
    EXPECT_TRUE(back->GetBool("Active"));
    EXPECT_EQ(bar->CountTo(), 100);
    // The score rises while the reward was claimable from the start. An announcement needs the
    // change from not claimable to claimable, which never happens here.
    challenges.SetReward(140, 100, 250, true);
    Frames(1.5);
    EXPECT_EQ(Checkpoints(), 0) << "claimable when the header appeared: no announcement";

    // Changing the info notifies nobody; the header sees the ended challenge when the SetReward
    // below reaches it.
    challenges.info = ChallengeInfo{false, true, false, "pirates"};
    challenges.SetReward(140, 100, 250, false, /*battlePass=*/true);
    Frames(1.2);
    EXPECT_FALSE(back->GetBool("Active")) << "ended with the pass bought";
    // Nothing is claimable now either, yet the background comes on: after the end, a missing pass
    // is a reason of its own to show it.
    challenges.SetReward(140, 100, 250, false, /*battlePass=*/false);
    EXPECT_TRUE(back->GetBool("Active")) << "ended without the pass";
}

// The header as the client builds it: its animated background is seen only while a reward waits,
// and a reached checkpoint flashes over it for a moment.
TEST_F(ChallengeHeaderTest, TheBuiltHeadersBackgroundShowsWhileARewardWaitsAndACheckpointFlashes) {
    Engine::Templates::Register(Varko::Hud::HudTemplates::CHALLENGE_CHECKPOINT, [](Engine::GameObject&) {});
    // Uses the client's own builder instead of MakeHeader, so the fixture's part pointers stay
    // null and the test finds the objects by name.
    Engine::Templates::Register("Test/ChallengeHeader", &Varko::Hud::HudTemplates::BuildChallengeHeader);
    challenges.SetTokens(3);
    challenges.SetReward(80, 0, 100, false);
    root = Engine::Templates::Instantiate("Test/ChallengeHeader");
    Frames(0.2);
    const Engine::GameObject* background = root->Find("Back");
    const Engine::GameObject* flash = root->Find("Flash");
    EXPECT_TRUE(GroupHidden(background)) << "nothing to claim";
    EXPECT_TRUE(GroupHidden(flash));

    challenges.SetReward(120, 100, 250, true);
    bool flashed = false;
    // Looks after each tenth of a second for 1.5 s, because the flash is brief and a single look
    // at the end could miss it.
    for (int i = 0; i < 15; ++i) {
        Frames(0.1);
        flashed = flashed || GroupShown(flash);
    }
    EXPECT_TRUE(flashed) << "the checkpoint's flash";
    EXPECT_TRUE(GroupShown(background)) << "a reward waits";
    Frames(1.2);
    EXPECT_TRUE(GroupHidden(flash)) << "for a moment";
    EXPECT_TRUE(GroupShown(background));

    challenges.SetReward(130, 100, 250, false);
    Frames(1.2);
    EXPECT_TRUE(GroupHidden(background)) << "claimed";
}

TEST_F(ChallengeHeaderTest, BlockedBarsHoldChangesUntilUnblockAndTokenEffectsCount) {
    challenges.SetTokens(10);
    challenges.SetReward(50, 0, 100, false);
    MakeHeader();
    effects.BlockBars();
    challenges.SetTokens(30);
    challenges.SetReward(70, 0, 100, false);
    Step(1.0);
    // A full second passes and the targets do not move, so the changes are held back and not just
    // counted slowly.
    EXPECT_EQ(tokens->NewCount(), 10);
    EXPECT_EQ(bar->NewCount(), 50);
    effects.UnblockBars();
    // The unblock hands over the latest records as new targets; the step after it lets both counts
    // finish.
    EXPECT_EQ(tokens->NewCount(), 30);
    EXPECT_EQ(bar->NewCount(), 70);
    Step(1.0);

    header->AddCountAnimated(5, 0.8F);
    // The 70 is the reward bar's score, not the 30 tokens, while the tokens themselves go to 30 +
    // 5 = 35.
    EXPECT_TRUE(Logged("[ChallengeHeader][AddCountAnimated] total 70 + 5"));
    EXPECT_EQ(tokens->NewCount(), 35);
    Step(0.4);
    EXPECT_TRUE(tokens->IsAnimating());
    Step(0.4);
    EXPECT_EQ(tokens->CurrentCount(), 35.0);
}

TEST_F(ChallengeHeaderTest, AClickQueuesTheRewardWindowAndADisabledHeaderStopsObserving) {
    challenges.SetTokens(10);
    challenges.SetReward(50, 0, 100, false);
    MakeHeader();
    counters.Increment(Varko::Core::CounterID::NumActivePopUps, 1);
    header->OnClick();
    // The click has only queued the window; with a pop-up open this bump must leave it waiting.
    popUpQueue.Bump();
    EXPECT_TRUE(hud.rewardPopups.empty());
    counters.Decrement(Varko::Core::CounterID::NumActivePopUps, 1);
    popUpQueue.Bump();
    EXPECT_EQ(hud.rewardPopups, std::vector<std::int32_t>{7});

    root->SetActive(false);
    EXPECT_TRUE(actors.Actors<LocationObserver>().empty());
    // No observer is registered now, so the change is only stored. Enabling reads it back and
    // paints 99 without counting up from 10.
    challenges.SetTokens(99);
    root->SetActive(true);
    EXPECT_EQ(tokens->CurrentCount(), 99.0) << "painted at once on enable";
}

TEST_F(ChallengeHeaderTest, TheBarWidthFollowsTheCurveAndEqualEndsDrawItFull) {
    // No records have been set, so the header must also wake without data. The bar is then driven
    // directly.
    MakeHeader();
    bar->animationCurve = Engine::AnimationCurve::Linear({{0.0F, 0.0F}, {0.5F, 0.8F}, {1.0F, 1.0F}});
    bar->SetTotalCount(100, 200);
    bar->SetCount(150);
    // 150 lies halfway in [100, 200]; the curve maps 0.5 to 0.8, and 0.8 × 200 = 160.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 160.0F);
    bar->SetCount(90);
    // 90 lies below the range and is held at its start, so the width does not turn negative.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 0.0F);
    bar->SetTotalCount(100, 100);
    // A range of length zero has no fraction to compute. The bar is drawn full, although the count
    // is still 90.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 200.0F);
    EXPECT_FLOAT_EQ(fill->SizeDelta().y, 12.0F);
}

}  // namespace
}  // namespace VarkoTest
