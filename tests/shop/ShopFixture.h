#pragma once
// The shop service over a scripted server link, the real purchase manager over the scripted
// store, the pop-up factory over the code-built templates, and the analytics pipeline in its
// logging mode, stepped frame by frame.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "popups/windows/YesNoDialog.h"
#include "core/timers/Timers.h"
#include "core/views/framework/Contexts.h"
#include "game/shop.pb.h"
#include "platform/social/Deferred.h"
#include "platform/store/StorePurchasing.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "server/protocol/Enums.h"
#include "services/payments/PurchaseManager.h"
#include "services/storage/MemoryStorage.h"
#include "core/features/IBonusHolder.h"
#include "core/features/IPlayerData.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/services/EventsProbe.h"

namespace VarkoTest {

namespace ShopMsg = com::brisenkovald::game::protocol::MsgShop;
namespace ShopItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::PurchaseStatus;

/// One lot of a catalogue message.
struct LotSpec {
    std::string id;
    // Specs that name no group all land in this one.
    std::string group = "coins";
    std::string storeLotId;
    /// Packed type and nominal amount of the in-game price; type 0: none.
    std::int32_t priceType = 0;
    // Ignored while `priceType` is 0, because the message then gets no in-game price at all.
    std::int32_t priceNum = 0;
    std::vector<std::string> tags;
    /// Items (packed type, nominal amount) or, with type 0, a bonus tag in `bonus`.
    struct Entry {
        std::int32_t type = 0;
        std::int32_t num = 0;
        // Read only when `type` is 0: {0, 0, "Premium@1d"} is a bonus, while {900, 5} is five of
        // type 900 and would drop any text here.
        std::string bonus;
    };
    // The order survives into the message and carries meaning: the cascade tests expect the last
    // entry of a chain's last lot to become the final prize.
    std::vector<Entry> content;
};

inline ShopMsg::ShopLot MakeLotMessage(const LotSpec& spec) {
    ShopMsg::ShopLot lot;
    lot.set_id(spec.id);
    lot.set_group(spec.group);
    lot.set_store_lot_id(spec.storeLotId);
    // The check guards presence, not just values: calling mutable_in_game_price() creates the
    // submessage, so an unpriced lot would otherwise carry an empty price.
    if (spec.priceType != 0) {
        lot.mutable_in_game_price()->set_packed_type(spec.priceType);
        lot.mutable_in_game_price()->set_num(spec.priceNum);
    }
    for (const auto& tag : spec.tags) lot.add_tag(tag);
    for (const auto& entry : spec.content) {
        auto* unit = lot.add_content();
        // The type alone picks the branch. An entry with type 0 and no bonus text still adds a
        // unit, one with an empty bonus.
        if (entry.type != 0) {
            unit->mutable_item()->set_packed_type(entry.type);
            unit->mutable_item()->set_num(entry.num);
        } else {
            unit->set_bonus(entry.bonus);
        }
    }
    return lot;
}

// Builds the lot directly from its message. No controller hears of it, so a test that looks lots
// up through `shop` needs SendCatalog instead.
inline std::shared_ptr<Varko::Shop::Catalog::ShopLot> MakeLot(const LotSpec& spec) {
    return std::make_shared<Varko::Shop::Catalog::ShopLot>(MakeLotMessage(spec));
}

// A player who can pay for nothing and owns nothing, whatever item lists the script has delivered;
// shop code that asks here gets the "cannot afford" answer.
class NoPlayer final : public Varko::Features::IPlayerData {
public:
    bool CanSpend(const BrisenKovald::Server::ItemUnit&) const override { return false; }
    std::int64_t GetConsumableItemCount(std::int32_t) const override { return 0; }
};

/// No bonus runs until a test adds one to `running` (and raises the registry's events itself).
class NoBonuses final : public Varko::Features::IBonusHolder {
public:
    // Goes through TryGetOneBonus, so the two answers cannot disagree.
    bool HasBonus(BrisenKovald::Enums::BonusType type) const override { return TryGetOneBonus(type).has_value(); }
    // With several bonuses of one type the first one added to `running` wins; TryGetBonuses
    // returns them all, in the same order.
    std::optional<Varko::Features::BonusInfo> TryGetOneBonus(BrisenKovald::Enums::BonusType type) const override {
        for (const auto& bonus : running) {
            if (bonus.Type == type) return bonus;
        }
        return std::nullopt;
    }
    std::vector<Varko::Features::BonusInfo> TryGetBonuses(BrisenKovald::Enums::BonusType type) const override {
        std::vector<Varko::Features::BonusInfo> all;
        for (const auto& bonus : running) {
            if (bonus.Type == type) all.push_back(bonus);
        }
        return all;
    }
    // Nothing is cached: a change here shows in the very next query.
    std::vector<Varko::Features::BonusInfo> running;
};

/// The shop's view context with the shop service in it and nothing else: what the lot views and
/// the windows of a test find the shop through.
class ShopOnlyViewContext final : public Varko::Shop::IShopViewContext {
public:
    // Keeps a reference, so the shop has to outlive this context.
    explicit ShopOnlyViewContext(Varko::Shop::ShopController& shop) : shop(shop) {}
    Varko::Shop::ShopController* ShopControllerOrNull() override { return &shop; }
    // Null is the answer for each service but the shop, so code under test that needs one of them
    // belongs in a fixture built on ShopViewsContext.
    Varko::ContractOffers::ContractOfferController* ContractOffersOrNull() override { return nullptr; }
    Varko::ContextualOffers::ContextualOffersController* ContextualOffersOrNull() override { return nullptr; }
    Varko::Promo::PromoController* PromoControllerOrNull() override { return nullptr; }
    Varko::PiggyBank::PiggyBankActor* PiggyBankOrNull() override { return nullptr; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
    Varko::Core::Timers* TimersOrNull() override { return nullptr; }
    Varko::Features::IShuffleController* ShopShuffleOrNull() override { return nullptr; }
    bool ShowPrizeWheel() override { return false; }

private:
    Varko::Shop::ShopController& shop;
};

class ShopTest : public FactoryTest {
protected:
    static constexpr std::int64_t kWho = 4242;
    // One fixed id, so a repeated PutShopItem addresses the same item.
    static constexpr std::int32_t kShopItemId = 900;
    static constexpr std::int32_t kCoins = static_cast<std::int32_t>(ItemType::coins);

