#include "tools/devserver/DevGameServer.h"

#include <array>
#include <chrono>
#include <exception>
#include <span>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "core/client.pb.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"
#include "server/protocol/DebugText.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevPersonalEvent.h"
#include "tools/devserver/DevReels.h"
#include "tools/devserver/DevTournament.h"
#include "tools/devserver/DevJackpot.h"
#include "tools/devserver/DevLeaderboards.h"
#include "tools/devserver/DevChallenges.h"
#include "tools/devserver/DevCompetition.h"
#include "tools/devserver/DevMiniTournament.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevDaily.h"
#include "tools/devserver/DevProgression.h"
#include "tools/devserver/DevCheats.h"
#include "tools/devserver/DevShop.h"
#include "tools/devserver/StartupBundles.h"
#include "game/shop.pb.h"
#include "tools/devserver/DevLocations.h"
#include "tools/devserver/DevChallengeItems.h"
#include "tools/devserver/DevCollect.h"
#include "tools/devserver/DevMinigames.h"
#include "tools/devserver/DevAttack.h"
#include "tools/devserver/DevRaid.h"
#include "tools/devserver/DevFeature.h"
#include "tools/devserver/DevLevel.h"
#include "tools/devserver/DevShuffle.h"
#include "tools/devserver/DevVip.h"
#include "tools/devserver/DevScale.h"
#include "tools/devserver/DevRewardBoxes.h"
#include "tools/devserver/DevTutorial.h"

namespace Varko::DevServer {
namespace {

namespace MsgClient = ::com::brisenkovald::core::protocol::MsgClient;
namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = ::com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = ::com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::PremiumFeature;
using BrisenKovald::Network::Loopback::LoopbackPeer;
using Records::AddItem;
using Records::DescFlag;
using Records::Describe;
using Records::NamedInt;
using Records::NamedLong;

/// The game time a timed item ends at (its "timeTo"), 0 without one.
std::int64_t TimeTo(const MsgItems::Item& item) {
    for (const auto& value : item.long_()) {
        if (value.id() == "timeTo") return value.value();
    }
    return 0;
}

// The client configuration inside the shared configuration: the bundle section and the defaults
// of the reconnect window, spelled out so the log shows what the client was told.
constexpr const char* kClientConfig =
    R"({"justWokeUpInterval":5,"requestTimeGuard":0.5,"bundles":{"quaityTimings":[1,3,10],"maxRetries":3},)"
    R"("shopCoinsGroupId":"coins","shopEnergyGroupId":"energy","shopDiamondGroupId":"diamonds",)"
    R"("shopComboGroupId":"combo","toolRepairGroupId":"repair","toolRestartCollectGroupId":"restart",)"
    R"("premiumLotGroupId":"vip",)"
    R"("jackpot":{"isSoonStageTimeProgress":0.5,"isSoonGoldbarsProgress":0.8},)"
    R"("competition":{"offerStartMaxScore":100,"maxDeltaScore":100,"minProgress":0.25,"maxDeltaScoreForSpiral":50,)"
    R"("maxIdleTimeToOffer":600000,"minTimeToOffer":3600000},)"
    R"("bandit":{"challengeBets":[1,2,3,5,10],)"
    R"("energyBets":[{"Energy":0,"Bets":[1,2,3]},{"Energy":100,"Bets":[1,2,3,5,10]}]},)"
    // The duel: invitations on, the first prompt 8 s after the lobby, two a run.
    R"("shuffle":{"enabled":true,"inviteEnabled":true,"inviteFirstDelayInSec":8,"inviteDelayInSec":120,)"
    R"("inviteMaxShowsPerSession":2,"normalBetSendingPeriodInMS":500,"immediatelyBetSendingPeriodInMS":1000,"chatEnabled":true},)"
    // The offer windows: the daily bonus, then the contract's offer (each a layer of its own, so a
    // run shows them in the same order each time), then the conversion offer, the energy window,
    // the coins offer and the friends pyramid's invitation at the session start, the rate-app
    // window on the way back to the map; at most one rate-app window a session, a minute between
    // two triggers.
    R"("offersConfig":{"triggerCooldownTimeSec":60,"triggers":[)"
    R"({"trigger":"SessionStart","layers":[{"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"DailyBonus","weight":1}]},)"
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ContractOfferGet","weight":1}]},)"
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ConversionOffer","weight":1}]},)"
    R"({"type":"selectEnergy","probab":100},)"
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ContextualOfferCoins","weight":1}]},)"
    // The friends pyramid's invitation offer (the pyramid offers itself).
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"FriendsPyramid","weight":1}]},)"
    // A finished mini-tournament cup (--finished-cup) shows its windows after them, then a
    // returning player's regular reward box (--reward-boxes).
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"MiniTournamentCupsQueue","weight":1}]},)"
    R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ReturnBonus","weight":1}]}]},)"
    R"({"trigger":"EnterMap","layers":[{"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"RateApp","weight":1}]}]},)"
    // Entering the slot machine offers nothing.
    R"({"trigger":"EnterBandit","layers":[]},)"
    // A new level offers coins; a resource the player cannot pay offers that resource.
    R"({"trigger":"LevelUp","layers":[{"type":"selectCoins","probab":100}]},)"
    R"({"trigger":"NoCoins","layers":[{"type":"selectCoins","probab":100}]},)"
    R"({"trigger":"NoEnergy","layers":[{"type":"selectEnergy","probab":100}]},)"
    R"({"trigger":"NoDiamonds","layers":[{"type":"selectDiamonds","probab":100}]}],)"
    R"("windowsSessionLimit":{"values":[{"offerWidget":"RateApp","limit":1}]}},)"
    // The leaderboards: offered, the friends' scores asked two ids at a time.
    R"("leaderboard":{"enabled":true,"maxUsersCountPerRequest":2},)"
    // A challenge played offers itself again after ten idle minutes.
    R"("challenges":{"idleTimeToOffer":600000},)"
    R"("questionnaire":{"enabled":true,"fbConnectNeeded":false,"appleConnectNeeded":false}})";

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A fixed text of the descriptor (the same for every item of the type).
void DescText(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* text) {
    auto* field = desc.add_customs();
    field->set_id(id);
    field->set_str(text);
}

