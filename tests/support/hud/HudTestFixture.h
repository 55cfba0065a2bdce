/*
 * Gives a HUD test its live player state and a context that hands it to components. HudTest's
 * constructor fills the context's pointers, installs it as the global behaviour context, then logs
 * the client in with five item types and an empty initial list. From there a test calls the Send
 * helpers: each builds one item list, puts it on the scripted link and ticks the client, so the
 * player's data follows without a scene frame. What the HUD asks of its shop, level-up and
 * challenge windows is recorded in the fakes. The destructor takes the scene down while the
 * player's data still exists.
 */
#pragma once
// A scene on a manual clock with the widgets' managers, the player's data mirrored from a scripted
// link over the same clock, and a HUD context over both.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/features/IChallenges.h"
#include "core/features/IPremiumMode.h"
#include "core/features/IShopWindows.h"
#include "core/modules/IRequire.h"
#include "core/timers/Timers.h"
#include "hud/HudViewContext.h"
#include "progression/player/PlayerData.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/progression/PlayerStateFixture.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {

// Setting `enabled` does not raise `changed`; a test that flips the mode while components listen
// has to raise the event itself.
struct FakePremium final : Varko::Features::IPremiumMode {
    bool enabled = false;
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    [[nodiscard]] Engine::Event<>& EvChanged() override { return changed; }
    Engine::Event<> changed;
};

struct RecordingShopWindows final : Varko::Features::IShopWindows {
    // Pages asked for, oldest first, repeats kept. A special pop-up request leaves no trace here
    // and its callback is dropped uncalled, so code waiting for that answer stays waiting.
    std::vector<Varko::Features::ShopPageType> pages;
    void ShowShopOrSelectPage(Varko::Features::ShopPageType page) override { pages.push_back(page); }
    void ShowSpecialShopPopup(const std::string&, const std::string&, float, std::function<void(bool)>) override {}
    [[nodiscard]] std::string RepairToolGroupId() const override { return {}; }
};

/// The view managers, the widgets' managers and the HUD's.
class HudContext final : public Varko::Framework::IViewContext,
                         public Varko::Framework::IWidgetContext,
                         public Varko::Hud::IHudViewContext,
                         public Varko::Framework::IRequire {
public:
    // Both arguments are kept by reference and must outlive this object.
    HudContext(FakeViewContext& views, Varko::Framework::IWidgetContext& widgets) : views(views), widgets(widgets) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return views.FocusManagerOrNull(); }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    // Always null, so components under test run without a price catalog.
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return widgets.LocalizationOrNull(); }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return widgets.EffectSystemOrNull(); }
    // The plain pointer is read at each call, so a test can swap or null it midway; a component
    // that cached the earlier answer won't notice.
    Varko::Player::PlayerData* PlayerOrNull() override { return player; }
    Varko::Features::IShopWindows* ShopWindowsOrNull() const override { return shop; }
    Varko::Features::IPremiumMode* PremiumStateOrNull() override { return premium; }
    // An accepted request parks its callback, even an empty one, and the pop-up counts as open
    // until the test calls it. A refused one answers false before returning, so the caller's
    // callback runs inside its own call.
    bool TryShowLevelUpPopup(std::function<void(bool)> callBack) override {
        ++levelUpRequests;
        if (acceptLevelUp) {
            levelUpCallbacks.push_back(std::move(callBack));
            return true;
        }
        if (callBack) callBack(false);
        return false;
    }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return queue; }
    void ShowChallengeRewardPopup(Varko::Features::IChallenges&, Varko::Features::ChallengeId id) override {
        rewardPopups.push_back(id.Value);
    }

    Varko::Player::PlayerData* player = nullptr;
    Varko::Features::IShopWindows* shop = nullptr;
    Varko::Features::IPremiumMode* premium = nullptr;
    // A miss writes null to `module` rather than leaving the caller's old value. A type registered
    // with a null pointer is reported as missing too.
    bool Require(std::type_index type, Varko::Framework::IModule*& module) override {
        const auto found = modules.find(type);
        module = found != modules.end() ? found->second : nullptr;
        return module != nullptr;
    }
    using Varko::Framework::IRequire::Require;

    Varko::Core::ActionQueue* queue = nullptr;
    std::vector<std::int32_t> rewardPopups;
    /// The module registry the header components read.
    std::map<std::type_index, Varko::Framework::IModule*> modules;
    bool acceptLevelUp = true;
    // Counts refused requests as well: one accepted and one refused give 2 here but a single entry
    // in `levelUpCallbacks`.
    int levelUpRequests = 0;
    std::vector<std::function<void(bool)>> levelUpCallbacks;

