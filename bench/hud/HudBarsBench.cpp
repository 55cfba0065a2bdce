// 1,000 coin and shield updates through the player's data, each one tick of the server client over
// the scripted link: with the HUD (coins, diamonds and shields bars, level panel) and three bonus
// presentations subscribed, the bars free and then blocked, beside the same updates with nothing
// subscribed. `per_update` is the time per update.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/features/IChallenges.h"
#include "core/features/IFieldItemManager.h"
#include "core/features/IPremiumMode.h"
#include "core/features/IShopWindows.h"
#include "core/features/IShuffleController.h"
#include "core/features/IVarkoBoxController.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "core/timers/Timers.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "hud/HudTemplates.h"
#include "hud/HudViewContext.h"
#include "progression/player/PlayerData.h"
#include "server/facade/Server.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "slot/bonuses/views/CoinsBooster.h"
#include "slot/bonuses/views/GoldBooster.h"
#include "slot/bonuses/views/ScoresBooster.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/server/facade/FakeConnection.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace {

namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Enums::ItemClass;
using Enums::ItemType;

// Updates per benchmark iteration; the item count and the per_update counter both rely on it.
constexpr int kUpdates = 1000;

// This and the next three types are the smallest implementations the player's data and the context
// need: they report zero or false, so no feature adds work to the updates.
struct NoFieldItems final : Varko::Features::IFieldItemManager {
    [[nodiscard]] std::int64_t GetNumberOfAllCards() const override { return 0; }
};
struct NoShuffle final : Varko::Features::IShuffleController {
    [[nodiscard]] std::int32_t StockedChips1() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips2() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips3() const override { return 0; }
    [[nodiscard]] bool IsFeatureAvailable() const override { return false; }
};
struct NoBoxes final : Varko::Features::IVarkoBoxController {
    [[nodiscard]] std::int32_t AvailableBoxCount() const override { return 0; }
};
struct NoPremium final : Varko::Features::IPremiumMode {
    [[nodiscard]] bool IsEnabled() const override { return false; }
    // Returns a reference, so the event has to be a member that lives as long as its subscribers
    // may use it. Nothing here raises it.
    [[nodiscard]] Engine::Event<>& EvChanged() override { return changed; }
    Engine::Event<> changed;
};

// One object answers for all four context interfaces. Getters that return null mark a service as
// absent in this benchmark; the others hand out what the HUD and the bonus views work with. The
// pointers are borrowed from Fixture, which fills them in before it installs the context.
class Context final : public Varko::Framework::IViewContext,
                      public Varko::Framework::IWidgetContext,
                      public Varko::Hud::IHudViewContext,
                      public Varko::Bonuses::IBonusViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    Varko::Player::PlayerData* PlayerOrNull() override { return player; }
    Varko::Features::IShopWindows* ShopWindowsOrNull() const override { return nullptr; }
    Varko::Features::IPremiumMode* PremiumStateOrNull() override { return &premium; }
    // Reports through both the callback and the result that no popup was shown. The callback runs
    // before the return, and an empty one is skipped.
    bool TryShowLevelUpPopup(std::function<void(bool)> callBack) override {
        if (callBack) callBack(false);
        return false;
    }
    // Null although Fixture has a queue: that one is there for the jackpot only.
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return nullptr; }
    void ShowChallengeRewardPopup(Varko::Features::IChallenges&, Varko::Features::ChallengeId) override {}
    Varko::Bonuses::BonusHolder* BonusHolderOrNull() override { return holder; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
    Varko::Core::Timers* TimersOrNull() override { return timers; }
    Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return nullptr; }
    std::vector<Enums::BanditSlot> MainBanditSlots() override { return {}; }

    Varko::Effects::EffectSystem effects;
    NoPremium premium;
    Varko::Core::Counters* counters = nullptr;
    Varko::Player::PlayerData* player = nullptr;
    Varko::Bonuses::BonusHolder* holder = nullptr;
    Varko::Core::Timers* timers = nullptr;
};

// The numbers travel as benchmark arguments and are cast back, so they must match the argument
// name "none0_free1_blocked2".
enum class Mode { NoneSubscribed = 0, BarsFree = 1, BarsBlocked = 2 };

