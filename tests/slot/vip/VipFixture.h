/*
 * Connects a real client and VIP mode to a fake connection whose script the tests feed with
 * messages and read answers from. A message passed to the script takes effect when a frame runs:
 * the client dispatches it, the mode reacts, and the resulting commands are flushed at the frame's
 * end. The constructor brings the link to the point where the premium item type is known, so a
 * test can start with Configure or SendPremium. The fake shop and view context are plain state
 * that tests change directly.
 */
#pragma once
// The VIP mode over the scripted server link, the pop-up factory with the VIP templates, a fake
// shop catalogue, and a context that answers the VIP views.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/features/ILocationDefenceRewards.h"
#include "core/features/IShop.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/ui/TextLabel.h"
#include "core/timers/Timers.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "game/config.pb.h"
#include "server/facade/Server.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "slot/vip/VipViewContext.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientTestAccess.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace VarkoTest {

namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

/// One lot of the fake catalogue.
class FakeLot final : public Varko::Features::IShopLot {
public:
    const std::vector<BrisenKovald::Server::ItemUnit>& Items() const override { return items; }
    const std::vector<BrisenKovald::Server::BonusDesc>& Bonuses() const override { return bonuses; }
    bool InApp() const override { return inApp; }
    std::string InAppPriceString() const override { return price; }

    std::vector<BrisenKovald::Server::ItemUnit> items;
    std::vector<BrisenKovald::Server::BonusDesc> bonuses;
    bool inApp = true;
    std::string price = "$4.99";
};

/// Groups of lots by id; records the purchases asked for.
class FakeShop final : public Varko::Features::IShop {
public:
    const std::vector<const Varko::Features::IShopLot*>* GetGroupOrNull(
        std::string_view groupId, std::optional<BrisenKovald::Enums::ItemType> type) const override {
        // Lookups are recorded before the search, so those that find nothing count too. The type
        // is only noted and does not affect which group is returned.
        lookups.emplace_back(std::string(groupId), type);
        const auto found = groups.find(std::string(groupId));
        // The pointer leads into the map itself: it sees later changes to that group and dangles
        // once the group is erased.
        return found != groups.end() ? &found->second : nullptr;
    }
    bool BuyInApp(const Varko::Features::IShopLot& lot, PurchaseCallback) override {
        // The purchase is noted and reported as started, but the callback is dropped, so no result
        // ever arrives.
        purchases.push_back({&lot, false});
        return true;
    }
    bool BuyInAppWithCascade(const Varko::Features::IShopLot& lot, PurchaseCallback, CascadeCallback,
                             bool showPurchasedGoods, double) override {
        purchases.push_back({&lot, showPurchasedGoods});
        return true;
    }
    Engine::Event<>& CatalogUpdateEvent() override { return catalogUpdate; }

    /// Puts the lot alone into the group.
    void Put(const std::string& group, const FakeLot& lot) { groups[group] = {&lot}; }

    struct Purchase {
        const Varko::Features::IShopLot* lot;
        // False stands both for a plain purchase and for a cascade that does not show the goods.
        bool withCascadeShowingGoods;
    };
    // Holds borrowed pointers, so a lot must outlive its use through the shop. A test may fill a
    // group directly when it needs several lots or a certain order.
    std::map<std::string, std::vector<const Varko::Features::IShopLot*>> groups;
    // Mutable because the const lookup above appends to it.
    mutable std::vector<std::pair<std::string, std::optional<BrisenKovald::Enums::ItemType>>> lookups;
    std::vector<Purchase> purchases;
    Engine::Event<> catalogUpdate;
};

// Taking the bonuses only raises the counter; `rewards` keeps its value until a test changes it.
class FakeDefenceRewards final : public Varko::Features::ILocationDefenceRewards {
public:
    bool HasAnyDefenceReward() const override { return rewards; }
    void LocationTakeAllBonuses() override { ++takeAll; }
    bool rewards = false;
    int takeAll = 0;
};