    // Leaves the fixture with an established connection. The body runs after all members are
    // built, so whatever they deferred during construction is dropped along with leftovers of an
    // earlier test. The connect command is flushed before the script answers it, and the closing
    // frame lets the client process that answer.
    ShopTest() {
        Platform::Deferred::DropPending();
        store.Reset();
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
    }
    // Runs while the members are still alive, so deferred callbacks that refer to them are gone
    // before they are destroyed and cannot fire in the next test.
    ~ShopTest() override {
        store.Reset();
        Platform::Deferred::DropPending();
    }

    /// The lot views and windows find `shop` through the shop's view context from now on.
    void RegisterShopContext() { Varko::Framework::Contexts::Register<Varko::Shop::IShopViewContext>(shopContext); }

    /// One engine frame, then the client's tick and flush.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The engine step comes first and the flush last, so commands queued during the step
            // or the tick leave within the same frame.
            Step();
            client.Tick();
            client.FlushCommandBuffer();
        }
    }

    // Local time is UTC plus the offset: UTC tick 1000 with an offset of 500 gives tick 1500. The
    // helpers below stamp each received message with it.
    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    // Tells the client which class an item type belongs to. It steps no frame itself; callers
    // queue their item list behind it and one frame covers both.
    void Describe(std::int32_t type, BrisenKovald::Enums::ItemClass clazz) {
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        auto* desc = descs->add_descs();
        desc->set_type(type);
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        script->Receive(descs, Now());
    }

    [[nodiscard]] std::shared_ptr<ShopItems::ItemList> NewList() const {
        auto list = std::make_shared<ShopItems::ItemList>();
        list->set_who(kWho);
        return list;
    }

    /// Creates (or updates) the shop item with the number list, and lets it arrive.
    void PutShopItem(std::initializer_list<std::int32_t> nums) {
        // The descriptor has to precede the record, which carries only the type number.
        Describe(static_cast<std::int32_t>(ItemType::shop), BrisenKovald::Enums::ItemClass::shop);
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(kShopItemId);
        record->set_type(static_cast<std::int32_t>(ItemType::shop));
        // The numbers keep their order. An empty list is valid and yields an item without numbers,
        // which is how LoadCatalog uses it.
        for (const std::int32_t n : nums) record->add_nums(n);
        script->Receive(list, Now());
        Frame();
    }