/// A hint type with its key; `active` says whether the hint shows now.
void DescribeHint(MsgItemsDesc::ClientItemDescriptorList& list, ItemType type, const char* key, bool active) {
    auto& desc = Describe(list, type, ItemClass::hint);
    DescText(desc, "key", key);
    DescFlag(desc, "active", active);
}

/// One jackpot type's stages: gold-bar limits, each wheel an energy sector and a coins sector.
void AddJackpotChain(MsgConfig::SharedConfig& shared, ItemType type, std::span<const std::int32_t> limits) {
    auto* chain = shared.add_jackpot();
    chain->set_type_id(static_cast<std::int32_t>(type));
    std::int32_t energy = 10;
    for (const std::int32_t limit : limits) {
        auto* stage = chain->add_roulette();
        stage->set_limit(limit);
        auto* energySector = stage->add_sector()->mutable_item();
        energySector->set_packed_type(static_cast<std::int32_t>(ItemType::energy));
        energySector->set_num(energy);
        auto* coinsSector = stage->add_sector()->mutable_item();
        coinsSector->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
        coinsSector->set_num(limit);
        energy *= 2;
    }
}

std::string TypeName(const google::protobuf::Message& message) { return message.GetDescriptor()->full_name(); }

}  // namespace

DevGameServer::DevGameServer(BrisenKovald::Network::SessionSettings settings,
                             std::shared_ptr<BrisenKovald::Network::Loopback::RsaKeyPair> key, std::uint16_t port,
                             DevPlayer player)
    : m_settings(std::move(settings)), m_key(std::move(key)), m_port(port), m_player(std::move(player)) {
    m_peer = std::make_unique<LoopbackPeer>(m_settings, m_key, m_port);
    m_peer->echo = false;
    m_port = m_peer->Port();
    m_level = std::make_unique<DevLevel>(m_wallet);
    m_vip = std::make_unique<DevVip>();
    m_shop = std::make_unique<DevShop>(m_wallet, *m_vip);
    if (m_player.quietStart) m_shop->QuietStart();
    m_locations = std::make_unique<DevLocations>(m_wallet, *m_level, m_player.damagedTown, m_player.newLocation);
    m_daily = std::make_unique<DevDaily>(&m_wallet);
    m_minigames = std::make_unique<DevMinigames>(m_player.parrotOnSpin, &m_wallet);
    m_collect = std::make_unique<DevCollect>(&m_wallet, m_player.collectAtLogin, m_player.collectOnSpin);
    m_raid = std::make_unique<DevRaid>(m_player.unfinishedRaid);
    m_attack = std::make_unique<DevAttack>(m_player.unfinishedAttack);
    m_progression = std::make_unique<DevProgression>();
    m_cheats = std::make_unique<DevCheats>(m_player.cheatsAllowed);
    m_shuffle = std::make_unique<DevShuffle>(m_wallet, m_player.duelChat);
    m_rewardBoxes = std::make_unique<DevRewardBoxes>(m_wallet, m_player.rewardBoxes);
    m_tutorial = std::make_unique<DevTutorial>(m_player.tutorial);
    m_reels = std::make_unique<DevReels>(DevReels::Parse(m_player.reels));
}

