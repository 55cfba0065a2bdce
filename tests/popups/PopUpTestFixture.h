/*
 * Sets up the surroundings a pop-up needs and records what it asks of the game. The constructor
 * attaches a world to the player, makes it the default, installs a context whose counters are real
 * while its managers answer null, and points the static game links at lambdas. Those lambdas hold
 * `this` and write into the vectors and the quit count, so a test acts on a pop-up and then reads
 * these members. The links, the context and the default world are global, so the destructor has to
 * undo them before the next test.
 */
#pragma once
// A player with an entity-component world, a game context with counters, and the pop-up links.

#include <memory>
#include <string>
#include <vector>

#include "core/counters/Counters.h"
#include "popups/context/GameLinks.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/ecs/World.h"
#include "engine/render/SortingLayer.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {

class PopUpViewContext final : public Varko::Framework::IViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }

    Varko::Core::Counters counters;
};

/// Each test: a fresh player, a default world on it, a context with counters, and links that
/// record sounds, design events, restarts and quits.
class PopUpTest : public EngineTest {
protected:
    PopUpTest() {
        world = std::make_unique<Engine::World>();
        world->AttachToPlayer(*player);
        Engine::World::SetDefault(world.get());
        Varko::Framework::GameBehaviour::SetContext(&context);
        using Varko::Core::GameLinks;
        GameLinks::playSfx = [this](const std::string& id) { sounds.push_back(id); };
        // Both kinds of sound go into one list, which keeps their order; the prefix tells an event
        // from a plain id.
        GameLinks::playSfxEvent = [this](const std::string& ev) { sounds.push_back("event:" + ev); };
        GameLinks::designEvent = [this](const std::string& id, float) { events.push_back(id); };
        GameLinks::restartReconnect = [this] { restarts.push_back("Reconnect"); };
        GameLinks::restartCheat = [this] { restarts.push_back("Cheat"); };
        GameLinks::quit = [this] { ++quits; };
    }
    // The globals are cleared while the members they point to still exist, since members die only
    // after this body. The player goes before the world that was attached to it.
    ~PopUpTest() override {
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::World::SetDefault(nullptr);
        player.reset();
        world.reset();
        Engine::SortingLayer::Reset();
    }

    [[nodiscard]] std::int64_t OpenPopUps() const {
        return context.counters.GetValue(Varko::Core::CounterID::NumActivePopUps);
    }

    PopUpViewContext context;
    std::unique_ptr<Engine::World> world;
    std::vector<std::string> sounds;
    std::vector<std::string> events;
    std::vector<std::string> restarts;
    int quits = 0;
};

}  // namespace VarkoTest
