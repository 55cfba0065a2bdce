/*
 * Builds the game context row by row and checks when its managers start receiving client events,
 * then covers its life cycle, stored settings, report headers, panic handling and option parsing.
 * The order test registers probe handlers from the callback of Init, queues events on the client
 * and lets one Tick dispatch them, so what a probe sees depends on how far the table had got when
 * it was registered. The context tests share one log statistics object and one log buffer through
 * their fixture, while the tests of a started client go through StartGame. The remaining tests
 * call free functions and parsers directly, without a context.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "challenges/competition/CompetitionManager.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/PeerInfo.h"
#include "core/diagnostics/GameReport.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/personalevents/PersonalEventsManager.h"
#include "challenges/tournament/TournamentController.h"
#include "game/minitournament_shared.pb.h"
#include "game/tournament_shared.pb.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "services/analytics/Events.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/failures/GamePanicException.h"
#include "game/GameOptions.h"
#include "core/items.pb.h"
#include "locations/raid/ActionRaid.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationShieldList.h"
#include "peers/items/StateFlags.h"
#include "progression/player/PlayerData.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"
#include "widgets/users/UserInfoManager.h"
#include "slot/vip/PremiumMode.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/machine/BanditManager.h"
#include "engine/SystemInfo.h"
#include "engine/json/Json.h"
#include "engine/storage/StoredSettings.h"
#include "services/storage/ExternalStorage.h"
#include "game/config.pb.h"
#include "game/shop.pb.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractOfferAspect.h"
#include "shop/offers/ContextOfferAspect.h"
#include "shop/offers/ConversionOfferAspect.h"
#include "shop/offers/OfferController.h"
#include "shop/piggybank/PiggyBankAspect.h"
#include "shop/promo/PromoAspectSimple.h"
#include "shop/promo/PromoChangePriceAspect.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ServerClientTestAccess.h"

namespace VarkoTest {
namespace {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using Varko::Core::GameContext;
using Varko::Core::GameContextStatus;

// Gives a test the configured options and the log objects that Init needs, but leaves the creation
// of the context to the test body. A test can therefore look at a context before Init, pass its
// own row callback, or call Init twice.
class GameContextTest : public GameTest {
protected:
    // Configure has to run here because the test bodies construct their context from
    // Varko::Game::Options().
    GameContextTest() {
        Varko::Game::Configure(Options());
        // No world: the context adds its frame systems only to a world it outlives.
        Engine::World::SetDefault(nullptr);
    }
    // A derived destructor runs before the base fixture's members are destroyed, so world still
    // exists at this point and is the default again for the rest of the teardown.
    ~GameContextTest() override { Engine::World::SetDefault(world.get()); }

    // Both objects are handed to Init and are fixture members, so they outlive the context, which
    // is a local of the test body.
    Varko::Core::LogStats stats;
    // The limits are 100 messages and 10000 characters; the report header test expects exactly
    // these two numbers in its "Log Buffer Capacity" line, so a change here must be made there
    // too.
    Varko::Core::LogBuffer buffer{100, 10000};
};

// Managers register their handlers in their constructors: probes registered between the rows
// of the construction table see, at dispatch time, exactly the managers of the rows before them
// already served.
TEST_F(GameContextTest, HandlerListsHoldTheManagersInTableOrder) {
    // No event is dispatched while the table is being built. The probes are registered during
    // Init, the events are queued after it, and the results are compared after the single Tick at
    // the end.
    GameContext context(Varko::Game::Options());
    // What the probe of one row saw, stored in the map under its row number. A flag tells whether
    // a manager's state or log line was visible when the probe ran; a number is a copy of a
    // running total at that moment. The defaults equal the values expected of rows before the
    // manager, so a probe that is not called fails the check for the later rows.
    struct Seen {
        bool configManager = false;
        bool director = false;
        bool peerInfo = false;
        bool directorReply = false;
        bool jackpotChains = false;
        std::size_t energyGains = 0;
        bool shop = false;
        bool shopCatalog = false;
        bool shopStatus = false;
        bool locationNames = false;
        bool locationPrizes = false;
        std::size_t advCoins = 0;
        std::size_t builtBuildings = 0;
        std::size_t locationUpdates = 0;
        std::size_t giftChanges = 0;
        bool banditBets = false;
        std::size_t banditResults = 0;
        bool myId = false;
        bool premiumNext = false;
        bool premiumGroup = false;
        bool dailyBonusTable = false;
        std::size_t dailyBonusRewards = 0;
        bool boxTables = false;
        std::size_t boxesOpened = 0;
        bool wheelChain = false;
        std::size_t cardsWins = 0;
        std::size_t collectResults = 0;
        std::size_t raidFinishes = 0;
        bool journalNotice = false;
        bool parrotTimings = false;
        std::size_t personalPrizes = 0;
        bool tournamentNeighbors = false;
        bool miniContestants = false;
        bool competitionConfig = false;
        bool shuffleConfig = false;
        std::size_t pyramidBonuses = 0;
        bool offersConfig = false;
        bool offersCantSpend = false;
        bool piggyBankAdd = false;
    };
    // Running totals, raised by subscriptions to the managers' own events. A probe copies the
    // total into its row, so a 0 in row 26 and a 1 in row 27 for energyGains mean that the event
    // was raised between those two probes, that is, by a handler registered in row 27.
    std::size_t personalPrizes = 0;
    std::size_t energyGains = 0;
    std::size_t banditResults = 0;
    std::size_t boxesOpened = 0;
    std::size_t cardsWins = 0;
    std::size_t collectResults = 0;
    std::size_t raidFinishes = 0;
    std::size_t advCoins = 0;
    std::size_t builtBuildings = 0;
    std::size_t locationUpdates = 0;
    std::size_t giftChanges = 0;
    std::size_t dailyBonusRewards = 0;
    std::size_t pyramidBonuses = 0;
    std::map<int, Seen> seen;
    std::vector<int> rows;
    // The first row after which each item class has its actor (actors are found by class, so
    // their place in the table is the row that registers them).
    std::map<std::string, int> actorRows;
    // Init calls this after a row is built, so a handler registered here stands behind the
    // handlers of that row and ahead of those of the next one. Moving a manager to another row
    // therefore changes the first probe that sees its effect, and the expected row numbers below
    // must move with it.
    context.Init(stats, buffer, [&](int row, std::string_view) {
        rows.push_back(row);
        if (row < 3) return;  // the server client is row 3
        auto& client = context.Client();
        // emplace leaves an existing entry alone, so although the lookup is repeated after later
        // rows, the map keeps the first row that found the actor. The promo actor, found from row
        // 32 on, stays recorded as 32.
        const auto actorRow = [&](const char* name, bool registered) {
            if (registered) actorRows.emplace(name, row);
        };
        using Access = Varko::Client::ServerClientTestAccess;
        actorRow("promo", Access::HasActorFor<Varko::Promo::PromoAspectSimple>(client));
        actorRow("promoChangePrice", Access::HasActorFor<Varko::Promo::PromoChangePriceAspect>(client));
        actorRow("conversionOffer", Access::HasActorFor<Varko::ConversionOffers::ConversionOfferAspect>(client));
        actorRow("contextOffer", Access::HasActorFor<Varko::ContextualOffers::ContextOfferAspect>(client));
        actorRow("contractOffer", Access::HasActorFor<Varko::ContractOffers::ContractOfferAspect>(client));
        actorRow("piggyBank", Access::HasActorFor<Varko::PiggyBank::PiggyBankAspect>(client));
        // row is captured by value because the callback's parameter is gone when the handler
        // finally runs during Tick; the totals and the map are captured by reference so that the
        // results reach the test. The "row >= N &&" guards give false for earlier rows without
        // asking the manager, so these fields tell about rows from N onward.
        client.RegisterClientConfigHandler([&, row](const std::shared_ptr<const Varko::Client::ClientConfig>&) {
            seen[row].configManager = row >= 7 && context.ConfigManager().GetClientConfig().justWokeUpInterval == 9;
            seen[row].director = row >= 76 && context.Director().GetClientConfig().justWokeUpInterval == 9;
            seen[row].parrotTimings = row >= 74 && context.Parrot().Config().minInterval == 7;
            seen[row].shuffleConfig = row >= 25 && context.Shuffle().ChatUnlocked();
            seen[row].competitionConfig = row >= 71 && context.CompetitionManager().ClientConfig().offerStartMaxScore == 5;
            seen[row].shop = row >= 28 && context.Shop().CoinsGroupId == "coins";
            seen[row].locationPrizes = row >= 21 && context.LocationManager().LocationPrizesMaxCount() == 3;
            // The pointer stays null for rows before 34, so Bets is not asked there and the
            // comparison below yields false. From row 34 on the list must equal the challengeBets
            // of the queued configuration, 4 and 8.
            const auto* bets = row >= 34 ? &context.Bandit().Bets(Varko::Features::ChallengeId(1)) : nullptr;
            seen[row].banditBets = bets != nullptr && *bets == std::vector<std::int32_t>{4, 8};
            seen[row].premiumGroup = row >= 29 && context.PremiumMode().ShopGroupId() == "vip";
            seen[row].offersConfig = row >= 51 && context.OfferController().ConfigValid();
        });
        // The same queued message feeds this handler and the client configuration handler above,
        // since the client configuration travels inside it as JSON text. jackpotChains has no row
        // guard: the lookup of type 68 gives null until the handler of row 22 has taken the
        // message, so this field shows the order from both sides.
        client.RegisterSharedConfigHandler([&, row](const MsgConfig::SharedConfig&) {
            seen[row].jackpotChains = context.JackpotController().GetJackpotRoulettesOrNull(68) != nullptr;
            seen[row].locationNames = row >= 21 && context.LocationManager().GetLocationName(0) == "harbor";
            seen[row].premiumNext = row >= 29 && context.PremiumMode().NextFeatures() == 8;
            seen[row].dailyBonusTable = row >= 62 && context.DailyBonus().RegularRewards().size() == 1;
            seen[row].boxTables = row >= 26 && context.VarkoBox().GetRewards(161) != nullptr;
            seen[row].wheelChain = row >= 40 && context.VarkoWheelController().Actor().RouletteChain().size() == 1;
        });
        // Each kind of notification is queued once, and the type test makes a probe take its copy
        // while that very notification is being dispatched. Without the test, a later notification
        // would overwrite the copy with the final total, and early rows would show 1 where 0 is
        // expected.
        client.RegisterNotificationHandler([&, row](BrisenKovald::Enums::NotificationType type, const MsgItems::ItemNotify&) {
            using Type = BrisenKovald::Enums::NotificationType;
            if (type == Type::EnergyRegenerated) seen[row].energyGains = energyGains;
            if (type == Type::AdvReward) seen[row].advCoins = advCoins;
            if (type == Type::BuiltFieldItem) seen[row].builtBuildings = builtBuildings;
            if (type == Type::BanditResult) seen[row].banditResults = banditResults;
            if (type == Type::DailyBonusReward) seen[row].dailyBonusRewards = dailyBonusRewards;
            if (type == Type::VarkoBoxOpened) seen[row].boxesOpened = boxesOpened;
            if (type == Type::CardsWheel) seen[row].cardsWins = cardsWins;
            if (type == Type::Pyramid) seen[row].pyramidBonuses = pyramidBonuses;
            if (type == Type::ActionCollectResult) seen[row].collectResults = collectResults;
            if (type == Type::PersonalEventBandit) seen[row].personalPrizes = personalPrizes;
            if (type == Type::ActionRaidFinish) seen[row].raidFinishes = raidFinishes;
            // Here the evidence is a log line instead of an event. The line must not be in the log
            // yet when the probes of rows 3 to 38 run for this notification, so other queued
            // events must not produce the same text before it.
            if (type == Type::ActionAttackDamage) seen[row].journalNotice = Logged("[PopUpFactory] [ShowJournalNotification]");
            if (type == Type::CantSpend) seen[row].offersCantSpend = Logged("[OfferController] [HandleNotifications] no enough coins");
            if (type == Type::PiggyBankAdd) seen[row].piggyBankAdd = Logged("PiggyBankActor Added");
        });
        // Other server events are passed over. The location and gift totals are read at
        // ItemListProcessed because the managers raise those events while handling the end of the
        // item batch.
        client.RegisterEventHandler([&, row](const Varko::Client::ServerClient::IServerEvent& event) {
            if (!std::holds_alternative<BrisenKovald::Server::ServerEvent_ItemListProcessed>(event)) return;
            seen[row].locationUpdates = locationUpdates;
            seen[row].giftChanges = giftChanges;
        });
        // A subscription is made in the callback of the manager's own row, the first moment at
        // which the manager exists. It must happen once: if the callback came twice for one row,
        // the event would be counted twice and the expected 1 would become 2. The order of these
        // conditions among themselves does not matter.
        if (row == 21) {
            context.LocationManager().evAdvCoins.Subscribe([&](const BrisenKovald::Server::ItemUnit&) { ++advCoins; });
            context.LocationManager().LocationUpdated.Subscribe([&](std::int32_t) { ++locationUpdates; });
        }
        if (row == 23) {
            context.FieldItemManager().FieldItemBuilt.Subscribe(
                [&](std::int32_t, std::int32_t, Varko::Locations::FieldItemPosition, std::int32_t, std::int32_t,
                    const std::optional<BrisenKovald::Server::ItemUnit>&) { ++builtBuildings; });
        }
        if (row == 36) context.FieldGiftManager().evActiveLocationGiftChanged.Subscribe([&](auto*) { ++giftChanges; });
        if (row == 27) context.Player().evEnegyAddedByTimeout.Subscribe([&](std::int32_t) { ++energyGains; });
        if (row == 34) context.Bandit().evBanditResult.Subscribe([&](const auto&) { ++banditResults; });
        if (row == 62) context.DailyBonus().EvRewardReceived.Subscribe([&](const auto&) { ++dailyBonusRewards; });
        if (row == 26) context.VarkoBox().EvOpened.Subscribe([&](auto*, const auto&) { ++boxesOpened; });
        if (row == 38) context.ActionRaid().EvOnRaidFinished.Subscribe([&](const auto&, std::int32_t, const auto&) { ++raidFinishes; });
        if (row == 49) context.Pyramid().EvBonus.Subscribe([&](std::int64_t, const auto&) { ++pyramidBonuses; });
        if (row == 41) context.CardsWheel().WinSectorChangedEvent.Subscribe([&](std::int32_t, const auto&) { ++cardsWins; });
        if (row == 37) context.Collecting().BoxContentReceivedEvent.Subscribe([&] { ++collectResults; });
        if (row == 35) context.PersonalEvents().evPersEventPrizeRecieved().Subscribe([&](const auto&, const auto&) { ++personalPrizes; });
        // dynamic_cast gives null for a message of another type, so a message passes through the
        // branch of its own type and leaves the other fields of the row untouched. CheatsAllowed
        // is read without a row guard: it is still false for the probe of row 3 and true from row
        // 4, where the permissions have been taken.
        client.RegisterMessageHandler([&, row](const google::protobuf::Message& message) {
            if (dynamic_cast<const MsgClient::PeerPermissions*>(&message)) seen[row].peerInfo = context.PeerInfo().CheatsAllowed();
            if (dynamic_cast<const MsgClient::LoginReply*>(&message)) {
                seen[row].directorReply = row >= 76 && context.Director().LogInReplyOrNull() != nullptr;
                seen[row].myId = row >= 24 && context.UserInfoManager().MyId() == 7;
            }
            if (dynamic_cast<const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors*>(&message)) {
                seen[row].tournamentNeighbors = row >= 48 && context.Tournament().Neighbors()->size() == 1;
            }
            if (dynamic_cast<const com::brisenkovald::game::protocol::MsgMiniTournamentShared::Contestants*>(&message)) {
                seen[row].miniContestants = row >= 64 && context.MiniTournament().Neighbors().size() == 1;
            }
            if (dynamic_cast<const com::brisenkovald::game::protocol::MsgShop::Shop*>(&message)) {
                seen[row].shopCatalog = row >= 28 && context.Shop().Catalog().NumShopLots() == 1;
            }
        });
        // Runs for any notification, so the value that remains comes from the last one dispatched,
        // when the shop's line has long been logged. The row guard is needed for that reason:
        // without it the rows before 28 would find the line as well.
        client.RegisterNotificationHandler([&, row](BrisenKovald::Enums::NotificationType, const auto&) {
            seen[row].shopStatus = row >= 28 && Logged("[ShopController][HandleNotifications] Status=Success ShopInternalId=lot");
        });
    });
    // A finished table is not a finished start: Init leaves the status at Initializing, while
    // Start asks for Initialized, as the life cycle test shows.
    EXPECT_EQ(context.Status(), GameContextStatus::Initializing);
    // The shop gets the cascade offers made after it once the table is done.
    EXPECT_EQ(context.Shop().CascadeOffers(), &context.CascadeOffers());
    // Together with the order check, the first and last numbers pin the range of the table to 1
    // through 76. Sorted order allows gaps and repeats, which is why the rows that must exist are
    // listed separately.
    EXPECT_EQ(rows.front(), 1);
    EXPECT_EQ(rows.back(), 76);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    // The rows whose managers exist, among them the payments, navigation, effects, friends,
    // screen time, advertising, settings, rate-app, invitations and speed-up rows.
    for (const int row : {15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48,
                           49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 69, 71, 72, 73, 74, 75}) {
        // Some numbers, such as 16, 43 and 55, are left out of the list, and this loop says
        // nothing about them. The row number in the message tells which one was not reported.
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    }

    // One message carries the values that the configuration probes compare, such as 9 for
    // justWokeUpInterval, 68 for the jackpot and "harbor" for the location. A changed value here
    // needs the same change in its probe.
    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    // The adjacent raw strings join into a single JSON object, so a piece that is followed by
    // another must end with its comma, and the closing brace of the whole object stands in the
    // last piece.
    shared->set_client_config(
        R"({"justWokeUpInterval": 9, "shopCoinsGroupId": "coins", "locationPrizesMaxCount": 3, "premiumLotGroupId": "vip", )"
        R"("bandit": {"challengeBets": [4, 8]}, "parrot": {"minInterval": 7}, "competition": {"offerStartMaxScore": 5}, "shuffle": {"chatEnabled": true}, )"
        R"("offersConfig": {"triggers": []}})");
    shared->add_premium_next(8);
    shared->add_jackpot()->set_type_id(68);
    shared->add_daily_bonus_regular_reward()->add_rewards()->mutable_item()->set_packed_type(2);
    shared->add_varko_boxes()->set_type_id(161);
    shared->add_varko_wheel();
    // The lot id "lot" is used again as the name of the purchase status below, and the shop's
    // expected log line contains it. The catalogue is queued before the status, so the lot is
    // known when its purchase is reported.
    auto catalogue = std::make_shared<com::brisenkovald::game::protocol::MsgShop::Shop>();
    catalogue->add_lot()->set_id("lot");
    BrisenKovald::Server::ServerEvent_Notification status;
    status.notification.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PurchaseStatus));
    status.notification.set_name("lot");
    status.notification.set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::PurchaseStatus::Success));
    shared->add_locations("harbor");
    auto permissions = std::make_shared<MsgClient::PeerPermissions>();
    permissions->set_cheats(true);
    auto reply = std::make_shared<MsgClient::LoginReply>();
    reply->set_id(7);
    auto& client = context.Client();
    // Enqueue only adds to the client's queue. The events are dispatched in the order in which
    // they are queued here, and nothing reaches a manager or a probe before Tick.
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{shared});
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{permissions});
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{reply});
    MsgItems::ItemNotify regenerated;
    regenerated.set_notification_type(26);
    regenerated.set_arg1(1);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{regenerated});
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{catalogue});
    Varko::Client::ServerClientTestAccess::Enqueue(client, status);
    MsgItems::ItemNotify coins;
    coins.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::AdvReward));
    // The item type is shifted above the low 18 bits, which hold the number 5. Those bits have
    // room for values up to 262143; a larger one would run into the type.
    coins.set_item((static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 5);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{coins});
    MsgItems::ItemNotify built;
    built.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BuiltFieldItem));
    for (const std::int32_t arg : {0, 1, 0}) built.add_args(arg);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{built});
    MsgItems::ItemNotify spin;
    spin.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    for (const std::int32_t arg : {3, 3, 3, 0}) spin.add_args(arg);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{spin});
    MsgItems::ItemNotify dailyBonus;
    dailyBonus.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::DailyBonusReward));
    dailyBonus.set_arg1(1);
    dailyBonus.add_args((static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 5);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{dailyBonus});
    // No arguments are set, as with the personal prize, collect, cards wheel and pyramid
    // notifications below. The probes compare how often the manager raised its event, not what the
    // event carried.
    MsgItems::ItemNotify boxOpened;
    boxOpened.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::VarkoBoxOpened));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{boxOpened});
    MsgItems::ItemNotify personalPrize;
    personalPrize.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PersonalEventBandit));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{personalPrize});
    auto neighbors = std::make_shared<com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors>();
    neighbors->add_neighbor()->set_user_id(5);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{neighbors});
    auto contestants = std::make_shared<com::brisenkovald::game::protocol::MsgMiniTournamentShared::Contestants>();
    contestants->add_user_id(5);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{contestants});
    MsgItems::ItemNotify collectResult;
    collectResult.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ActionCollectResult));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{collectResult});
    MsgItems::ItemNotify cardsWin;
    cardsWin.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::CardsWheel));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{cardsWin});
    MsgItems::ItemNotify pyramidBonus;
    pyramidBonus.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::Pyramid));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{pyramidBonus});
    MsgItems::ItemNotify cantSpend;
    cantSpend.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::CantSpend));
    // This is the bare item type, unlike the notifications whose item also packs a number in its
    // low 18 bits; shifting it here would name a different item to the reader of the field.
    cantSpend.set_item(static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{cantSpend});
    MsgItems::ItemNotify piggyBankAdd;
    piggyBankAdd.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PiggyBankAdd));
    piggyBankAdd.set_item((static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 5);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{piggyBankAdd});
    // A location and a building with a gift on it, in the active location.
    context.LocationManager().ActivateLocation(0);
    // Builds the descriptor an item needs before it can be queued. StateFlags::Describe completes
    // the description before the ItemDescriptor is made from it, so that a state written with
    // StateFlags, like the building's claim flag, is read by the same layout.
    const auto describe = [](std::int32_t type, BrisenKovald::Enums::ItemClass clazz) {
        com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor desc;
        desc.set_type(type);
        desc.set_item_class(static_cast<std::int32_t>(clazz));
        BrisenKovald::Peers::StateFlags::Describe(desc);
        return std::make_shared<BrisenKovald::Server::ItemDescriptor>(desc);
    };
    // The daily quest's actor (row 63) takes its item; its notification handler reads no kind.
    MsgItems::Item dailyQuest;
    dailyQuest.set_id(902);
    dailyQuest.set_type(static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::dailyQuest));
    // The named number "tasksNum" is what the controller later returns as TotalTask, so the 3 set
    // here is the 3 expected at the end of the test.
    auto* tasks = dailyQuest.add_num();
    tasks->set_id("tasksNum");
    tasks->set_value(3);
    {
        // ItemCreate hands over the item itself, while ItemUpdate carries just its id. The
        // creation therefore has to be queued first, or the update would refer to an item the
        // client does not hold.
        auto item = std::make_shared<BrisenKovald::Server::Item>(1, dailyQuest, describe(dailyQuest.type(), BrisenKovald::Enums::ItemClass::dailyQuest));
        Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemCreate{item});
        Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemUpdate{dailyQuest.id()});
    }
    MsgItems::Item location;
    location.set_id(900);
    location.set_type(8);
    MsgItems::Item building;
    building.set_id(901);
    building.set_type(9);
    // The state is composed from the named flag rather than written as a number, so it follows the
    // flag layout that describe gives to the building's descriptor.
    building.set_state(BrisenKovald::Peers::StateFlags{.claim = true}.State());
    // The location is queued before the building that stands in it. The pairs also supply the item
    // class, which the record itself does not have: type 8 is described as a fieldLocation and
    // type 9 as a fieldItem.
    for (const auto& [record, clazz] : {std::pair{location, BrisenKovald::Enums::ItemClass::fieldLocation},
                                        std::pair{building, BrisenKovald::Enums::ItemClass::fieldItem}}) {
        auto item = std::make_shared<BrisenKovald::Server::Item>(1, record, describe(record.type(), clazz));
        Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemCreate{item});
        Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemUpdate{record.id()});
    }
    // The raid result and the attack share one payload and differ in type alone. The probes filter
    // by type, so the raid counter and the journal line are read at separate dispatches.
    for (const auto type : {BrisenKovald::Enums::NotificationType::ActionRaidFinish, BrisenKovald::Enums::NotificationType::ActionAttackDamage}) {
        MsgItems::ItemNotify minigame;
        minigame.set_notification_type(static_cast<std::int32_t>(type));
        minigame.set_item((static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 5);
        minigame.set_arg1(4);
        minigame.set_arg5(77);
        Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{minigame});
    }
    // Closes the batch and must stay behind the item events: the location and gift managers act on
    // it, and with the items queued after it they would have nothing to report.
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemListProcessed{});
    // A single Tick has to drain the whole queue, because the comparisons follow at once. After it
    // the seen map and the totals no longer change.
    client.Tick();

    // Rows 1 and 2 have no probe, as the client did not exist yet, so there is nothing to compare
    // for them. The trace adds the row number to a failure, without which the identical checks of
    // some seventy rows could not be told apart.
    for (const int row : rows) {
        if (row < 3) continue;
        SCOPED_TRACE(row);
        EXPECT_EQ(seen[row].configManager, row >= 7);   // ConfigManager is row 7
        EXPECT_EQ(seen[row].director, row >= 76);       // the director is the last row
        EXPECT_EQ(seen[row].peerInfo, row >= 4);        // PeerInfo is row 4
        EXPECT_EQ(seen[row].directorReply, row >= 76);
        EXPECT_EQ(seen[row].jackpotChains, row >= 22);     // the personal jackpot is row 22
        // An exact count says more than a flag: 1 means the event was raised once for the one
        // notification, while a handler registered twice would give 2.
        EXPECT_EQ(seen[row].energyGains, row >= 27 ? 1u : 0u);  // the player is row 27
        EXPECT_EQ(seen[row].shop, row >= 28);         // the shop is row 28
        EXPECT_EQ(seen[row].shopCatalog, row >= 28);
        EXPECT_EQ(seen[row].shopStatus, row >= 28);
        // The location manager is row 21, the building manager 23, the gift manager 36.
        EXPECT_EQ(seen[row].locationNames, row >= 21);
        EXPECT_EQ(seen[row].locationPrizes, row >= 21);
        EXPECT_EQ(seen[row].advCoins, row >= 21 ? 1u : 0u);
        EXPECT_EQ(seen[row].builtBuildings, row >= 23 ? 1u : 0u);
        // Both updates are raised while ItemListProcessed is being dispatched. Had
        // ActivateLocation or an ItemUpdate raised one earlier, the probes of rows 3 to 20 would
        // already hold it, and they are expected to hold 0.
        EXPECT_EQ(seen[row].locationUpdates, row >= 21 ? 2u : 0u);
        EXPECT_EQ(seen[row].giftChanges, row >= 36 ? 1u : 0u);
        EXPECT_EQ(seen[row].banditBets, row >= 34);  // the slot-machine manager is row 34
        EXPECT_EQ(seen[row].banditResults, row >= 34 ? 1u : 0u);
        EXPECT_EQ(seen[row].myId, row >= 24);          // the user directory is row 24
        EXPECT_EQ(seen[row].premiumNext, row >= 29);   // the VIP mode is row 29
        EXPECT_EQ(seen[row].premiumGroup, row >= 29);
        EXPECT_EQ(seen[row].dailyBonusTable, row >= 62);  // the daily bonus is row 62
        EXPECT_EQ(seen[row].dailyBonusRewards, row >= 62 ? 1u : 0u);
        EXPECT_EQ(seen[row].boxTables, row >= 26);  // the reward boxes are row 26
        EXPECT_EQ(seen[row].boxesOpened, row >= 26 ? 1u : 0u);
        EXPECT_EQ(seen[row].wheelChain, row >= 40);  // the prize wheel is row 40
        EXPECT_EQ(seen[row].cardsWins, row >= 41 ? 1u : 0u);  // the cards wheel is row 41
        EXPECT_EQ(seen[row].pyramidBonuses, row >= 49 ? 1u : 0u);  // the pyramid is row 49
        EXPECT_EQ(seen[row].collectResults, row >= 37 ? 1u : 0u);  // the collect minigame is row 37
        EXPECT_EQ(seen[row].parrotTimings, row >= 74);  // the parrot game is row 74
        // The personal events are row 35, the league tournament 48, the mini-tournament 64.
        EXPECT_EQ(seen[row].personalPrizes, row >= 35 ? 1u : 0u);
        EXPECT_EQ(seen[row].tournamentNeighbors, row >= 48);
        EXPECT_EQ(seen[row].miniContestants, row >= 64);
        EXPECT_EQ(seen[row].shuffleConfig, row >= 25);  // the shuffle duel is row 25
        EXPECT_EQ(seen[row].competitionConfig, row >= 71);  // the team competition is row 71
        EXPECT_EQ(seen[row].raidFinishes, row >= 38 ? 1u : 0u);  // the raid is row 38
        EXPECT_EQ(seen[row].journalNotice, row >= 39);          // the attack is row 39
        // The offers are row 51 (configuration and notifications), the piggy bank 75.
        EXPECT_EQ(seen[row].offersConfig, row >= 51);
        // Neither this field nor the piggy bank's has a row guard, so they show order from both
        // sides: the probe of row 50 runs before the offers have logged the refusal, that of row
        // 51 after it.
        EXPECT_EQ(seen[row].offersCantSpend, row >= 51);
        EXPECT_EQ(seen[row].piggyBankAdd, row >= 75);
    }
    // The promos (two aspects) are row 32, the conversion offers 50, the contextual offers 52,
    // the contract offers 53, the piggy bank 75. The cascade offers (row 54) register nothing
    // with the client: the shop is handed them after the table (above).
    EXPECT_EQ(actorRows, (std::map<std::string, int>{{"promo", 32}, {"promoChangePrice", 32}, {"conversionOffer", 50},
                                                     {"contextOffer", 52}, {"contractOffer", 53}, {"piggyBank", 75}}));
    EXPECT_EQ(context.DailyQuest().TotalTask(), 3);
    // The queued items are a daily quest, a location and a building, so the shield list has
    // received none of its own and reports nothing available.
    EXPECT_EQ(context.LocationShieldList().Available(), false);
}

// Walks through the calls a context refuses. Start on a fresh context names both the status it
// found and the one it needs, and the text is compared in full, so rewording the panic message
// breaks this test.
TEST_F(GameContextTest, LifeCycleChecksTheStatus) {
    GameContext context(Varko::Game::Options());
    try {
        context.Start();
        FAIL() << "Start before Init";
    } catch (const Varko::GamePanicException& e) {
        EXPECT_STREQ(e.what(), "context status is None, expected Initialized");
    }
    context.Init(stats, buffer);
    // The first Init moved the status away from None, so a second one is refused instead of
    // building the managers and registering their handlers again.
    EXPECT_THROW(context.Init(stats, buffer), Varko::GamePanicException);
    // The loading-time tracker arrives with the consent step: absent until then.
    EXPECT_THROW((void)context.Tracker(), Varko::GamePanicException);
}

// Follows one value from the storage interface to the file. SetInt changes the shared settings in
// memory and marks them as unsaved, and the end of the frame writes them out, so several writes
// within a frame do not each touch the disk.
TEST_F(GameContextTest, StoredSettingsOfAFrameReachTheDiskAtItsEnd) {
    GameContext context(Varko::Game::Options());
    context.Init(stats, buffer);
    context.ExternalStorage().SetInt("ScreenTime.Total", 77);
    EXPECT_TRUE(Engine::StoredSettings::Shared().HasUnsavedChanges());
    Step();
    EXPECT_FALSE(Engine::StoredSettings::Shared().HasUnsavedChanges());
    // A separate settings object opened on the data folder knows nothing of the shared one's
    // memory, so finding 77 in it proves that the value was written to disk and not merely cleared
    // of its unsaved mark.
    Engine::StoredSettings reader;
    ASSERT_TRUE(reader.Open(root / "data"));
    EXPECT_EQ(reader.GetInt("ScreenTime.Total"), 77);
}

TEST_F(GameContextTest, ReportHeadersWithoutEnvironmentLeaveTheSessionLinesEmpty) {
    GameContext context(Varko::Game::Options());
    context.Init(stats, buffer);
    // The map serves lookups by key but sorts them, so the vector beside it keeps the order in
    // which the headers were produced, which the last checks need.
    std::map<std::string, std::string> headers;
    std::vector<std::string> order;
    for (const auto& [key, value] : context.GameReportHeaders().ToVector()) {
        // Keys and values may be null. Turning null into the text "NULL" keeps it apart from an
        // empty string, so a session line with a null value would fail the comparison with "".
        order.push_back(key.value_or("NULL"));
        headers[key.value_or("NULL")] = value.value_or("NULL");
    }
    for (const char* key : {"User ID", "Social ID", "Facebook ID", "Facebook Permissions"}) EXPECT_EQ(headers[key], "") << key;
    EXPECT_EQ(headers["Game Status"], "Initializing");
    // The device lines are the engine's device facts (the fixture's machine has 4000 MB).
    EXPECT_EQ(headers["System Memory"], "4000 MB");
    EXPECT_EQ(headers["Device Type"], "Desktop");
    EXPECT_EQ(headers["Graphics Device Name"], Engine::SystemInfo::graphicsDeviceName());
    EXPECT_EQ(headers["Log Buffer Capacity"], "100 messages, 10000 characters");
    EXPECT_EQ(order.front(), "Device Type");
    // The counters' lines come after the context's own.
    const auto counters = std::find_if(order.begin(), order.end(), [](const std::string& k) { return k.rfind("CounterID.", 0) == 0; });
    // rfind with position 0 can match only at the start, which makes it a prefix test. The
    // assertion also guards the next check, which would otherwise measure the distance to the end.
    ASSERT_NE(counters, order.end());
    // Compares positions in the produced order. If the "Facebook Permissions" line were missing,
    // find would return the end, its distance would be the full size, and the check would fail,
    // since the counter line stands before the end.
    EXPECT_GT(counters - order.begin(), std::find(order.begin(), order.end(), "Facebook Permissions") - order.begin());
}

// Shutdown comes first because an earlier test in the same process may have left a context behind.
// After it the nullable accessor returns null, while the accessors that promise an object panic.
TEST(Game, ContextIsAbsentBeforeTheFirstHook) {
    Varko::Game::Shutdown();
    EXPECT_EQ(Varko::Game::ContextOrNull(), nullptr);
    EXPECT_THROW((void)Varko::Game::Context(), Varko::GamePanicException);
    EXPECT_THROW((void)Varko::Game::BuildManifest(), Varko::GamePanicException);
}

// NextPot gives the smallest power of two that is not below its argument: 5 becomes 8 and 1000
// becomes 1024, while 8 stays 8. Zero is the special case and stays 0 rather than becoming 1.
TEST(Game, BitOperations) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> pots = {{1, 1}, {5, 8}, {8, 8}, {0, 0}, {1000, 1024}};
    for (const auto& [x, pot] : pots) EXPECT_EQ(Varko::Game::NextPot(x), pot) << x;
    // The bit index wraps at the width of the 32-bit value: 33 selects bit 1, which is set in
    // 0b10, and 32 selects bit 0, which is clear. An index beyond 31 is thus a valid argument
    // here.
    EXPECT_TRUE(Varko::Game::TestBitSet(0b10U, 33));
    EXPECT_FALSE(Varko::Game::TestBitSet(0b10U, 32));
}

// Missing arguments are rejected at the call, not when the wait would end. The exceptions are
// caught by hand because the text must name the argument; WaitForTask gets neither a task nor a
// callback, and it is the task that is reported.
TEST(Game, WaitsRejectMissingArguments) {
    try {
        Varko::Game::WaitNextFrame({});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("callback"), std::string::npos);
    }
    try {
        Varko::Game::WaitForTask(nullptr, {});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("task"), std::string::npos);
    }
}

// The function passed in receives a completion callback. If it throws before calling that
// callback, the exception ends up in the returned task and does not escape to the caller. If it
// completes synchronously, the task is already finished on return, so no frame has to run for
// either check.
TEST(Game, WaitForCallbackTurnsAThrowIntoAFailedTask) {
    Engine::Task<void> task = Varko::Game::WaitForCallback([](std::function<void()>) { throw std::runtime_error("no"); });
    EXPECT_TRUE(task.IsFaulted());
    Engine::Task<void> done = Varko::Game::WaitForCallback([](std::function<void()> complete) { complete(); });
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

// The cases sit on the edges of the buckets, whose upper limits are exclusive: 1199 MB is still
// "1gb" and 1200 MB already "1_5gb", 4199 MB is "4gb" and 4200 MB "more4gb". The limits lie above
// the nominal sizes, so a machine reporting 4000 MB falls well inside "4gb".
TEST(GameDirector, MemoryBuckets) {
    const std::vector<std::pair<int, std::string>> cases = {{1199, "1gb"},    {1200, "1_5gb"}, {2199, "2gb"},
                                                            {3799, "3_5gb"}, {4000, "4gb"},   {4199, "4gb"},
                                                            {4200, "more4gb"}};
    for (const auto& [mb, bucket] : cases) EXPECT_EQ(Varko::Core::GameDirector::MemoryBucket(mb), bucket) << mb;
}

// Text that gives no usable connection yields an empty result instead of an exception: blank text,
// malformed JSON, a port of 70000, which is beyond the 65535 a port can have, and an object
// without an address. The second half writes parameters out and reads them back, so ToJson and
// FromJson must agree on the field names.
TEST(ConnectionParams, ParsesOnlyAUsableDirectConnection) {
    EXPECT_FALSE(Varko::Core::ConnectionParams::FromJson("   \n\t"));
    EXPECT_FALSE(Varko::Core::ConnectionParams::FromJson("{not json"));
    EXPECT_FALSE(Varko::Core::ConnectionParams::FromJson(R"({"ServerAddr":"h","ServerPort":70000})"));
    EXPECT_FALSE(Varko::Core::ConnectionParams::FromJson(R"({"ServerPort":7000})"));
    const Varko::Core::ConnectionParams params{"127.0.0.1", 7000, "dev"};
    const auto back = Varko::Core::ConnectionParams::FromJson(params.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ServerAddr, "127.0.0.1");
    EXPECT_EQ(back->ServerPort, 7000);
    EXPECT_EQ(back->Username, "dev");
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(GameTest, LowMemoryIsReportedOncePerProcess) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    auto& events = Context().Events();
    // Starting the game may already have queued design events, so the check is relative to this
    // count. No frame runs between the count and the comparison; one could send pending events and
    // change the number for another reason.
    const std::size_t before = events.PendingDesignEvents();
    Engine::Application::RaiseLowMemory();
    Engine::Application::RaiseLowMemory();
    EXPECT_EQ(events.PendingDesignEvents(), before + 1);
}

// With no context no pop-up can say what went wrong: the process says it and ends as a failure.
TEST_F(GameTest, PanicWithoutContextLogsAFatalLineAndQuitsWithAFailure) {
    // StartGame is not called in this test, which is what leaves the panic without a context.
    // Quitting is a recorded request with an exit code, so the test can go on and read both.
    Varko::Game::OnPanic("boom");
    EXPECT_TRUE(Logged("[OnPanic] game context is null"));
    EXPECT_TRUE(Logged("[OnPanic] [Fatal]"));
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_NE(Engine::Application::ExitCode(), 0);
}

// Uses the report sources of the running game, so the headers come from a context that has
// finished starting: the status reads "Started" here, where a context that has only been through
// Init reports "Initializing".
TEST_F(GameTest, PanicReportCarriesTheContextHeadersAndLog) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    const Varko::Core::GameReport report(Varko::Core::GameLinks::ReportSources());
    bool status = false;
    // The comparison binds tighter than && and the assignment comes last, so status becomes true
    // once a header has both the right key and the right value, and stays true for the rest of the
    // loop.
    for (const auto& [key, value] : report.Headers()) status |= key == "Game Status" && value == "Started";
    EXPECT_TRUE(status);
    EXPECT_FALSE(report.Log().empty());
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

// Reads a configuration into an existing options object and checks the conversions on the way. The
// header constant 4000000000 exceeds the signed 32-bit maximum of 2147483647, so it must be read
// as unsigned. The relative folder "streaming" is resolved against the given base and becomes
// /base/streaming.
TEST(GameOptions, ReadsTheConfigSectionsAndNamesOnlyTheKeyOfABadValue) {
    Varko::GameOptions options;
    Varko::ReadGameOptions(Engine::Json::Value::parse(R"({
        "session": {"serverPublicKeyXml": "<RSAKeyValue/>", "headerCheckConstant": 4000000000, "reconnectMagic": 7},
        "serverSelectionUrl": "http://127.0.0.1:1/select", "developerConnectionParams": true,
        "streamingAssets": "streaming", "bundleConfig": {"bundleVersion": "v9", "internalBundles": ["bundles"]}})"),
                           "/base", options);
    EXPECT_EQ(options.session.serverPublicKeyXml, "<RSAKeyValue/>");
    EXPECT_EQ(options.session.headerCheckConstant, 4000000000U);
    EXPECT_EQ(options.session.reconnectMagic, 7U);
    EXPECT_EQ(options.serverSelectionUrl, "http://127.0.0.1:1/select");
    EXPECT_TRUE(options.allowConnectionParams);
    EXPECT_EQ(options.streamingAssetsPath, std::filesystem::path("/base/streaming"));
    EXPECT_EQ(options.bundleConfig.bundleVersion, "v9");

    try {
        // A number stands where text is expected. The error must give the full path of the key but
        // not repeat the value, so that a configured key or secret does not travel into a log with
        // the message.
        Varko::ReadGameOptions(Engine::Json::Value::parse(R"({"session": {"serverPublicKeyXml": 12345678}})"), "/", options);
        FAIL();
    } catch (const std::invalid_argument& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("session.serverPublicKeyXml"), std::string::npos);
        EXPECT_EQ(text.find("12345678"), std::string::npos);
    }
    // A negative number for an unsigned field is refused; converted silently, -1 would turn into
    // 4294967295.
    EXPECT_THROW(Varko::ReadGameOptions(Engine::Json::Value::parse(R"({"session": {"reconnectMagic": -1}})"), "/", options),
                 std::invalid_argument);

    // Wrong types inside the sections are reported by key, not left empty.
    for (const auto& [config, key] : std::vector<std::pair<const char*, const char*>>{
             {R"({"services": {"android": {"kvolAppSecret": 991234}}})", "services.android.kvolAppSecret"},
             {R"({"services": {"ios": []}})", "services.ios"},
             {R"({"bundleConfig": {"bundleVersion": 991234}})", "bundleConfig.bundleVersion"},
             {R"({"bundleConfig": {"internalBundles": ["bundles", 991234]}})", "bundleConfig.internalBundles"},
             {R"({"bundleConfig": {"startupBundles": "base"}})", "bundleConfig.startupBundles"}}) {
        // The cases cover a number for text, an array for an object, text for an array and a wrong
        // element inside an array. Each one starts from fresh options, so nothing read by an
        // earlier case takes part.
        try {
            Varko::GameOptions fresh;
            Varko::ReadGameOptions(Engine::Json::Value::parse(config), "/", fresh);
            // Reached when nothing was thrown. Unlike FAIL, which would leave the test, this
            // records the failure and lets the remaining cases run.
            ADD_FAILURE() << config;
        } catch (const std::invalid_argument& e) {
            const std::string text = e.what();
            // The quotes around the path make the match exact: "services.ios" would not be found
            // inside a longer key. For the bad element of internalBundles the path names the array
            // itself, without a position.
            EXPECT_NE(text.find(std::string("\"") + key + "\""), std::string::npos) << text;
            EXPECT_EQ(text.find("991234"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace VarkoTest
