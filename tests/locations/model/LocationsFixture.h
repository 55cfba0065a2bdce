/*
 * Tests fill an item list with the static helpers and pass it to Send, which hands it to the
 * scripted connection and runs a frame, so the client and the managers built on it see the change
 * before Send returns. Requests travel the other way: they gather in the script and SentActions
 * reads them back. The constructor has to connect, describe the item types and deliver the initial
 * list before a test adds items of its own. The managers hold references to one another, so the
 * order in which the fixture declares its members is part of how it works.
 */
#pragma once
// The location model over a scripted link: the four managers as the game context builds them,
// item and notification helpers, a pop-up recorder that also opens the real shield windows, the
// player's tools and a view context for the shield views.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/BundleConfig.h"
#include "assets/bundles/BundleManager.h"
#include "core/views/framework/Contexts.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "core/timers/Timers.h"
#include "engine/storage/StoredSettings.h"
#include "game/config.pb.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/ILocationsViewContext.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationPopUps.h"
#include "locations/model/LocationReward.h"
#include "locations/model/LocationShieldList.h"
#include "peers/items/StateFlags.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "services/storage/MemoryStorage.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/server/facade/FakeConnection.h"

namespace VarkoTest {

namespace LocItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Peers::StateFlags;
using Varko::Locations::LocationReward;

/// Records every request and forwards the shield windows to the real pop-ups.
class RecordingLocationPopUps final : public Varko::Locations::ILocationPopUps {
public:
    // The real pop-ups share the fixture's factory, so a window opened through this recorder
    // counts among that factory's pop-ups.
    explicit RecordingLocationPopUps(Varko::Core::PopUpFactory& factory) : real(factory) {}
    void ShowAutocollectVipLocationBonusPopup(const std::vector<LocationReward>& rewards,
                                              const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated) override {
        // This call is recorded but not forwarded, so no window opens for it. The rewards are
        // copied into the record and can be compared after the caller's vectors are gone.
        shown.push_back("Autocollect");
        autocollect.push_back({rewards, aggregated});
    }
    void ShowNoLocationShieldsPopUp() override {
        // The name is stored before the real pop-up is called, so it stands in the list whatever
        // the window does next.
        shown.push_back("NoShields");
        real.ShowNoLocationShieldsPopUp();
    }
    void ShowWaitForEndShieldsPopUp() override {
        shown.push_back("WaitForEnd");
        real.ShowWaitForEndShieldsPopUp();
    }
    void ShowActivateLocationShieldsPopUp() override {
        shown.push_back("Activate");
        real.ShowActivateLocationShieldsPopUp();
    }

    struct Autocollect {
        std::vector<LocationReward> rewards;
        std::vector<BrisenKovald::Server::ItemOrBonus> aggregated;
    };
    // Names in the order of the calls. They add up over the whole test unless the test clears
    // them.
    std::vector<std::string> shown;
    std::vector<Autocollect> autocollect;
    // Public, so that a test can open a real window without leaving an entry in `shown`.
    Varko::Locations::LocationPopUps real;
};

/// The player's tools as the test sets them.
class FakeShieldTools final : public Varko::Locations::IShieldTools {
public:
    [[nodiscard]] std::int64_t ToolAmount(BrisenKovald::Enums::ItemType type) const override {
        // A type that was never set counts as 0. The lookup uses find because operator[] would
        // insert an entry and can't be used in a const method.
        const auto found = amounts.find(type);
        return found != amounts.end() ? found->second : 0;
    }
    Engine::Event<std::int64_t, BrisenKovald::Enums::ItemType>& evToolsChanged() override { return changed; }
    void Set(BrisenKovald::Enums::ItemType type, std::int64_t amount) {
        // The amount is stored before the event fires, so a listener that asks ToolAmount from its
        // handler already gets the new value. The event fires even when the amount stays the same,
        // and it passes the amount first and the type second.
        amounts[type] = amount;
        changed.Invoke(amount, type);
    }