// Builds the client, the player's data and, unless the mode is NoneSubscribed, the HUD, then
// leaves everything ready for Update. The scripted link plays the server: messages are queued on
// the script and take effect at the next client tick.
struct Fixture {
    explicit Fixture(Mode mode) {
        Engine::Log::SetEcho(false);
        context.counters = &counters;
        context.player = &player;
        context.holder = &holder;
        context.timers = &timers;
        // Installed before any HUD object is created, because behaviours share this one static
        // context.
        Varko::Framework::GameBehaviour::SetContext(&context);
        // The connection is set up in steps: the command is queued and flushed, the script accepts
        // the link, and a tick lets the client process it. Items are sent only after that.
        client.PushCommand(Server::ServerCommand_Connect{"bench", 1});
        client.FlushCommandBuffer();
        script->Establish();
        client.Tick();
        auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
        // Describes the three item types used below, tying each to its class. The descriptors are
        // queued ahead of the items that refer to them.
        for (const auto& [type, clazz] : {std::pair{ItemType::coins, ItemClass::coins}, std::pair{ItemType::shield, ItemClass::shield},
                                          std::pair{ItemType::bonusBanditCoinsFactor, ItemClass::bonus}}) {
            auto* desc = descriptors->add_descs();
            desc->set_type(static_cast<std::int32_t>(type));
            desc->set_item_class(static_cast<std::int32_t>(clazz));
        }
        script->Receive(descriptors, {});
        auto initial = std::make_shared<Items::Initial>();
        auto* bonus = initial->mutable_items()->add_changed();
        // Ids 1 and 2 belong to the coins and shields in Update, so the bonus takes 3 and is never
        // overwritten.
        bonus->set_id(3);
        bonus->set_type(static_cast<std::int32_t>(ItemType::bonusBanditCoinsFactor));
        bonus->set_num1(static_cast<std::int32_t>(Enums::BonusType::BanditCoinsFactor));
        bonus->set_num2(1500);
        script->Receive(initial, {});
        // This one tick handles both the descriptors and the initial items, so the HUD created
        // afterwards finds the bonus already in place.
        client.Tick();
        if (mode != Mode::NoneSubscribed) {
            Engine::GameObject* hud = Engine::GameObject::Create("HUD");
            // Stays inactive while it is assembled, because AddPresentation sets the fields only
            // after adding the components. Activating it earlier could start a presentation
            // without its view.
            hud->SetActive(false);
            Varko::Hud::HudTemplates::BuildHud(*hud);
            AddPresentation<Varko::Bonuses::CoinsBooster>(*hud, Enums::BonusType::BanditCoinsFactor);
            AddPresentation<Varko::Bonuses::GoldBooster>(*hud, Enums::BonusType::BanditGoldFactor);
            AddPresentation<Varko::Bonuses::ScoresBooster>(*hud, Enums::BonusType::ScoresFactor);
            hud->SetActive(true);
            // One frame lets the new objects start up before anything is measured. Update runs no
            // further scene frames, so the timings cover the dispatch of data and its subscribers,
            // not the per-frame work of the HUD.
            scene->RunFrame();
        }
        // The blocked mode builds the same HUD as the free one and differs only in this call.
        if (mode == Mode::BarsBlocked) context.effects.BlockBars();
    }
    ~Fixture() {
        // The scene goes first, while the client, holder, timers and player's data still exist.
        // Left to member order it would go after them, since it is declared earlier and members
        // are destroyed in reverse. The context is cleared last, so objects being torn down can
        // still reach it.
        scene.reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    // Creates a booster object under the HUD with a child that carries the BonusView, then links
    // the two. The type set on the view selects the bonus it belongs to.
    template <typename Presentation>
    static void AddPresentation(Engine::GameObject& hud, Enums::BonusType type) {
        Engine::GameObject* object = Engine::GameObject::Create("Booster", &hud);
        auto* presentation = object->AddComponent<Presentation>();
        auto* view = Engine::GameObject::Create("Widget", object)->AddComponent<Varko::Bonuses::BonusView>();
        view->bonusType = type;
        presentation->bonusView = view;
    }

    /// One update of the coins or the shields, dispatched by one tick.
    void Update(benchmark::State& state, int i) {
        // Building and queuing the message is kept out of the timing; only the tick is measured.
        state.PauseTiming();
        auto list = std::make_shared<Items::ItemList>();
        auto* record = list->add_changed();
        // Even updates change the coins (id 1), odd ones the shields (id 2), so 1,000 updates give
        // 500 of each.
        const bool coins = i % 2 == 0;
        record->set_id(coins ? 1 : 2);
        record->set_type(static_cast<std::int32_t>(coins ? ItemType::coins : ItemType::shield));
        // For i = 7 the shields get 2, 4 and 7. The third number differs from the one the same
        // item held before, also when a new iteration starts again at 0, so each update is a real
        // change.
        record->set_num1(i % 5);
        record->set_num2(3 + i % 3);
        record->set_num3(i);
        script->Receive(list, {});
        state.ResumeTiming();
        client.Tick();
    }

    // The order of these members matters: each is built from ones declared above it, and they are
    // destroyed in reverse. The context comes first, so it outlives the objects it points to.
    Context context;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> scene = std::make_unique<Engine::Player>(clock);
    // Shared with the connection that is handed to the server, so the fixture can go on feeding
    // messages after giving the connection away.
    std::shared_ptr<Server::FakeConnection::Script> script = std::make_shared<Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{std::make_unique<Server::Server>(std::make_unique<Server::FakeConnection>(script)), clock};
    Varko::Core::Counters counters;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue queue{counters};
    NoFieldItems fieldItems;
    NoShuffle shuffle;
    NoBoxes boxes;
    Varko::Bonuses::BonusHolder holder{client, timers};
    Varko::Jackpot::PersonalJackpot jackpot{client, nullptr, queue, nullptr, timers};
    // Declared last because it takes references to almost everything above, which must exist
    // before it and outlive it.
    Varko::Player::PlayerData player{counters, client, timers, jackpot, fieldItems, &shuffle, boxes};
};

void BM_CoinAndShieldUpdates(benchmark::State& state) {
    // Built once per run, outside the timed loop; the items keep their state from one iteration to
    // the next.
    Fixture fixture(static_cast<Mode>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < kUpdates; ++i) fixture.Update(state, i);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    // The flags multiply the 1,000 updates by the iterations, divide by the time and invert the
    // result, giving seconds per update: an iteration of 2 ms shows as 2 microseconds.
    state.counters["per_update"] =
        benchmark::Counter(kUpdates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The unsubscribed run is the baseline; subtracting it from the other two leaves the cost of the
// HUD and the presentations.
BENCHMARK(BM_CoinAndShieldUpdates)
    ->ArgName("none0_free1_blocked2")
    ->Arg(static_cast<int>(Mode::NoneSubscribed))
    ->Arg(static_cast<int>(Mode::BarsFree))
    ->Arg(static_cast<int>(Mode::BarsBlocked))
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