DevGameServer::~DevGameServer() = default;

void DevGameServer::Down() {
    if (!m_peer) return;
    // A reset rather than an orderly close: the client's next read fails at once, where a closed
    // peer would only be noticed by its keep-alive, up to half a minute later.
    m_peer->DropNow(true);
    m_peer.reset();
    m_hadClient = false;
    m_handshakesSeen = m_reconnectsSeen = m_protocolErrorsSeen = 0;
    m_pingsSeen = 0;
    Engine::Log::InfoF("[DevServer] [Game] port {0} down: connections are refused, sessions forgotten", m_port);
}

bool DevGameServer::Up() {
    if (m_peer) return true;
    try {
        m_peer = std::make_unique<LoopbackPeer>(m_settings, m_key, m_port);
        m_peer->echo = false;
    } catch (const std::exception& e) {
        Engine::Log::ErrorF("[DevServer] [Game] port {0} cannot be opened again: {1}", m_port, e.what());
        return false;
    }
    Engine::Log::InfoF("[DevServer] [Game] port {0} up again", m_port);
    return true;
}

void DevGameServer::Poll() {
    if (!m_peer) return;
    LoopbackPeer& peer = *m_peer;
    peer.Poll();

    if (peer.HasClient() != m_hadClient) {
        m_hadClient = peer.HasClient();
        Engine::Log::Info(m_hadClient ? "[DevServer] [Game] client connected" : "[DevServer] [Game] client gone");
    }
    if (peer.handshakes != m_handshakesSeen) {
        m_handshakesSeen = peer.handshakes;
        Engine::Log::InfoF("[DevServer] [Game] handshake: session {0} opened", peer.SessionId());
    }
    if (peer.reconnects != m_reconnectsSeen) {
        m_reconnectsSeen = peer.reconnects;
        Engine::Log::InfoF("[DevServer] [Game] reconnect to session {0} answered", peer.SessionId());
    }
    if (peer.protocolErrors != m_protocolErrorsSeen) {
        m_protocolErrorsSeen = peer.protocolErrors;
        Engine::Log::Warning("[DevServer] [Game] the client's bytes did not decode; its socket was closed");
    }
    if (peer.pingsReceived.size() != m_pingsSeen) {
        m_pingsSeen = peer.pingsReceived.size();
        Engine::Log::Info("[DevServer] [Game] keep-alive ping answered");
    }

    // Taken out first: handling sends, and sending may touch the peer's lists.
    std::vector<LoopbackPeer::MessagePtr> received;
    received.swap(peer.received);
    peer.receivedIds.clear();
    for (const auto& message : received) {
        try {
            Handle(*message);
        } catch (const std::exception& e) {
            Engine::Log::ErrorF("[DevServer] [Game] handling {0} failed: {1}", TypeName(*message), e.what());
        }
    }
    // What the features do by themselves (a scripted opponent's moves), once the player is in.
    if (m_hadClient && !m_features.empty()) {
        MsgItems::ItemList moves;
        moves.set_who(m_player.userId);
        moves.set_game_time(NowMilliseconds());
        moves.set_system_time(NowMilliseconds());
        for (DevFeature* feature : m_features) feature->Tick(moves);
        if (moves.changed_size() > 0 || moves.notifies_size() > 0 || moves.deleted_size() > 0) Send(moves);
    }
    // Whatever the handling queued goes out in this step, not the next one.
    if (!received.empty() || m_hadClient) peer.Poll();
}