    std::map<BrisenKovald::Enums::ItemType, std::int64_t> amounts;
    Engine::Event<std::int64_t, BrisenKovald::Enums::ItemType> changed;
};

/// The pop-up test's counters plus the effect hub and the shield list.
class LocationsViewContext : public Varko::Framework::IViewContext,
                                   public Varko::Framework::IWidgetContext,
                                   public Varko::Locations::ILocationsViewContext {
public:
    // Services that these tests do without are answered with null, which the views under test have
    // to accept.
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    Varko::Locations::LocationShieldList* LocationShieldListOrNull() override { return shields; }

    // Borrowed, not owned. This pointer and `shields` stay null until the fixture's constructor
    // sets them.
    Varko::Core::Counters* counters = nullptr;
    // Held by value, so each test starts with its own effect hub and can block and unblock the
    // bars on it directly.
    Varko::Effects::EffectSystem effects;
    Varko::Locations::LocationShieldList* shields = nullptr;
};

class LocationsTest : public FactoryTest {
protected:
    // Item types of the classes (the server's numbering).
    static constexpr std::int32_t kControllerType = 7;
    // These numbers get their meaning from the descriptor list sent in the constructor. A new type
    // needs a constant here and a row in that table.
    static constexpr std::int32_t kLocationType = 8;
    static constexpr std::int32_t kBuildingType = 9;
    static constexpr std::int32_t kShieldType = 19;
    static constexpr std::int32_t kWorldShieldType = 173;
    static constexpr std::int64_t kWho = 4242;

    LocationsTest() {
        // Registering the templates and shipping their bundle paths comes first, so a test can
        // open a real shield window from its first line.
        Varko::Locations::LocationPopUps::RegisterTemplates();
        bundles.Ship(Varko::Locations::LocationPopUps::TemplatePaths());
        viewContext.counters = &context.counters;
        viewContext.shields = &shields;
        // This takes the place of the base fixture's context, which the destructor puts back.
        Varko::Framework::GameBehaviour::SetContext(&viewContext);
        // One object is registered under two interfaces, because a lookup goes by interface type
        // and not by object.
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(viewContext);
        Varko::Framework::Contexts::Register<Varko::Locations::ILocationsViewContext>(viewContext);

        // The connect command is queued and flushed before the script reports the link as
        // established. The frame after that lets the client take in the new state.
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        // Pairs each type number with the item class that the managers go by. For example, type 19
        // is announced as a location shield and type 173 as the world shield.
        const std::pair<std::int32_t, BrisenKovald::Enums::ItemClass> types[] = {
            {kControllerType, BrisenKovald::Enums::ItemClass::fieldController},
            {kLocationType, BrisenKovald::Enums::ItemClass::fieldLocation},
            {kBuildingType, BrisenKovald::Enums::ItemClass::fieldItem},
            {kShieldType, BrisenKovald::Enums::ItemClass::locationShield},
            {kWorldShieldType, BrisenKovald::Enums::ItemClass::worldShield}};
        for (const auto& [type, clazz] : types) {
            auto* desc = descs->add_descs();
            desc->set_type(type);
            desc->set_item_class(static_cast<std::int32_t>(clazz));
            // Add packs a record's state with the same StateFlags helper, so descriptors and
            // records follow one scheme.
            StateFlags::Describe(*desc);
        }
        // The descriptors go in ahead of the first item list, so the types are announced before a
        // list can refer to them.
        script->Receive(descs, Now());
        // The initial list sets the server clocks.
        auto initial = std::make_shared<LocItems::Initial>();
        *initial->mutable_items() = *List();
        // The copy above brings the owner and both times from List(). Lists that tests build with
        // List() leave this flag unset and so count as later changes.
        initial->mutable_items()->set_initial(true);
        script->Receive(initial, Now());
        Frame();
    }
    ~LocationsTest() override {
        // The scene's views go first: their subscriptions reach the managers and tools below.
        player.reset();
        // The view context is a member of this class and is gone before the base destructor runs,
        // so the base context has to be back in place by then.
        Varko::Framework::GameBehaviour::SetContext(&context);
        // The folder name is fixed, so removing it here keeps cached files from reaching the next
        // test. A folder that was never created is no error.
        std::filesystem::remove_all(cacheRoot);
    }

