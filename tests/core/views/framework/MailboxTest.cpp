/*
 * Checks two systems that put the Invalid tag on entities: one when a subscribed channel and key
 * is signalled, the other as whole seconds of game time pass. For the first, an entity gets a
 * buffer of channel and key pairs and a SubscriptionChanged marker, a Step subscribes it, and a
 * later signal becomes a tag when the mailbox next runs. The systems do not take the tag off in
 * these tests, so the tests remove it themselves to see the next one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/views/framework/EachSecondInvalidateSystem.h"
#include "core/views/framework/Mailbox.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/Time.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using Varko::Framework::ChannelId;
using Varko::Framework::Invalid;
using Varko::Framework::Mailbox;
using Varko::Framework::MailboxId;
using Varko::Framework::MailboxSubscription;
using Varko::Framework::SubscriptionChanged;

class MailboxTest : public VarkoTest::ViewTest {
protected:
    MailboxTest() {
        // The mailbox gets its channels through this lambda, which captures the fixture and so
        // must not be called once the fixture is gone.
        world->AddSystem<Mailbox>([this](ChannelId id) { return Channel(id); });
    }

    Engine::Entity Subscriber(std::initializer_list<MailboxId> ids) {
        const Engine::Entity e = world->CreateEntity();
        auto& buffer = world->AddBuffer<MailboxId>(e);
        for (const MailboxId& id : ids) buffer.Add(id);
        // The marker goes on after the buffer is filled, so the mailbox finds all keys when it
        // handles the change. The mailbox takes the marker off, so a later change to the buffer
        // adds it again.
        world->AddComponent<SubscriptionChanged>(e);
        return e;
    }

    void Raise(ChannelId channel, std::int64_t key) { Channel(channel)->changed().Invoke(key); }
    bool IsInvalid(Engine::Entity e) const { return world->HasComponent<Invalid>(e); }
    void ClearInvalid(Engine::Entity e) { world->RemoveComponent<Invalid>(e); }
};

TEST_F(MailboxTest, TagsSubscribersOfAChangedKeyAtTheNextUpdate) {
    const Engine::Entity a = Subscriber({{ChannelId::Timers, 7}});
    // Each entry shares one half with the first entity's: the channel with key 8, or key 7 on
    // another channel. A match on only the channel or only the key would tag this entity too
    // early.
    const Engine::Entity b = Subscriber({{ChannelId::Timers, 8}, {ChannelId::Timestamps, 7}});
    Step();
    EXPECT_TRUE(world->HasComponent<MailboxSubscription>(a));
    EXPECT_FALSE(world->HasComponent<SubscriptionChanged>(a));

    Raise(ChannelId::Timers, 7);
    Raise(ChannelId::Timers, 7);  // twice in a frame: still one tag
    EXPECT_FALSE(IsInvalid(a));
    Step();
    EXPECT_TRUE(IsInvalid(a));
    EXPECT_FALSE(IsInvalid(b));

    Raise(ChannelId::Timestamps, 7);
    Raise(ChannelId::UserInfoManager, 8);  // a key nobody listens to on that channel
    Step();
    EXPECT_TRUE(IsInvalid(b));
}

// The mailbox sleeps through frames in which nothing changed; a signal still tags in the frame's
// simulation when it came before it (the update stage), and in the next frame when after it.
TEST_F(MailboxTest, ASignalAfterIdleFramesTagsInTheFrameItWouldHaveBefore) {
    const Engine::Entity e = Subscriber({{ChannelId::Timers, 7}});
    // The first frame subscribes the entity and the others pass without a signal, so the mailbox
    // is idle when the cases begin.
    Step(0.1, 4);
    struct Case {
        Engine::FrameStage stage;
        int framesUntilTagged;
    };
    for (const Case c : {Case{Engine::FrameStage::Update, 0}, Case{Engine::FrameStage::LateUpdate, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        bool raise = true;
        int raisedAt = -1;
        int taggedAt = -1;
        const auto raiser = player->AddStageCallback(c.stage, [&] {
            // The callback runs in all three frames of the Step below, but the exchange lets it
            // signal in the first one only.
            if (std::exchange(raise, false)) {
                raisedAt = Engine::Time::FrameCount();
                Raise(ChannelId::Timers, 7);
            }
        });
        // The end of the frame comes after both stages under test, so a tag set in the same frame
        // is seen with a difference of 0. Only the first sighting is kept, as the tag stays on.
        const auto watcher = player->AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
            if (taggedAt < 0 && IsInvalid(e)) taggedAt = Engine::Time::FrameCount();
        });
        Step(0.1, 3);
        EXPECT_EQ(taggedAt - raisedAt, c.framesUntilTagged);
        // Both callbacks hold references to locals of this loop pass, so they must be removed
        // before it ends.
        player->RemoveStageCallback(raiser);
        player->RemoveStageCallback(watcher);
        // The tag is cleared and idle frames follow, so the second case also starts from a
        // sleeping mailbox and an untagged entity.
        ClearInvalid(e);
        Step(0.1, 3);
    }
}

TEST_F(MailboxTest, SwappedBufferReactsToTheNewKeysOnly) {
    const Engine::Entity e = Subscriber({{ChannelId::Timers, 1}});
    Step();
    auto& buffer = world->GetBuffer<MailboxId>(e);
    buffer.Clear();
    buffer.Add({ChannelId::Timers, 2});
    // The entity is already subscribed for key 1, so this marker must make the mailbox drop the
    // old key as well as take up key 2.
    world->AddComponent<SubscriptionChanged>(e);
    Step();

    Raise(ChannelId::Timers, 1);
    Step();
    EXPECT_FALSE(IsInvalid(e));
    Raise(ChannelId::Timers, 2);
    Step();
    EXPECT_TRUE(IsInvalid(e));
}

TEST_F(MailboxTest, ForgetsEntitiesWhoseBufferWentAway) {
    const Engine::Entity removed = Subscriber({{ChannelId::Timers, 1}});
    const Engine::Entity destroyed = Subscriber({{ChannelId::Timers, 1}});
    const Engine::Entity kept = Subscriber({{ChannelId::Timers, 1}});
    Step();

    Raise(ChannelId::Timers, 1);  // signalled in the frame the buffers go away
    world->RemoveBuffer<MailboxId>(removed);
    world->DestroyEntity(destroyed);
    EXPECT_TRUE(world->IsDestroyPending(destroyed));  // kept for the mailbox to unsubscribe
    Step();
    EXPECT_FALSE(IsInvalid(removed));
    EXPECT_FALSE(world->HasComponent<MailboxSubscription>(removed));
    EXPECT_FALSE(world->Exists(destroyed));
    EXPECT_TRUE(IsInvalid(kept));

    ClearInvalid(kept);
    // A second signal shows that the subscription itself is gone, and that the first was not
    // merely missed in the frame of the removal.
    Raise(ChannelId::Timers, 1);
    Step();
    EXPECT_FALSE(IsInvalid(removed));
    EXPECT_TRUE(IsInvalid(kept));
}

TEST_F(MailboxTest, SkipsUnknownChannelsAndUnsubscribesWhenTheWorldEnds) {
    // The unknown channel stands first, so the test also shows that skipping it does not end the
    // reading of the buffer: the Timers entry behind it still works.
    const Engine::Entity e = Subscriber({{static_cast<ChannelId>(99), 1}, {ChannelId::Timers, 1}});
    Step();
    Raise(ChannelId::Timers, 1);
    Step();
    EXPECT_TRUE(IsInvalid(e));
    EXPECT_TRUE(Channel(ChannelId::Timers)->changed().HasSubscribers());
    player.reset();
    world.reset();
    // The channel outlives the world, so a handler left on it would call into a destroyed mailbox
    // at the next signal.
    EXPECT_FALSE(Channel(ChannelId::Timers)->changed().HasSubscribers());
}

class EachSecondInvalidateSystemTest : public VarkoTest::ViewTest {
protected:
    EachSecondInvalidateSystemTest() { world->AddSystem<Varko::Framework::EachSecondInvalidateSystem>(); }

    /// Steps frames of `seconds` each and counts the frames in which the entity got the tag.
    int CountTags(Engine::Entity e, double seconds, int frames) {
        int tags = 0;
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
            // Removing the tag after each hit lets the next frame's tag be counted anew; left on,
            // it would count in every later frame.
            if (world->HasComponent<Invalid>(e)) {
                ++tags;
                world->RemoveComponent<Invalid>(e);
            }
        }
        return tags;
    }
};

TEST_F(EachSecondInvalidateSystemTest, TagsOncePerWholeSecondOfGameTime) {
    const Engine::Entity e = world->CreateEntity();
    world->AddComponent<Varko::Framework::InvalidateEachSecond>(e);
    // 35 frames of 0.1 make 3.5 seconds, which pass 1, 2 and 3. The spare half second keeps
    // rounding of the summed steps away from a whole second.
    EXPECT_EQ(CountTags(e, 0.1, 35), 3);
    EXPECT_EQ(CountTags(e, 2.5, 2), 2);  // a long frame still tags once
}

TEST_F(EachSecondInvalidateSystemTest, FollowsTheTimeScale) {
    const Engine::Entity e = world->CreateEntity();
    world->AddComponent<Varko::Framework::InvalidateEachSecond>(e);
    Engine::Time::SetTimeScale(2.0f);
    // 20 frames of 0.1 at double speed make 4 seconds of game time, hence four tags.
    EXPECT_EQ(CountTags(e, 0.1, 20), 4);  // two seconds of real time
    // The time scale is static engine state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(EachSecondInvalidateSystemTest, ClockStandsStillWithoutWaitingEntities) {
    auto* system = world->GetSystemOrNull<Varko::Framework::EachSecondInvalidateSystem>();
    Step(0.5, 4);
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
    const Engine::Entity e = world->CreateEntity();
    world->AddComponent<Varko::Framework::InvalidateEachSecond>(e);
    Step(0.5);
    // The four earlier frames would have added 2 seconds; reading 0.5 shows that the clock began
    // only with the waiting entity.
    EXPECT_FLOAT_EQ(system->Time(), 0.5f);
}

}  // namespace
