/*
 * Joins the prize wheel's controller, the cards wheel's actor and a view context into one scene
 * test base on the shared client and timers. The constructor puts the context where the views look
 * it up, registers the prize wheel's templates and stores a config naming them, so derived tests
 * can open screens straight away. The context then passes the views pointers to the fixture's own
 * members. Teardown stops tweens, drops the player and resets physics before those members go.
 */
#pragma once
// The wheels' screens over the scripted link inside a player with widgets: the server client on
// the test's clock, the prize wheel's controller and the cards wheel's actor as the game context
// makes them, their code-built templates, and a context that hands them to the views. One
// `Frame` is one frame of the client.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/features/IHints.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/Timers.h"
#include "core/views/framework/Contexts.h"
#include "engine/physics/Physics2D.h"
#include "game/config.pb.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/varkowheel/VarkoWheelConfig.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/templates/VarkoWheelTemplates.h"
#include "popups/context/GameLinks.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/widgets/ScriptedClientTest.h"

namespace VarkoTest {

class WheelScreenTest : public ScriptedClientTest {
protected:

    /// Hints that never show; the ones ended are kept.
    class Hints final : public Varko::Features::IHints {
    public:
        bool CheckHintActive(std::string_view) const override { return false; }
        void KillHint(std::string_view key) override { killed.emplace_back(key); }
        // Owns copies of the keys, since the views passed to KillHint need not outlive the call.
        std::vector<std::string> killed;
    };

    // The base is built from the scripted test's own services, and the two wheel getters point
    // into the fixture, so they are never null. The other minigame getters answer null or false,
    // and interstitial requests are dropped.
    class Context final : public WidgetContext, public Varko::Minigames::IMinigamesViewContext {
    public:
        explicit Context(WheelScreenTest& test) : WidgetContext(test.context, test.localization, test.effects, test.audio), test(test) {}
        Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return nullptr; }
        Varko::Shop::ShopController* ShopControllerOrNull() override { return nullptr; }
        void TriggerInterstitial(Varko::Ads::InterstitialPlacement) override {}
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
        bool TutorialActive() override { return false; }
        Varko::VarkoWheel::VarkoWheelController* VarkoWheelControllerOrNull() override { return &test.wheel; }
        Varko::CardsWheel::CardsWheelActor* CardsWheelOrNull() override { return &test.cards; }

    private:
        WheelScreenTest& test;
    };

    WheelScreenTest() {
        // The body runs after the members are built, so the address of views is already good to
        // hand out here.
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(views);
        Varko::VarkoWheel::Templates::VarkoWheelTemplates::RegisterAll();
        auto config = std::make_shared<Varko::VarkoWheel::Settings::VarkoWheelConfig>();
        config->varkoWheelTemplate = Varko::VarkoWheel::Templates::VarkoWheelTemplates::ScreenPath;
        config->varkoWheelRulesPopupTemplate = Varko::VarkoWheel::Templates::VarkoWheelTemplates::RulesPath;
        config->varkoWheelHintPopupTemplate = Varko::VarkoWheel::Templates::VarkoWheelTemplates::HintPath;
        // Stored under the path the controller declares. The controller member already exists by
        // now, so the config serves loads made after its construction.
        assets.Put<Varko::VarkoWheel::Settings::VarkoWheelConfig>(Varko::VarkoWheel::VarkoWheelController::PATH, config);
    }
    ~WheelScreenTest() override {
        // Tweens stop first, while the objects they may be moving still exist. The player goes
        // next, with the wheel, cards and views still alive, because members are destroyed only
        // after this body.
        Engine::TweenManager::Default().KillAll();
        player.reset();
        Engine::Physics2D::Reset();
    }

    // Declaration order matters: hints comes before the wheel that is given it, and views comes
    // last because it hands out the addresses of wheel and cards.
    Hints hints;
    Varko::VarkoWheel::VarkoWheelController wheel{client, assets, timers, queue, hints};
    Varko::CardsWheel::CardsWheelActor cards{client, timers};
    Context views{*this};
};

}  // namespace VarkoTest