    /// One engine frame, then the client's tick and flush.
    void Frame(double seconds = 1.0 / 30.0, int frames = 1) {
        // `seconds` is the length of one frame, not the total: Frame(0.1, 6) runs six steps and
        // moves time on by 0.6 s.
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
            client.Tick();
            // Flushing last sends commands queued during the step or the tick within the same
            // frame.
            client.FlushCommandBuffer();
        }
    }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        // Local wall time is UTC plus the offset, both taken from the fixture's clock, so messages
        // are stamped with the test's time and not the machine's.
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    [[nodiscard]] static std::shared_ptr<LocItems::ItemList> List(std::int64_t gameTimeMs = kGameTimeMs) {
        auto list = std::make_shared<LocItems::ItemList>();
        list->set_who(kWho);
        // Game time and system time are set to the same value. With the default argument,
        // successive lists carry the same server time, however many frames have run between them.
        list->set_game_time(gameTimeMs);
        list->set_system_time(gameTimeMs);
        return list;
    }

    static LocItems::Item& Add(LocItems::ItemList& list, std::int32_t id, std::int32_t type, StateFlags flags,
                               std::int32_t num1 = 0) {
        // Records go into the list's changed part, for new and updated items alike. The returned
        // reference points into the list, so further fields can be filled in until the list is
        // sent.
        auto* record = list.add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_state(flags.State());
        record->set_num1(num1);
        return *record;
    }

    /// A location item: id 100 + location id.
    static LocItems::Item& Location(LocItems::ItemList& list, std::int32_t locationId, StateFlags flags) {
        // The location id travels in num1 as well, so location 3 is item 103 with num1 = 3.
        return Add(list, 100 + locationId, kLocationType, flags, locationId);
    }

    /// A building item of a location at a 0-based index with its level table.
    static LocItems::Item& Building(LocItems::ItemList& list, std::int32_t id, std::int32_t locationId, std::int32_t index,
                                    StateFlags flags, std::int32_t level = 0, const std::string& table = {}) {
        // The location id goes into num1, the level into num2 and the level table into the item's
        // name. The index is a named number, "position".
        LocItems::Item& record = Add(list, id, kBuildingType, flags, locationId);
        record.set_num2(level);
        record.set_name(table);
        Named(record, "position", index);
        return record;
    }

    static void Named(LocItems::Item& item, const std::string& id, std::int32_t value) {
        // Appends without looking for an entry of the same id, so naming an id twice leaves two
        // entries on the item.
        auto* entry = item.add_num();
        entry->set_id(id);
        entry->set_value(value);
    }
    static void NamedLong(LocItems::Item& item, const std::string& id, std::int64_t value) {
        // The 64-bit counterpart of Named, used for times and durations in milliseconds.
        auto* entry = item.add_long_();
        entry->set_id(id);
        entry->set_value(value);
    }
    static void Flag(LocItems::Item& item, const std::string& id, bool value) {
        auto* entry = item.add_flag();
        entry->set_id(id);
        entry->set_value(value);
    }