// One object serves as all three contexts. Services it does not provide are answered with null,
// and the rest comes from the public fields below, which are read anew on each call, so a test can
// change a condition between two checks.
class VipViewContext final : public Varko::Framework::IViewContext,
                             public Varko::Framework::IWidgetContext,
                             public Varko::Bonuses::IVipViewContext {
public:
    explicit VipViewContext(Varko::Core::Counters& counters) : counters(counters) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }

    Varko::Bonuses::PremiumMode* PremiumModeOrNull() override { return premium; }
    Varko::Features::ILocationDefenceRewards* LocationDefenceRewardsOrNull() override { return &locations; }
    bool TutorialActive() override { return tutorial; }
    std::int32_t EnergyBaseMaxNum() override { return energyBase; }
    std::int32_t ShieldsBaseMaxNum() override { return shieldsBase; }
    bool IsHintActive(std::string_view key) override { return hints.contains(std::string(key)); }
    Engine::Event<const std::string&>* HintChangedOrNull() override { return &hintChanged; }

    // The set is changed before the event fires, so a listener that calls IsHintActive sees the
    // new state. The event fires even if the hint was already in that state, while editing `hints`
    // directly raises none.
    void SetHint(const std::string& key, bool active) {
        if (active) {
            hints.insert(key);
        } else {
            hints.erase(key);
        }
        hintChanged.Invoke(key);
    }

    Varko::Core::Counters& counters;
    Varko::Effects::EffectSystem effects;
    // Null until the fixture's constructor points it at its mode.
    Varko::Bonuses::PremiumMode* premium = nullptr;
    FakeDefenceRewards locations;
    bool tutorial = false;
    std::int32_t energyBase = 0;
    std::int32_t shieldsBase = 0;
    std::set<std::string> hints;
    Engine::Event<const std::string&> hintChanged;
};

class VipTest : public FactoryTest {
protected:
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    using PremiumFeature = Varko::Bonuses::PremiumFeature;
    using SharedConfig = com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    static constexpr auto kPremiumType = static_cast<ItemType>(300);
    // The one state for which the descriptor below turns the "disabled" flag on; SendPremium uses
    // 0 for an item still running.
    static constexpr std::int32_t kFinishedState = 3;
    static constexpr std::int32_t kItemId = 77;
    static constexpr std::int64_t kDayMs = 86'400'000;
    static constexpr std::int64_t kWho = 4242;

    // The order matters: the contexts are in place before the first frame runs, the connection is
    // requested before the script establishes it, and the descriptor of the premium type arrives
    // before any item of that type can.
    VipTest() {
        Varko::Bonuses::VipPopUps::RegisterTemplates();
        bundles.Ship(Varko::Bonuses::VipPopUps::TemplatePaths());
        vipContext.premium = &mode;
        Varko::Framework::GameBehaviour::SetContext(&vipContext);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(vipContext);
        Varko::Framework::Contexts::Register<Varko::Bonuses::IVipViewContext>(vipContext);
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
        script->Receive(Descriptors({TypeDescriptor(kPremiumType, ItemClass::premium)
                                         .Flag("disabled", true, kFinishedState)
                                         .Flag("disabled", false)}),
                        Now());
        auto initial = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        // Gives the client a game time to start from, which SendPremium later uses to work out
        // when an item ends.
        initial->mutable_items()->set_game_time(1'000'000);
        script->Receive(initial, Now());
        Frame();
    }
    // The context is a member of this fixture, so the global pointer to it is cleared before the
    // members are destroyed.
    ~VipTest() override { Varko::Framework::GameBehaviour::SetContext(nullptr); }

