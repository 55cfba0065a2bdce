#pragma once
// The challenges' models over the scripted link: the minigames' item fixture, pushed protocol
// messages and a bumped action queue.

#include <memory>

#include "assets/config/GameConfig.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/timers/Timers.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "tests/challenges/ChallengesViewContext.h"
#include "tests/support/assets/NoAssets.h"
#include "tests/support/client/ItemsFixture.h"

namespace VarkoTest {

class ChallengeItemsTest : public MinigameItemsTest {
protected:
    ChallengeItemsTest() {
        viewContext.counters = &counters;
        viewContext.factory = &factory;
        Varko::Framework::GameBehaviour::SetContext(&viewContext);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Varko::Core::GameLinks::playSfxEvent = [](const std::string&) {};
        Varko::Core::GameLinks::startVibrationPattern = [](const std::string&) {};
    }
    ~ChallengeItemsTest() override {
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    /// A pushed message; a frame passes so the client takes it.
    void Push(std::shared_ptr<google::protobuf::Message> message) {
        script->Receive(std::move(message), Now());
        Frame();
    }

    /// Runs the queued actions whose conditions hold now.
    void Bump() { queue.Bump(); }

    Varko::Core::Counters counters;
    Varko::Core::ActionQueue queue{counters};
    Varko::Core::Timers timers;
    NoAssets assets;
    /// A configuration without templates: every configured window logs its line and is missing.
    std::shared_ptr<Varko::Core::GameConfig> config = std::make_shared<Varko::Core::GameConfig>();
    Varko::Core::PopUpFactory factory{assets, [this] { return config; }, queue, counters};
    ChallengesViewContext viewContext;
};

}  // namespace VarkoTest