private:
    FakeViewContext& views;
    Varko::Framework::IWidgetContext& widgets;
};

class HudTest : public WidgetTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    // Stamped on the initial list and on each list from `Send`, so they all name the same player.
    static constexpr std::int64_t kWho = 4242;

    HudTest() {
        hud.player = &data;
        hud.shop = &shop;
        hud.premium = &premium;
        hud.queue = &popUpQueue;
        // Set after the pointers above, so a component that looks something up finds them filled.
        Varko::Framework::GameBehaviour::SetContext(&hud);
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Tick();
        // Descriptors are received ahead of the initial list because the types have to be known
        // before items of those types arrive; one tick then takes both.
        script->Receive(Descriptors({{ItemType::coins, ItemClass::coins},
                                     {ItemType::energy, ItemClass::energy},
                                     {ItemType::shield, ItemClass::shield},
                                     {ItemType::diamonds, ItemClass::diamonds},
                                     {ItemType::level, ItemClass::level}}),
                        Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        script->Receive(message, Now());
        Tick();
    }
    ~HudTest() override {
        // The scene's components let go of the player's data before it goes.
        Engine::TweenManager::Default().KillAll();
        // Tweens are killed and their manager detached while the engine's player is still alive;
        // the reset after it destroys the scene.
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
        // `hud` is destroyed right after this body, but the base fixture's teardown is still to
        // come; without this the global context would point at a dead object.
        Varko::Framework::GameBehaviour::SetContext(&widgets);
    }

    // Wall time is the manual clock's UTC plus its local offset, so messages are stamped on the
    // same clock the client reads.
    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }
    /// The link's messages reach the player's data now, without a frame of the scene.
    void Tick() {
        // Messages are handled first and commands flushed after, so commands queued while handling
        // them leave in the same call. The clock does not move.
        client.Tick();
        client.FlushCommandBuffer();
    }
    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        fill(*list);
        script->Receive(list, Now());
        Tick();
    }
    // The amount goes into `num3` unscaled. Sending again reuses id 1, so it updates the same item
    // instead of adding a second.
    void SendCoins(std::int64_t thousands) {
        Send([thousands](ItemList& list) { Record(list, 1, ItemType::coins).set_num3(thousands); });
    }
    void SendEnergy(std::int32_t count, std::int32_t max, std::int32_t atOnce = 1) {
        Send([=](ItemList& list) {
            auto& energy = Record(list, 2, ItemType::energy);
            energy.set_num1(count);
            energy.set_num2(max);
            NamedInt(energy, "atOnce", atOnce);
        });
    }
    void SendShields(std::int32_t count, std::int32_t max) {
        Send([=](ItemList& list) {
            auto& shield = Record(list, 3, ItemType::shield);
            shield.set_num1(count);
            shield.set_num2(max);
        });
    }
    // With the default bounds, a score of 1500 lies halfway through the level: (1500 - 1000) /
    // (2000 - 1000). Pass `start` and `next` together when testing other levels, since nothing
    // here checks that the score lies between them.
    void SendLevel(std::int32_t current, std::int32_t committed, std::int64_t score, std::int64_t start = 1000,
                   std::int64_t next = 2000) {
        Send([=](ItemList& list) {
            auto& record = Record(list, 5, ItemType::level);
            record.set_num1(current);
            record.set_num2(committed);
            record.set_num3(score);
            record.set_num4(next);
            NamedLong(record, "startLevelScores", start);
            record.add_nums(0);
        });
    }
    [[nodiscard]] bool Logged(const std::string& part) const { return LoggedTimes(part) > 0; }
    // Counts entries, not occurrences: a line holding `part` twice adds 1, and an empty `part`
    // matches each entry.
    [[nodiscard]] int LoggedTimes(const std::string& part) const {
        int n = 0;
        for (const auto& entry : log.entries) n += entry.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // Declaration order matters from here down: each member is built from ones above it, and
    // destruction runs in reverse, so `hud` goes first and `data` goes before the client, counters
    // and timers it refers to.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)), clock};
    Varko::Core::Counters counters;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue popUpQueue{counters};
    FakeFieldItems fieldItems;
    FakeShuffle shuffle;
    FakeVarkoBoxes boxes;
    Varko::Jackpot::PersonalJackpot jackpot{client, nullptr, popUpQueue, nullptr, timers};
    Varko::Player::PlayerData data{counters, client, timers, jackpot, fieldItems, &shuffle, boxes};
    RecordingShopWindows shop;
    FakePremium premium;
    HudContext hud{context, widgets};
};

}  // namespace VarkoTest
