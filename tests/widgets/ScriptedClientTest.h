#pragma once
// A view test over a server client on the scripted link and the test's clock: one `Frame` is one
// frame of the client (tick, queued actions, engine frame, flush), with the log-in's descriptors,
// item lists, shared configurations and the item actions sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/Timers.h"
#include "engine/tween/Tween.h"
#include "game/config.pb.h"
#include "popups/context/GameLinks.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ScriptedClientFixture.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {

class ScriptedClientTest : public ScriptedClientFixture<WidgetTest> {
protected:
    ScriptedClientTest() { Varko::Core::GameLinks::playSfx = [](const std::string&) {}; }
    ~ScriptedClientTest() override {
        // The scene's views go before the models they follow (members of the derived fixtures).
        DestroyScene();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    /// One frame: the client ticks, the queued actions get their chance, the engine runs its
    /// frame, the frame's commands are flushed.
    void Frame(double seconds = 1.0 / 30.0) {
        clock->Advance(seconds);
        client.Tick();
        queue.Bump();
        player->RunFrame();
        client.FlushCommandBuffer();
    }
    void Frames(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Frames until `seconds` have passed.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 30.0) + 1); }

    void TakeServerMessages() override { Frame(); }

    /// The item actions written to the link so far (queued ones need two more frames).
    [[nodiscard]] std::vector<SentAction> SentActions() {
        Frames(2);
        return WrittenActions();
    }

    Varko::Core::Timers timers;
    Varko::Core::ActionQueue queue{context.counters};
};

}  // namespace VarkoTest
