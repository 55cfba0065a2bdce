#pragma once
// A player with an entity-component world and a fake game context: the base of view tests.

#include <cstdint>
#include <memory>

#include "core/counters/Counters.h"
#include "core/timers/IChannel.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/focus/FocusManager.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/ecs/World.h"
#include "server/facade/ITimeContext.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {

/// Server clocks set by hand (ms).
class FakeTimeContext final : public BrisenKovald::Server::ITimeContext {
public:
    [[nodiscard]] std::int64_t SystemTime() const override { return now; }
    [[nodiscard]] std::int64_t GameTime() const override { return now; }
    [[nodiscard]] std::int64_t ServerTime() const override { return now; }
    std::int64_t now = 1'000'000;
};

/// A change channel raised by hand.
class FakeChannel final : public Varko::Framework::IChannel {
public:
    [[nodiscard]] Varko::Framework::ChannelEvent& changed() override { return event; }
    Varko::Framework::ChannelEvent event;
};

class FakeViewContext final : public Varko::Framework::IViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return &focus; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override {
        switch (id) {
            case Varko::Framework::ChannelId::UserInfoManager: return &users;
            case Varko::Framework::ChannelId::Timers: return &timers;
            case Varko::Framework::ChannelId::Timestamps: return &timestamps;
        }
        return nullptr;
    }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return prices; }

    FakeTimeContext time;
    Varko::Focus::FocusManager focus;
    Varko::Core::Counters counters;
    FakeChannel users;
    Varko::Core::Timers timers;
    Varko::Core::Timestamps timestamps{time};
    Varko::Framework::IPriceCatalog* prices = nullptr;
};

/// Each test: a fresh player, a default world attached to it, and the fake context installed.
class ViewTest : public EngineTest {
protected:
    ViewTest() {
        world = std::make_unique<Engine::World>();
        world->AttachToPlayer(*player);
        Engine::World::SetDefault(world.get());
        Varko::Framework::GameBehaviour::SetContext(&context);
    }
    ~ViewTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::World::SetDefault(nullptr);
        // scene objects go with the player; the world after them
        player.reset();
        world.reset();
    }

    Varko::Framework::IChannel* Channel(Varko::Framework::ChannelId id) { return context.ChannelOrNull(id); }

    FakeViewContext context;
    std::unique_ptr<Engine::World> world;
};

}  // namespace VarkoTest