    // Unlike the shop item, a timer takes its id from the caller, so a test can hold several at
    // once and drop one through RemoveItem.
    void PutTimerItem(std::int32_t id, const std::string& name, std::int64_t timeTo, std::int64_t duration) {
        Describe(static_cast<std::int32_t>(ItemType::shopTimer), BrisenKovald::Enums::ItemClass::shopTimer);
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(static_cast<std::int32_t>(ItemType::shopTimer));
        record->set_name(name);
        // The message field is called `long`, a C++ keyword, so protobuf appends an underscore to
        // its accessors. Both values share this repeated field and are told apart by their id
        // strings.
        auto* to = record->add_long_();
        to->set_id("timeTo");
        to->set_value(timeTo);
        auto* length = record->add_long_();
        length->set_id("duration");
        length->set_value(duration);
        script->Receive(list, Now());
        Frame();
    }

    // A deletion names the id alone; neither type nor descriptor is sent.
    void RemoveItem(std::int32_t id) {
        auto list = NewList();
        list->add_deleted(id);
        script->Receive(list, Now());
        Frame();
    }

    // Runs a single frame, which need not be enough for the store products to be merged;
    // LoadCatalog waits for that.
    void SendCatalog(const std::vector<LotSpec>& lots) {
        auto shopMessage = std::make_shared<ShopMsg::Shop>();
        for (const auto& spec : lots) *shopMessage->add_lot() = MakeLotMessage(spec);
        script->Receive(shopMessage, Now());
        Frame();
    }

    /// The server's `PurchaseStatus` for the lot, in the next frame.
    void Status(PurchaseStatus status, const std::string& lotId) {
        // A purchase status has no message of its own here: it travels as a notification inside an
        // item list, with the lot id as name and the status number as first argument.
        auto list = NewList();
        auto* notify = list->add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PurchaseStatus));
        notify->set_name(lotId);
        notify->set_arg1(static_cast<std::int32_t>(status));
        script->Receive(list, Now());
        Frame();
    }

    /// The item actions that left so far, as (choice, name).
    [[nodiscard]] std::vector<std::pair<std::int32_t, std::string>> SentActions() {
        // Flushing first lets an action queued by the previous statement count without a call to
        // Frame. The result covers everything since the fixture was built, so a second call
        // repeats the earlier actions.
        client.FlushCommandBuffer();
        client.Tick();
        std::vector<std::pair<std::int32_t, std::string>> actions;
        for (const auto& message : script->sent) {
            // The script records every kind of message; the cast keeps the item actions and skips
            // the rest.
            if (const auto* action = dynamic_cast<const ShopItems::ApplyAction*>(message.get())) {
                actions.emplace_back(action->choice(), action->name());
            }
        }
        return actions;
    }

    /// Live waiting pop-ups that are not on their way out.
    [[nodiscard]] int OpenWaitingPopups() const {
        int count = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            // A root stays listed after its destruction was requested, so it has to be skipped by
            // hand.
            if (root->IsDestroyRequested()) continue;
            auto* popup = root->GetComponent<Varko::Core::WaitingPopup>();
            // Only a component on the root itself counts, not one on a child.
            if (popup != nullptr && !popup->Hiding()) ++count;
        }
        return count;
    }

    // Compares whole messages, so a prefix finds nothing. Use the count rather than Logged to
    // prove that something was reported exactly once.
    [[nodiscard]] std::size_t CountLogged(const std::string& message) const {
        std::size_t count = 0;
        for (const auto& entry : log.entries) count += entry.message == message ? 1 : 0;
        return count;
    }
    [[nodiscard]] bool Logged(const std::string& message) const { return CountLogged(message) > 0; }

    Platform::Store::StoreStandIn& store = Platform::Store::StoreStandIn::Instance();
    // Shared with the fake connection, which disappears into the client below; this pointer is how
    // a test keeps steering the link and reading what was sent.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    EventsProbe probe;
    // Reports into the same event sink as the shop, so the probe sees both.
    Varko::Payments::PurchaseManager purchases{probe.events};
    Varko::Core::Timers timers;
    Varko::Services::MemoryStorage storage;
    NoPlayer player;
    NoBonuses bonuses;
    // Built from the members above and destroyed before them; keep it below everything it is
    // given.
    Varko::Shop::ShopController shop{client, purchases, bundles, timers, probe.events, player, bonuses, factory, storage};
    /// Registered by the tests whose views look the shop up (`RegisterShopContext`).
    ShopOnlyViewContext shopContext{shop};
};

}  // namespace VarkoTest