    /// Whether a log line of exactly that text was delivered.
    [[nodiscard]] bool Logged(std::string_view text) const {
        // Searches everything logged so far, so a match does not tell when or how often the line
        // was written.
        return std::any_of(log.entries.begin(), log.entries.end(), [text](const auto& e) { return e.message == text; });
    }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    /// One frame of the client: the link's events, the scene, the deferred actions, the commands.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Each frame lasts 1/30 s, so Frame(3) advances the clock by 0.1 s.
            clock->Advance(1.0 / 30.0);
            // The client ticks first so that the scene and the queue already see the new server
            // state in this frame. The flush comes last and so also takes the commands pushed by
            // the steps before it.
            client.Tick();
            player->RunFrame();
            queue.Bump();
            client.FlushCommandBuffer();
        }
    }

    /// The shared configuration with these features, grants and client configuration text.
    void Configure(const std::vector<std::pair<std::int32_t, std::int32_t>>& features, const std::vector<std::int32_t>& next,
                   const std::string& clientConfig = R"({"premiumLotGroupId": "vip"})") {
        auto shared = std::make_shared<SharedConfig>();
        // Entries are added as given, duplicates included, which lets a test list the same feature
        // twice.
        for (const auto& [id, value] : features) {
            auto* desc = shared->add_premium_features();
            desc->set_feature_id(id);
            desc->set_value(value);
        }
        // The grants travel as separate values, not as a mask: {1, 8} is sent as two entries.
        for (const std::int32_t value : next) shared->add_premium_next(value);
        shared->set_client_config(clientConfig);
        script->Receive(shared, Now());
        Frame();
    }

    /// The premium item with that feature mask, new flag and state, lasting `durationMs`.
    void SendPremium(std::int32_t mask, bool isNew = false, bool finished = false, std::int64_t durationMs = kDayMs,
                     std::int32_t id = kItemId) {
        auto list = std::make_shared<ItemList>();
        auto& record = Record(*list, id, kPremiumType);
        record.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::Premium));
        record.set_num2(mask);
        record.set_bit(isNew);
        // The state alone marks the item as finished. Its end time still lies `durationMs` ahead,
        // so a finished item here has not run out by the clock.
        record.set_state(finished ? kFinishedState : 0);
        // The end is a point in game time, whereas "duration" below is a length, both in
        // milliseconds.
        NamedLong(record, "timeTo", client.TimeContext().GameTime() + durationMs);
        NamedLong(record, "duration", durationMs);
        script->Receive(list, Now());
        Frame(2);  // dispatched, then the answers sent
    }
    // Sends only the id in the list of deleted items; an id that the mode does not hold may be
    // given too.
    void RemovePremium(std::int32_t id = kItemId) {
        auto list = std::make_shared<ItemList>();
        list->add_deleted(id);
        script->Receive(list, Now());
        Frame();
    }

    /// `MarkRead` actions sent on the premium item so far.
    [[nodiscard]] int MarkReadsSent() const {
        int count = 0;
        for (const auto& message : script->sent) {
            // The cast gives null for other kinds of message, which are skipped. Only item 77 is
            // counted, so answers about an item sent with another id do not show up here.
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == kItemId &&
                action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)) {
                ++count;
            }
        }
        return count;
    }

    /// Live windows made from the template at that relative path.
    [[nodiscard]] int Windows(std::string_view title) {
        // The match is made on the text of the object's "Title" label, so two templates with the
        // same title would be counted together.
        int count = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            // An object can still be listed among the roots after its destruction was requested,
            // and such a window counts as closed.
            if (root->IsDestroyRequested()) continue;
            Engine::GameObject* label = root->Find("Title");
            auto* text = label != nullptr ? label->GetComponent<Engine::TextLabel>() : nullptr;
            if (text != nullptr && text->Text() == title) ++count;
        }
        return count;
    }

    // Shared with the fake connection, so the test keeps access to it after the client takes
    // ownership of the connection. It is declared before `client`, whose initializer uses it.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    Varko::Core::Timers timers;
    FakeShop shop;
    // Declared after the client, the timers and the shop it is built from, so it is destroyed
    // before them.
    Varko::Bonuses::PremiumMode mode{client, factory, timers, shop, queue};
    VipViewContext vipContext{context.counters};
};

}  // namespace VarkoTest