void DevGameServer::Handle(const google::protobuf::Message& message) {
    // The debug text leaves secrets (the log-in token among them) out.
    Engine::Log::InfoF("[DevServer] [Game] received {0} {1}", TypeName(message), BrisenKovald::Protocol::ToDebugString(message));
    const auto* descriptor = message.GetDescriptor();
    if (descriptor == MsgClient::LoginByToken::descriptor()) {
        const auto& login = static_cast<const MsgClient::LoginByToken&>(message);
        if (!m_player.loginToken.empty() && login.token() == m_player.loginToken) {
            AcceptLogin("by token");
        } else {
            RefuseLogin("the token is not the one the selection endpoint handed out");
        }
    } else if (descriptor == MsgClient::Login::descriptor()) {
        const auto& login = static_cast<const MsgClient::Login&>(message);
        if (login.user_name().empty()) {
            RefuseLogin("no user name");
        } else {
            m_player.userName = login.user_name();
            AcceptLogin("by user name (developer connection)");
        }
    } else if (descriptor == MsgClient::RequestUserInfo::descriptor()) {
        const auto& request = static_cast<const MsgClient::RequestUserInfo&>(message);
        MsgClient::UserInfo info;
        info.set_user_id(request.whom());
        info.set_name(request.whom() == m_player.userId ? m_player.userName : "Player " + std::to_string(request.whom()));
        info.set_create_time(NowMilliseconds());
        auto* level = info.add_additional();
        level->set_id("level");
        level->add_num(1);
        Send(info);
    } else if (DevLeaderboards::Answer(message, m_player.userId, [this](const google::protobuf::Message& reply) { Send(reply); })) {
        Engine::Log::Info("[DevServer] [Game] answered the leaderboard request with the scripted top");
    } else if (descriptor == MsgItems::ApplyAction::descriptor()) {
        // The first feature whose action it is answers it; then each feature follows the answer
        // (a spin's stars raise the level). The clocks move on in every answer.
        MsgItems::ItemList list;
        list.set_who(m_player.userId);
        list.set_game_time(NowMilliseconds());
        list.set_system_time(NowMilliseconds());
        const auto& action = static_cast<const MsgItems::ApplyAction&>(message);
        bool answered = false;
        for (DevFeature* feature : m_features) {
            if (feature->Answer(action, list)) {
                answered = true;
                break;
            }
        }
        if (answered) {
            for (DevFeature* feature : m_features) feature->Follow(action, list);
        }
        Send(list);
        if (!answered) Engine::Log::Info("[DevServer] [Game] no feature answers this action: it changes nothing");
    } else {
        MsgItems::ItemList list;
        list.set_who(m_player.userId);
        list.set_game_time(NowMilliseconds());
        list.set_system_time(NowMilliseconds());
        if (m_cheats->Answer(message, m_wallet, list) && list.changed_size() > 0) Send(list);
    }
}

void DevGameServer::OnStoreReceiptAccepted() {
    MsgItems::ItemList list;
    list.set_who(m_player.userId);
    list.set_game_time(NowMilliseconds());
    list.set_system_time(NowMilliseconds());
    if (m_shop->CompleteStorePurchase(list)) Send(list);
}

void DevGameServer::AcceptLogin(const std::string& how) {
    ++m_loginsAccepted;
    Engine::Log::InfoF("[DevServer] [Game] log-in {0} accepted: user {1} \"{2}\"", how, m_player.userId, m_player.userName);
    MsgClient::LoginReply reply;
    reply.set_id(m_player.userId);
    Send(reply);
    SendInitialState();
}

void DevGameServer::RefuseLogin(const std::string& why) {
    Engine::Log::WarningF("[DevServer] [Game] log-in refused ({0}): LoginReply with id 0", why);
    Send(MsgClient::LoginReply());
}

