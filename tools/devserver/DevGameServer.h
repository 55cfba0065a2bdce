#pragma once
// The game server of the dev server: the loopback session peer plus a scripted log-in. It answers
// a log-in with the reply, the permissions, a shared configuration, the item descriptors and an
// initial item list with the player's resources; it logs every message it receives (secrets
// left out) and answers the player's item actions as a small server would, each feature's rules
// in its own module (`DevFeature`): prices taken from and rewards added to the player's resources
// (`DevWallet`), the items' updates and the feature's notifications sent back. A test and
// development tool, not a game server.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/network/SessionSettings.h"
#include "tools/devserver/DevWallet.h"

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Network::Loopback {
class LoopbackPeer;
class RsaKeyPair;
}

namespace Varko::DevServer {

class DevBandit;
class DevJackpot;
class DevDaily;
class DevMinigames;
class DevCollect;
class DevAttack;
class DevRaid;
class DevProgression;
class DevShop;
class DevCheats;
class DevMiniTournament;
class DevCompetition;
class DevChallengeItems;
class DevFeature;
class DevLevel;
class DevVip;
class DevLocations;
class DevShuffle;
class DevRewardBoxes;
class DevTutorial;
class DevReels;
class DevPersonalEvent;
class DevTournament;

/// The one player the dev server knows.
struct DevPlayer {
    std::int64_t userId = 1001;
    std::string userName = "DevPlayer";
    /// The token the selection endpoint hands out; a `LoginByToken` with another one is refused
    /// with a reply of id 0. Never logged.
    std::string loginToken;
    /// Starts each log-in in a raid under way (`DevRaid`).
    bool unfinishedRaid = false;
    /// The player starts in an attack under way.
    bool unfinishedAttack = false;
    /// The peer permissions' cheats flag (the --grant-cheats option).
    bool cheatsAllowed = false;
    /// Each log-in also sends a finished mini-tournament cup (the --finished-cup option).
    bool finishedCup = false;
    /// The first location starts damaged (the --damaged-town option).
    bool damagedTown = false;
    /// Each log-in restores a collect game under way (the --collect-at-login option).
    bool collectAtLogin = false;
    /// The first spin of the slot machine grants a parrot game (the --parrot option).
    bool parrotOnSpin = false;
    /// The first spin of the slot machine wins a collect game (the --collect-on-spin option).
    bool collectOnSpin = false;
    /// The log-in brings the slot machine's welcome hint (the --slot-hints option).
    bool slotHints = false;
    /// The log-in brings no window of its own (the --quiet-start option).
    bool quietStart = false;
    /// The session start offers the challenge (the --challenge-offer option).
    bool challengeOffer = false;
    /// Items of a long-played account the log-in adds (the --items option).
    std::int32_t scaleItems = 0;
    /// A regular and a survey reward box at each log-in (the --reward-boxes option).
    bool rewardBoxes = false;
    /// No repair tool (the --no-repair-tools option).
    bool noRepairTools = false;
    /// Score and gold-bar bonuses at the log-in (the --boosters option).
    bool boosters = false;
    /// The third location opens with its gifts (the --new-location option).
    bool newLocation = false;
    /// The tutorial runs (the --tutorial option).
    bool tutorial = false;
    /// Few coins and no energy (the --low-wallet option).
    bool lowWallet = false;
    /// The duel's chat is on (off with the --no-duel-chat option).
    bool duelChat = true;
    /// Seconds from the log-in to the challenge's end by time; 0: three days (the
    /// --challenge-ends-in option).
    std::int32_t challengeEndsIn = 0;
    /// The results the next spins land on, in the --reels option's words (`DevReels::Parse`).
    std::string reels;
};

/// Listens on 127.0.0.1 at one port. Main thread only: `Poll` does one non-blocking step.
class DevGameServer final {
public:
    /// `port` 0 takes any free port, which `Port` then names and `Up` reuses.
    DevGameServer(BrisenKovald::Network::SessionSettings settings,
                  std::shared_ptr<BrisenKovald::Network::Loopback::RsaKeyPair> key, std::uint16_t port, DevPlayer player);
    ~DevGameServer();
    DevGameServer(const DevGameServer&) = delete;
    DevGameServer& operator=(const DevGameServer&) = delete;

    [[nodiscard]] std::uint16_t Port() const noexcept { return m_port; }
    [[nodiscard]] bool IsUp() const noexcept { return m_peer != nullptr; }

    /// Resets the client's socket, closes the port and forgets every session, as a crashed server
    /// would: the client's reconnect is refused until `Up`.
    void Down();
    /// Listens again on the same port (a fresh server: old sessions are unknown). False, with an
    /// error line, when the port cannot be bound.
    bool Up();

    void Poll();

    /// The web service accepted a store receipt: the purchase waiting for it succeeds.
    void OnStoreReceiptAccepted();

    /// Log-ins answered with a non-zero id (tests and the log).
    [[nodiscard]] int LoginsAccepted() const noexcept { return m_loginsAccepted; }

private:
    void Handle(const google::protobuf::Message& message);
    void AcceptLogin(const std::string& how);
    void RefuseLogin(const std::string& why);
    void SendInitialState();
    void Send(const google::protobuf::Message& message);
    /// The features in the order an action is offered to them (rebuilt at each log-in, whose
    /// features are made again).
    void ListFeatures();

    BrisenKovald::Network::SessionSettings m_settings;
    std::shared_ptr<BrisenKovald::Network::Loopback::RsaKeyPair> m_key;
    std::uint16_t m_port = 0;
    DevPlayer m_player;
    std::unique_ptr<BrisenKovald::Network::Loopback::LoopbackPeer> m_peer;
    DevWallet m_wallet;
    /// Declared before the features that point at them.
    std::unique_ptr<DevLevel> m_level;
    std::unique_ptr<DevVip> m_vip;
    std::unique_ptr<DevShop> m_shop;
    std::unique_ptr<DevLocations> m_locations;
    /// Declared before `m_bandit`, which points at it.
    std::unique_ptr<DevMiniTournament> m_miniTournament;
    std::unique_ptr<DevBandit> m_bandit;
    /// The scripted spins, used up across log-ins (a reconnect does not play them again).
    std::unique_ptr<DevReels> m_reels;
    std::unique_ptr<DevPersonalEvent> m_personalEvent;
    std::unique_ptr<DevTournament> m_tournament;
    std::unique_ptr<DevJackpot> m_jackpot;
    /// The slot machine's draws repeat from run to run.
    std::uint32_t m_banditSeed = 26;
    std::unique_ptr<DevDaily> m_daily;
    std::unique_ptr<DevMinigames> m_minigames;
    std::unique_ptr<DevCollect> m_collect;
    std::unique_ptr<DevRaid> m_raid;
    std::unique_ptr<DevAttack> m_attack;
    std::unique_ptr<DevProgression> m_progression;
    std::unique_ptr<DevCheats> m_cheats;
    std::unique_ptr<DevShuffle> m_shuffle;
    std::unique_ptr<DevCompetition> m_competition;
    std::unique_ptr<DevRewardBoxes> m_rewardBoxes;
    std::unique_ptr<DevTutorial> m_tutorial;
    std::unique_ptr<DevChallengeItems> m_challenge;
    std::vector<DevFeature*> m_features;
    bool m_hadClient = false;
    int m_handshakesSeen = 0;
    int m_reconnectsSeen = 0;
    int m_protocolErrorsSeen = 0;
    std::size_t m_pingsSeen = 0;
    int m_loginsAccepted = 0;
};

}  // namespace Varko::DevServer
