/*
 * Puts skeleton components through a small hand-built skeleton and checks what their animation
 * state reports: event order, track times, mixes, queueing, skins, lookups and copies. The fixture
 * builds the data for each test, and MakeSkeleton attaches it to a new component and subscribes
 * listeners that all append to one log. A test then sets or queues entries, advances time with
 * Step, and compares the log or the entry's getters. Subscribing comes before the first
 * SetAnimation, so the log holds an entry's life from its start.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::SkeletonAnimation;
using Engine::TrackEntry;

class SkeletonAnimationTest : public VarkoTest::EngineTest {
protected:
    SkeletonAnimationTest() {
        // Filled through the non-const pointer first, then kept as pointer to const, so tests
        // share it read-only. The slot refers to its bone by position: index 1 is "head".
        auto built = Engine::SkeletonData::Create("parrot");
        built->bones = {{"root", -1, 0, 0}, {"head", 0, 10, 20}};
        built->slots = {{"glow", 1, "glow", {1, 1, 1, 1}}};
        built->skins = {"gold"};
        built->AddAnimation("appear", 1.0F, {{"sound", 0.5F, 3, 0, "chirp"}});
        built->AddAnimation("idle", 0.5F, {{"blink", 0.25F}});
        built->AddAnimation("win", 2.0F);
        data = built;
    }

    // The data is assigned before the state is fetched and subscribed to. The tests use the
    // returned pointer without ever deleting it.
    SkeletonAnimation* MakeSkeleton() {
        auto* object = GameObject::Create("Parrot");
        auto* skeleton = object->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(data);
        skeleton->GetAnimationState()->Complete.Subscribe(
            [this](TrackEntry& entry) { log_.push_back("complete " + entry.Animation().name); });
        skeleton->GetAnimationState()->EventRaised.Subscribe([this](TrackEntry&, const Engine::SkeletonEvent& event) {
            log_.push_back("event " + event.name);
        });
        skeleton->GetAnimationState()->Start.Subscribe(
            [this](TrackEntry& entry) { log_.push_back("start " + entry.Animation().name); });
        skeleton->GetAnimationState()->End.Subscribe(
            [this](TrackEntry& entry) { log_.push_back("end " + entry.Animation().name); });
        return skeleton;
    }

    std::shared_ptr<const Engine::SkeletonData> data;
    // Lines in the order the callbacks fired, so a comparison checks sequence as well as content.
    std::vector<std::string> log_;
};

TEST_F(SkeletonAnimationTest, SetAnimationRaisesEventsAndCompletesOnceWithoutLoop) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto* state = skeleton->GetAnimationState();
    auto entry = state->SetAnimation(0, "appear", false);
    std::string payload;
    // Subscribed on the entry, not the state: both levels hear the same event, so the log and the
    // payload are both filled.
    entry->EventRaised.Subscribe([&](TrackEntry&, const Engine::SkeletonEvent& e) { payload = e.stringValue; });
    // 0.4 is short of the event at 0.5; the next steps reach 0.8, past the event, and 1.2, past
    // the end at 1.0.
    Step(0.4);
    EXPECT_EQ(log_, (std::vector<std::string>{"start appear"}));
    Step(0.4);
    Step(0.4);
    EXPECT_EQ(log_, (std::vector<std::string>{"start appear", "event sound", "complete appear"}));
    EXPECT_EQ(payload, "chirp");
    Step(2.0);
    EXPECT_EQ(log_.size(), 3U);  // held at its end, not completed again
    EXPECT_TRUE(entry->IsComplete());
    // 3.2 seconds have been stepped, but the animation time stays at the duration, and the
    // finished entry remains current until something replaces or clears it.
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0F);
    EXPECT_EQ(state->GetCurrent(0), entry);
}

TEST_F(SkeletonAnimationTest, LoopingEntryCompletesEveryLoopAndQueuedOneStartsAfterIt) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto* state = skeleton->GetAnimationState();
    state->SetAnimation(0, "idle", true);
    Step(0.3);
    auto win = state->AddAnimation(0, "win", false, 0);
    EXPECT_FLOAT_EQ(win->Delay(), 0.5F);  // the end of the current loop
    Step(0.3);  // idle passes 0.5: completes, and win starts
    EXPECT_EQ(state->GetCurrent(0), win);
    // The surplus carries over: 0.6 stepped less the delay of 0.5 leaves 0.1 on the new entry.
    EXPECT_FLOAT_EQ(win->TrackTime(), 0.1F);
    // Without a mix the old entry ends in the same step, but only after the new one has started.
    EXPECT_EQ(log_, (std::vector<std::string>{"start idle", "event blink", "complete idle", "start win", "end idle"}));
}

TEST_F(SkeletonAnimationTest, DefaultMixKeepsTheOldEntryUntilTheMixEnds) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto* state = skeleton->GetAnimationState();
    state->Data().SetDefaultMix(0.3F);
    auto idle = state->SetAnimation(0, "idle", true);
    Step(0.1);
    auto win = state->SetAnimation(0, "win", false);
    EXPECT_FLOAT_EQ(win->MixDuration(), 0.3F);
    EXPECT_EQ(win->MixingFrom(), idle);
    // 0.2 of the 0.3 mix has passed, so idle has not ended yet; the next step brings it to 0.4 and
    // releases it.
    Step(0.2);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "end idle"), 0);
    Step(0.2);
    EXPECT_EQ(win->MixingFrom(), nullptr);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "end idle"), 1);

    // A delayed add with a mix starts earlier by the mix, so that the mix ends with the old entry.
    state->Data().SetMix("win", "idle", 0.5F);
    auto next = state->AddAnimation(0, "idle", true, 0);
    // Win lasts 2.0, less the 0.5 mix set for this pair, which takes precedence over the default
    // of 0.3.
    EXPECT_FLOAT_EQ(next->Delay(), 1.5F);
}

TEST_F(SkeletonAnimationTest, UnknownNamesThrowAndDurationsComeFromTheData) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    EXPECT_THROW(skeleton->GetAnimationState()->SetAnimation(0, "fly", false), std::invalid_argument);
    EXPECT_FLOAT_EQ(skeleton->AnimationDuration("win"), 2.0F);
    // The second argument is the fallback for a name the data lacks; no exception here, unlike
    // SetAnimation.
    EXPECT_FLOAT_EQ(skeleton->AnimationDuration("fly", 3.0F), 3.0F);
    EXPECT_THROW(skeleton->GetSkeleton()->SetSkin("silver"), std::invalid_argument);
    skeleton->GetSkeleton()->SetSkin("gold");
    EXPECT_EQ(skeleton->GetSkeleton()->Skin(), "gold");
    EXPECT_FALSE(skeleton->GetSkeleton()->TrySetSkin("silver")) << "a missing skin is no exception";
    EXPECT_EQ(skeleton->GetSkeleton()->Skin(), "gold");
    EXPECT_TRUE(skeleton->GetSkeleton()->TrySetSkin("default"));
    // The name "default" is accepted though the data lists only "gold", and it reads back as an
    // empty name.
    EXPECT_EQ(skeleton->GetSkeleton()->Skin(), "");

    Engine::Slot* glow = skeleton->GetSkeleton()->FindSlot("glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetBone().Name(), "head");
    EXPECT_FLOAT_EQ(glow->GetBone().worldY, 20);
    EXPECT_NE(skeleton->GetRenderer(), nullptr);
}

TEST_F(SkeletonAnimationTest, StartingAnimationAndCopiesBuildTheirOwnState) {
    auto* object = GameObject::Create("Template");
    // Configured while inactive; the copy takes over the starting animation, loop flag and data,
    // and is then activated on its own.
    object->SetActive(false);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetStartingAnimation("idle");
    skeleton->SetStartingLoop(true);
    skeleton->SetSkeletonDataAsset(data);
    auto* copy = Engine::Object::Instantiate(*skeleton);
    ASSERT_NE(copy, nullptr);
    copy->GetGameObject().SetActive(true);
    ASSERT_NE(copy->GetAnimationState(), nullptr);
    EXPECT_NE(copy->GetAnimationState(), skeleton->GetAnimationState());
    EXPECT_EQ(copy->GetAnimationState()->GetCurrent(0)->Animation().name, "idle");
    copy->SetTimeScale(2);
    Step(0.5);
    // 0.5 stepped at double speed gives 1.0. Track time is not wrapped, although idle loops every
    // 0.5.
    EXPECT_FLOAT_EQ(copy->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.0F);

    // The UI form answers through the same interface.
    auto* graphic = GameObject::Create("UI")->AddComponent<Engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(data);
    EXPECT_NE(graphic->GetGameObject().GetComponent<Engine::SkeletonRenderer>(), nullptr);
}

TEST_F(SkeletonAnimationTest, ClearTrackEndsTheEntryAndDisposesTheQueue) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto* state = skeleton->GetAnimationState();
    state->SetAnimation(0, "appear", false);
    auto queued = state->AddAnimation(0, "idle", true, 0);
    bool disposed = false;
    // The queued entry never starts, so its disposal is the sign that clearing the track also
    // dropped the queue.
    queued->Dispose.Subscribe([&](TrackEntry&) { disposed = true; });
    state->ClearTrack(0);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_TRUE(disposed);
    // The current entry's end is the last line: the queued idle adds no end of its own.
    EXPECT_EQ(log_.back(), "end appear");
}

}  // namespace