void DevGameServer::SendInitialState() {
    MsgClient::PeerPermissions permissions;
    permissions.set_cheats(m_player.cheatsAllowed);
    Send(permissions);

    MsgConfig::SharedConfig shared;
    std::string clientConfig = kClientConfig;
    if (m_player.quietStart) {
        // No offer at the session start: its trigger keeps only the regular reward box's window,
        // which shows nothing unless the log-in brought a box (--reward-boxes).
        const std::string sessionStart = R"({"trigger":"SessionStart","layers":[)";
        const std::size_t from = clientConfig.find(sessionStart);
        const std::size_t to = clientConfig.find(R"({"trigger":"EnterMap")");
        if (from != std::string::npos && to != std::string::npos && to > from) {
            clientConfig.replace(from, to - from,
                                 R"({"trigger":"SessionStart","layers":[)"
                                 R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ReturnBonus","weight":1}]}]},)");
        }
    }
    if (!m_player.duelChat) {
        // The duel's chat off: the client offers no chat button.
        const std::string on = R"("chatEnabled":true)";
        if (const std::size_t at = clientConfig.find(on); at != std::string::npos) clientConfig.replace(at, on.size(), R"("chatEnabled":false)");
    }
    if (m_player.challengeOffer) {
        // The session start first offers the challenge, when it asks for it (never played, or idle).
        const std::string sessionStart = R"({"trigger":"SessionStart","layers":[)";
        const std::size_t at = clientConfig.find(sessionStart);
        if (at != std::string::npos) {
            const std::size_t after = at + sessionStart.size();
            const bool alone = after < clientConfig.size() && clientConfig[after] == ']';
            clientConfig.insert(after, std::string(R"({"type":"windows","maxWindows":1,"widgets":[{"offerWidget":"ChallengeOffer","weight":1}]})") +
                                           (alone ? "" : ","));
        }
    }
    shared.set_client_config(clientConfig);
    AddJackpotChain(shared, ItemType::jackpotB1, DevJackpot::StageLimits);
    AddJackpotChain(shared, ItemType::jackpotS, std::array<std::int32_t, 2>{0, 500});
    for (const char* location : kLocations) shared.add_locations(location);
    // VIP: 70 energy and 5 shields at most; a purchase grants more energy, the full attack and
    // raid rewards and the collect-all button.
    for (const auto& [feature, value] : {std::pair{PremiumFeature::EnergyNum, 70}, std::pair{PremiumFeature::ShieldsNum, 5}}) {
        auto* desc = shared.add_premium_features();
        desc->set_feature_id(static_cast<std::int32_t>(feature));
        desc->set_value(value);
    }
    for (const PremiumFeature feature : {PremiumFeature::EnergyNum, PremiumFeature::ActionAd, PremiumFeature::CollectAll}) {
        shared.add_premium_next(static_cast<std::int32_t>(feature));
    }
    m_daily->AddSharedConfig(shared);
    DevMinigames::FillShared(shared);
    DevChallengeItems::FillShared(shared);
    Send(shared);

    // Descriptors first: the client skips an item whose type it has no descriptor for.
    MsgItemsDesc::ClientItemDescriptorList descriptors;
    descriptors.set_who(m_player.userId);
    Describe(descriptors, ItemType::coins, ItemClass::coins);
    Describe(descriptors, ItemType::energy, ItemClass::energy);
    Describe(descriptors, ItemType::shield, ItemClass::shield);
    Describe(descriptors, ItemType::diamonds, ItemClass::diamonds);
    Describe(descriptors, ItemType::level, ItemClass::level);
    m_shop->Describe(descriptors);
    Describe(descriptors, ItemType::toolRepair, ItemClass::toolRepair);
    Describe(descriptors, ItemType::toolLocationShield, ItemClass::toolLocationShield);
    Describe(descriptors, ItemType::toolCollectRestart, ItemClass::toolCollectRestart);
    DescFlag(Describe(descriptors, ItemType::linkReward, ItemClass::linkReward), "active", !m_player.quietStart);
    // No hint of the slot machine's pop-ups unless asked for: each would open on entering it.
    DescribeHint(descriptors, ItemType::hintNoAds, "noAds", false);
    if (m_player.slotHints) DescribeHint(descriptors, ItemType::hintBandit, "bandit", true);
    DescText(Describe(descriptors, ItemType::bonusBanditCoinsFactor, ItemClass::bonus), "style", "coins_x2");
    Describe(descriptors, ItemType::bonusScoresFactor, ItemClass::bonus);
    Describe(descriptors, ItemType::bonusBanditGoldFactor, ItemClass::bonus);
    DescFlag(Describe(descriptors, ItemType::bonusPremium, ItemClass::premium), "disabled", false);
    m_jackpot = std::make_unique<DevJackpot>(m_banditSeed);
    m_jackpot->Describe(descriptors);
    DevLocations::Describe(descriptors);
    m_daily->Describe(descriptors);
    DevMinigames::Describe(descriptors);
    DevCollect::Describe(descriptors);
    DevChallenges::Describe(descriptors);
    DevCompetition::Describe(descriptors);
    DevMiniTournament::Describe(descriptors);
    DevChallengeItems::Describe(descriptors);
    DevRaid::Describe(descriptors);
    m_progression->Describe(descriptors);
    m_tutorial->Describe(descriptors);
    MsgItems::Initial initial;
    MsgItems::ItemList& list = *initial.mutable_items();
    list.set_who(m_player.userId);
    list.set_game_time(NowMilliseconds());
    list.set_system_time(NowMilliseconds());
    list.set_initial(true);
    // Thousands: 2,500,000 coins, or 100,000 with --low-wallet (below the price of every build).
    AddItem(list, 1, ItemType::coins).set_num3(m_player.lowWallet ? 100 : 2500);
    MsgItems::Item& energy = AddItem(list, 2, ItemType::energy);
    energy.set_num1(m_player.lowWallet ? 0 : 50);
    energy.set_num2(50);
    NamedInt(energy, "atOnce", 1);
    NamedInt(energy, "baseMax", 50);
    NamedLong(energy, "timeTo", 0);  // full: no regeneration running
    NamedLong(energy, "duration", 0);
    MsgItems::Item& shield = AddItem(list, 3, ItemType::shield);
    shield.set_num1(1);
    shield.set_num2(3);
    AddItem(list, 4, ItemType::diamonds).set_num1(25);
    m_level->AddInitialState(list);
    m_shop->AddItems(list, NowMilliseconds());
    AddItem(list, 6, ItemType::toolRepair).set_num1(m_player.noRepairTools ? 0 : 3);
    AddItem(list, 7, ItemType::toolLocationShield).set_num1(1);
    AddItem(list, 8, ItemType::toolCollectRestart).set_num1(2);
    MsgItems::Item& link = AddItem(list, 9, ItemType::linkReward);  // 50,000 coins and 5 diamonds
    NamedInt(link, "rewardType0", static_cast<std::int32_t>(ItemType::coins));
    NamedInt(link, "rewardNum0", 50);
    NamedInt(link, "rewardType1", static_cast<std::int32_t>(ItemType::diamonds));
    NamedInt(link, "rewardNum1", 5);
    AddItem(list, 11, ItemType::hintNoAds);
    if (m_player.slotHints) AddItem(list, 10, ItemType::hintBandit);
    // Coins won at the slot machine count twice for the next hour.
    const auto addBonus = [&](std::int32_t id, ItemType type, BrisenKovald::Enums::BonusType bonusType) {
        MsgItems::Item& bonus = AddItem(list, id, type);
        bonus.set_num1(static_cast<std::int32_t>(bonusType));
        bonus.set_num2(2000);  // thousandths: factor 2
        bonus.set_bit(true);
        NamedLong(bonus, "timeTo", NowMilliseconds() + 3'600'000);
        NamedLong(bonus, "duration", 3'600'000);
    };
    addBonus(13, ItemType::bonusBanditCoinsFactor, BrisenKovald::Enums::BonusType::BanditCoinsFactor);
    // Scores and gold bars count twice too, when asked for: the HUD's boosters show only a running bonus.
    if (m_player.boosters) {
        addBonus(8101, ItemType::bonusScoresFactor, BrisenKovald::Enums::BonusType::ScoresFactor);
        addBonus(8102, ItemType::bonusBanditGoldFactor, BrisenKovald::Enums::BonusType::BanditGoldFactor);
    }
    m_vip->AddInitialState(list);
    m_jackpot->AddItems(list, NowMilliseconds());
    m_locations->AddInitialState(list);
    // The collect game only when asked for; one minigame under way at a time: an unfinished raid or
    // attack takes its place.
    m_minigames->AddItems(list, NowMilliseconds());
    m_collect->AddItems(list, !m_player.unfinishedRaid && !m_player.unfinishedAttack);
    DevChallenges::AddItems(list, NowMilliseconds());
    m_daily->StartQuestAgain();  // each log-in starts the quest again (the daily bonus keeps its day)
    m_competition = std::make_unique<DevCompetition>(m_wallet);  // each log-in starts the race again
    m_competition->AddInitialState(list);
    m_shuffle->AddInitialState(list);
    m_miniTournament = std::make_unique<DevMiniTournament>(m_player.finishedCup, &m_wallet);  // each log-in starts it again
    m_miniTournament->AddItems(list, NowMilliseconds());
    m_challenge = std::make_unique<DevChallengeItems>(m_wallet, NowMilliseconds(), m_player.challengeEndsIn);  // and the challenge
    m_challenge->AddInitialState(list);
    m_raid = std::make_unique<DevRaid>(m_player.unfinishedRaid);  // each log-in starts the raid again
    m_raid->AddItems(list);
    m_attack = std::make_unique<DevAttack>(m_player.unfinishedAttack);  // and the attack
    m_attack->AddItems(list);
    m_progression->AddItems(list, NowMilliseconds());
    m_rewardBoxes->AddInitialState(list);
    m_tutorial->AddInitialState(list);
    // A fresh machine per log-in: the player starts again with the initial resources, which the
    // wallet holds from here on.
    m_wallet.Keep(list);
    m_bandit = std::make_unique<DevBandit>(*m_wallet.Find(ItemType::energy), *m_wallet.Find(ItemType::coins), m_banditSeed);
    m_bandit->Describe(descriptors);
    m_bandit->AddItems(list, NowMilliseconds());
    const MsgItems::Item* challengeLocation = nullptr;
    for (const MsgItems::Item& item : list.changed()) {
        if (item.id() == DevChallengeItems::LocationItemId) challengeLocation = &item;
    }
    m_bandit->SetMiniTournament(m_miniTournament.get());
    m_bandit->SetReels(m_reels.get());
    m_bandit->SetShields(m_wallet.Find(ItemType::shield));
    // The event and the tournament as the log-in sent them play on from here.
    const MsgItems::Item* event = nullptr;
    const MsgItems::Item* timeBonus = nullptr;
    const MsgItems::Item* tournament = nullptr;
    for (const MsgItems::Item& item : list.changed()) {
        if (item.id() == DevChallenges::PersonalEventItemId) event = &item;
        if (item.id() == DevChallenges::TimeBonusItemId) timeBonus = &item;
        if (item.id() == DevChallenges::TournamentItemId) tournament = &item;
    }
    m_personalEvent = std::make_unique<DevPersonalEvent>(event != nullptr ? *event : MsgItems::Item{},
                                                         timeBonus != nullptr ? timeBonus->num1() : 0,
                                                         timeBonus != nullptr ? TimeTo(*timeBonus) : 0, m_wallet);
    m_tournament = std::make_unique<DevTournament>(tournament != nullptr ? *tournament : MsgItems::Item{});
    if (challengeLocation != nullptr) m_bandit->AddChallengeMachine(list, DevChallengeItems::ChallengeNumber, *challengeLocation);
    DevScale::AddItems(descriptors, list, m_player.scaleItems, NowMilliseconds());
    ListFeatures();
    Send(descriptors);
    m_daily->AddItems(list, NowMilliseconds());
    Send(initial);
    const auto catalog = m_shop->Catalog();
    Send(catalog);
    DevChallenges::SendMessages(m_player.userId, NowMilliseconds(), [this](const google::protobuf::Message& message) { Send(message); });
    DevCompetition::SendMessages(NowMilliseconds(), [this](const google::protobuf::Message& message) { Send(message); });
    DevMiniTournament::SendMessages(m_player.userId, [this](const google::protobuf::Message& message) { Send(message); });
    m_raid->SendMessages([this](const google::protobuf::Message& message) { Send(message); });
    m_attack->SendMessages([this](const google::protobuf::Message& message) { Send(message); });
    Engine::Log::InfoF("[DevServer] [Game] sent the initial state: {0} items of {1} types", list.changed_size(),
                       descriptors.descs_size());
}

void DevGameServer::ListFeatures() {
    m_features = {m_shop.get(),       m_bandit.get(), m_jackpot.get(),        m_daily.get(),  m_minigames.get(), m_collect.get(),
                  m_raid.get(),       m_miniTournament.get(), m_attack.get(), m_progression.get(), m_locations.get(),
                  m_level.get(),      m_vip.get(),            m_shuffle.get(),  m_competition.get(), m_challenge.get(),
                  m_rewardBoxes.get(), m_tutorial.get(),
                  m_reels.get(),      m_personalEvent.get(),  m_tournament.get()};
}

void DevGameServer::Send(const google::protobuf::Message& message) {
    if (!m_peer) return;
    Engine::Log::InfoF("[DevServer] [Game] sending {0}", TypeName(message));
    m_peer->Send(message);
}

}  // namespace Varko::DevServer