    static LocItems::ItemNotify& Notify(LocItems::ItemList& list, BrisenKovald::Enums::NotificationType type,
                                        std::initializer_list<std::int32_t> args = {}) {
        auto* notify = list.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(type));
        // Positional arguments are optional. Fields such as the item or arg1 are set by the caller
        // through the returned reference.
        for (const std::int32_t arg : args) notify->add_args(arg);
        return *notify;
    }

    void Send(const std::shared_ptr<LocItems::ItemList>& list) {
        script->Receive(list, Now());
        // The frame makes the call complete: when Send returns, the client has ticked and a test
        // can check the managers at once.
        Frame();
    }

    void Remove(std::int32_t itemId) {
        auto list = List();
        // A deletion is sent as a bare id in a list of its own, without the item's record.
        list->add_deleted(itemId);
        Send(list);
    }

    void Configure(const std::vector<std::string>& names, bool cardsNeedToRepair = false) {
        auto config = std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>();
        // The names keep the order of the vector.
        for (const auto& name : names) config->add_locations(name);
        config->set_cards_need_to_repair(cardsNeedToRepair);
        script->Receive(config, Now());
        Frame();
    }

    /// The item actions sent so far, as (item id, choice).
    [[nodiscard]] std::vector<std::pair<std::int32_t, std::int32_t>> SentActions() {
        // Flush and tick first, so that actions requested since the last frame are counted too.
        client.FlushCommandBuffer();
        client.Tick();
        std::vector<std::pair<std::int32_t, std::int32_t>> actions;
        // The script's list is not emptied here, so a second call returns the earlier actions
        // again, followed by the new ones.
        for (const auto& message : script->sent) {
            // The cast picks out the item actions. Other messages sent over the link, such as
            // those of the connection, are passed over.
            if (const auto* action = dynamic_cast<const LocItems::ApplyAction*>(message.get())) {
                actions.emplace_back(action->item(), action->choice());
            }
        }
        return actions;
    }

    [[nodiscard]] bool Logged(const std::string& message) const {
        for (const auto& entry : log.entries) {
            // Compares the whole message; for a match on the beginning there is
            // LoggedStartingWith.
            if (entry.message == message) return true;
        }
        return false;
    }
    [[nodiscard]] std::size_t LoggedStartingWith(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with position 0 can match only at the start of the text, so a message that has the
        // prefix further on is not counted.
        for (const auto& entry : log.entries) n += entry.message.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    /// The packed 32-bit form of an item amount (no exponent).
    [[nodiscard]] static std::int32_t Packed(BrisenKovald::Enums::ItemType type, std::int32_t amount) {
        // The type sits above bit 18 and the amount below it: type 1 with amount 3 gives 262144 +
        // 3 = 262147. An amount of 262144 or more, or a negative one, would run into the type's
        // bits.
        return (static_cast<std::int32_t>(type) << 18) | amount;
    }

    // The server time that List() sends by default. End times in tests are offsets from it: adding
    // 3'600'000 means one hour ahead.
    static constexpr std::int64_t kGameTimeMs = 1'000'000'000;

    // Shared with the fake connection, which disappears into the client below. Through this
    // pointer a test can still feed messages in and read what was sent.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    Engine::StoredSettings settings;
    std::filesystem::path cacheRoot = std::filesystem::temp_directory_path() / "varko-locations-test";
    // The lambda runs while the members are being built and reads cacheRoot and settings, so both
    // have to be declared above this line.
    Varko::Framework::Bundles::BundleManager bundleManager{{}, {}, [this] {
                                                               Varko::Framework::Bundles::BundlePlatform platform;
                                                               platform.cachePath = cacheRoot;
                                                               platform.settings = &settings;
                                                               platform.pixelScale = [] { return 2.0F; };
                                                               return platform;
                                                           }()};
    Varko::Services::MemoryStorage storage;
    RecordingLocationPopUps popUps{factory};
    FakeShieldTools tools;
    Varko::Core::Timers timers;
    // From here on each manager takes references to members declared above it. Members are
    // destroyed in reverse order, so a manager goes before the ones it refers to; keep that in
    // mind when moving a line.
    Varko::Locations::LocationManager locations{storage, client, popUps, bundleManager};
    Varko::Locations::FieldItemManager fieldItems{client, locations};
    Varko::Locations::FieldGiftManager gifts{client, fieldItems, locations};
    Varko::Locations::LocationShieldList shields{client, tools, popUps, timers, locations};
    // Declared last and so destroyed first, while the shield list it points to is still there.
    LocationsViewContext viewContext;
};

}  // namespace VarkoTest
