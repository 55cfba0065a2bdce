// Per-frame cost of the view invalidation: the mailbox with many subscribed labels of which a few
// change each frame, on a fresh world and on a fragmented one.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/timers/IChannel.h"
#include "core/views/framework/Mailbox.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"

namespace {

using namespace Varko::Framework;

// Stands in for the real channels, so a test frame can raise ids by invoking the event directly.
class Channel final : public IChannel {
public:
    ChannelEvent& changed() override { return event; }
    ChannelEvent event;
};

struct Noise {
    int value = 0;
};

void MailboxFrame(benchmark::State& state, bool fragmented) {
    const int subscribers = static_cast<int>(state.range(0));
    Engine::World world;
    Channel channel;
    // Whatever channel id is asked for, the mailbox gets this one channel.
    world.AddSystem<Mailbox>([&](ChannelId) -> IChannel* { return &channel; });
    std::vector<Engine::Entity> noise;
    for (int i = 0; i < subscribers; ++i) {
        if (fragmented) {
            // interleave short-lived entities so the label entities are scattered
            for (int k = 0; k < 3; ++k) noise.push_back(world.CreateEntity());
            world.AddComponentData(noise.back(), Noise{i});
        }
        const Engine::Entity e = world.CreateEntity();
        // Labels share 64 keys: with 1000 subscribers, keys 0 to 39 have 16 labels each and the
        // rest 15.
        world.AddBuffer<MailboxId>(e).Add(MailboxId{ChannelId::Timers, i % 64});
        world.AddComponent<SubscriptionChanged>(e);
    }
    // Frees every second noise entity, leaving holes between the labels. The third of each trio
    // carries `Noise`, so it goes for even `i` (index 2) and stays for odd `i` (index 5).
    for (std::size_t i = 0; i < noise.size(); i += 2) world.DestroyEntity(noise[i]);
    const Engine::WorldTime time{};
    // Handles the new subscriptions before timing starts, so the loop measures only steady frames.
    world.Update(Engine::SystemGroup::Simulation, time);
    std::int64_t key = 0;
    for (auto _ : state) {
        // Four successive keys per frame, wrapping after 63; with 1000 subscribers that reaches 60
        // to 64 labels.
        for (int k = 0; k < 4; ++k) channel.event.Invoke((key++) % 64);
        world.Update(Engine::SystemGroup::Simulation, time);
        state.PauseTiming();
        // Untimed, so that tags from one frame don't carry over into the next.
        world.RemoveComponent<Invalid>(world.CreateEntityQuery(Engine::All<Invalid>{}));
        state.ResumeTiming();
    }
    // An item is one raised key, not one label.
    state.SetItemsProcessed(state.iterations() * 4);
}

void BM_MailboxFresh(benchmark::State& state) { MailboxFrame(state, false); }
void BM_MailboxFragmented(benchmark::State& state) { MailboxFrame(state, true); }

}  // namespace

BENCHMARK(BM_MailboxFresh)->Arg(1000)->Arg(10000);
BENCHMARK(BM_MailboxFragmented)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
