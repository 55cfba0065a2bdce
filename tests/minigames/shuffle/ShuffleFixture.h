#pragma once
// The duel's model over the scripted link and an engine player (tweens and routines): the duel
// item described with its state flags, a navigation that counts its calls, and the bet sends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/config/GameConfig.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IHints.h"
#include "core/timers/Timers.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Player.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/shuffle/ShuffleController.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/Enums.h"
#include "tests/minigames/shuffle/ShuffleDescriptor.h"
#include "tests/support/assets/NoAssets.h"
#include "tests/support/client/ItemsFixture.h"
#include "widgets/users/UserInfoManager.h"

namespace VarkoTest {

/// Hosts the duel's routines as the persistent host does.
class RoutineCarrier final : public Varko::Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RoutineCarrier)
};

class ShuffleTest : public MinigameItemsTest {
protected:
    using States = BrisenKovald::Enums::ItemStates;
    static constexpr std::int64_t kMe = 7;
    static constexpr std::int64_t kEnemy = 9001;

    ShuffleTest() {
        Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
        host = Engine::GameObject::Create("Host")->AddComponent<RoutineCarrier>();
        users.SetMyId(kMe);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        // Every list carries the server's clocks as they ran since the start: a list without them
        // would tell the client that the game clock stands at 0, and hold it back.
        stampList = [this](ItemList& list) {
            const std::int64_t elapsedMs = (clock->UtcTicks() - startTicks) / 10'000;
            list.set_game_time(1'000'000 + elapsedMs);
            list.set_system_time(1'700'000'000'000 + elapsedMs);
        };
    }
    ~ShuffleTest() override {
        Engine::TweenManager::Default().KillAll();
        Varko::Core::GameLinks::Reset();
    }

    /// The duel type with its flags by state and the nominals 1, 5, 25.
    static TypeDescriptor Duel() { return DuelDescriptor(); }

    /// The duel item in a state, with an opponent or none.
    static Items::Item& DuelItem(ItemList& list, States state, std::int64_t target = 0) {
        auto& record = Record(list, 50, ItemType::shuffle);
        record.set_state(static_cast<std::int32_t>(state));
        record.set_num3(target);
        return record;
    }

    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        startTicks = clock->UtcTicks();
        MinigameItemsTest::Start(types, initial);
    }

    void Configure(const std::string& section) {
        SendShared([](SharedConfig&) {}, R"({"shuffle": )" + section + "}");
    }

    /// Frames of the link and of the engine.
    void Run(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Frame(step);
            enginePlayer->RunFrame();
        }
    }

    struct SentBet {
        std::int32_t choice;
        std::vector<std::int32_t> args;
        std::int32_t arg1;
        std::int32_t arg2;
        std::int64_t arg3;
    };
    /// The duel item's actions sent so far.
    [[nodiscard]] std::vector<SentBet> Sent() {
        Frame();
        Frame();
        std::vector<SentBet> sent;
        for (const auto& message : script->sent) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action == nullptr || action->item() != 50) continue;
            sent.push_back({action->choice(), {action->args().begin(), action->args().end()}, action->arg1(), action->arg2(),
                            action->arg3()});
        }
        return sent;
    }

    std::unique_ptr<Engine::Player> enginePlayer = std::make_unique<Engine::Player>(clock);
    RoutineCarrier* host = nullptr;
    Varko::Core::Counters counters;
    Varko::Core::ActionQueue queue{counters};
    Varko::Core::Timers timers;
    NoAssets assets;
    std::shared_ptr<Varko::Core::GameConfig> config = std::make_shared<Varko::Core::GameConfig>();
    Varko::Core::PopUpFactory factory{assets, [this] { return config; }, queue, counters};
    /// No hint is ever filed (the hint manager's registry stays empty in these tests).
    struct NoHints final : Varko::Features::IHints {
        [[nodiscard]] bool CheckHintActive(std::string_view) const override { return false; }
        void KillHint(std::string_view) override {}
    } hints;
    Varko::Framework::Users::UserInfoManager users{client};
    std::int64_t startTicks = 0;
    int navigations = 0;
    bool started = true;
    std::vector<std::int64_t> neighbours{kMe, 2001};
    Varko::Shuffle::ShuffleController shuffle{
        client,
        Varko::Shuffle::ShuffleLinks{[this] {
                                         ++navigations;
                                         return Engine::RoutineHandle{};
                                     },
                                     [this](Engine::Routine routine) { return host->StartRoutine(std::move(routine)); },
                                     [this](const Engine::RoutineHandle& handle) { host->StopRoutine(handle); },
                                     [this] { return started; }, [this] { return neighbours; }},
        counters,
        &factory,
        queue,
        timers,
        hints,
        users};
};

}  // namespace VarkoTest
