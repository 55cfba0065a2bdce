#pragma once
// Everything a client needs to run on one machine, on 127.0.0.1 only: the server-selection
// endpoint with the environment methods, the bundle resource server with the start-up bundles,
// and the game server. It makes a fresh RSA key pair and fresh wire constants at every start and
// writes the client configuration file that points a client at itself.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varko::Testing {
class LoopbackWebBackend;
class ResourceServer;
}

namespace Varko::DevServer {

class DevGameServer;

struct DevServerOptions {
    /// The selection endpoint listens at `portBase`, the resource server at +1, the game server at
    /// +2; 0 takes three free ports.
    int portBase = 0;
    /// Bundles and served files below it.
    std::filesystem::path dataDir = "devserver-data";
    /// The client configuration file (default: "client-config.json" in `dataDir`).
    std::filesystem::path configOut;
    /// The peer permissions allow cheats (the developer console's requests).
    bool grantCheats = false;
    bool showHelp = false;
    /// The player starts in a raid under way (one key used): the raid screen opens over the map.
    bool unfinishedRaid = false;
    bool unfinishedAttack = false;
    /// The log-in also sends a finished mini-tournament cup with its standings and prize.
    bool finishedCup = false;
    /// The first location, completed before, starts damaged: its buildings to repair, or all at
    /// once with a repair tool.
    bool damagedTown = false;
    /// The log-in restores a collect game under way (its screen opens over the map); without it a
    /// run lands on the map.
    bool collectAtLogin = false;
    /// The first spin of the slot machine grants a parrot game.
    bool parrotOnSpin = false;
    /// The first spin of the slot machine wins a collect game, which opens with its introduction.
    bool collectOnSpin = false;
    /// The slot machine's welcome hint is active: entering the slot machine shows its pop-up.
    bool slotHints = false;
    /// The log-in brings no window of its own (no gift box, no link reward to take, no offer at the
    /// session start): the map is quiet at once.
    bool quietStart = false;
    /// The session start offers the challenge while it asks for it (the offer scheduler's
    /// SessionStart trigger lists it first).
    bool challengeOffer = false;
    /// The log-in adds this many items of a long-played account (buildings, journal entries,
    /// achievements, friends), to run the client at that size.
    int items = 0;
    /// The log-in adds a regular reward box and a survey reward box.
    bool rewardBoxes = false;
    /// The player holds no repair tool (the tool entry at 0).
    bool noRepairTools = false;
    /// The log-in adds a running score bonus and a running gold-bar bonus beside the coin bonus.
    bool boosters = false;
    /// The third location opened while the player was away: the log-in brings its opening gifts.
    bool newLocation = false;
    /// The player is in the tutorial, at its last step (a build completes it).
    bool tutorial = false;
    /// The player starts with 100 thousand coins and no energy.
    bool lowWallet = false;
    /// The duel's chat is off: the client configuration disables it and the opponent says nothing.
    bool noDuelChat = false;
    /// The challenge's time runs out this many seconds after the log-in (0: three days).
    int challengeEndsIn = 0;
    /// The results the next spins of the slot machines land on, in order ("Coin,Coin,Coin/Bag,Bag,Coin"),
    /// before the seeded draws go on.
    std::string reels;
};

/// Parses the arguments after the program name; throws std::invalid_argument with a message fit
/// for the user.
[[nodiscard]] DevServerOptions ParseDevServerOptions(const std::vector<std::string>& arguments);
[[nodiscard]] const char* DevServerUsage();

/// Main thread only, apart from the HTTP peers' own threads, which only answer.
class DevServer final {
public:
    /// Makes the bundles and the key pair, opens the three ports and writes the configuration
    /// file (atomically, so a reader never sees half of it). Throws std::runtime_error naming what
    /// failed.
    explicit DevServer(const DevServerOptions& options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// One step: the game server's socket work, then a log line for every web and bundle request
    /// that arrived since the last step.
    void Poll();

    [[nodiscard]] DevGameServer& Game() { return *m_game; }
    [[nodiscard]] const std::filesystem::path& ConfigFile() const { return m_configFile; }
    /// The client configuration as written.
    [[nodiscard]] const nlohmann::ordered_json& ClientConfig() const { return m_clientConfig; }

private:
    void LogRequests();

    std::unique_ptr<Testing::LoopbackWebBackend> m_web;
    std::unique_ptr<Testing::ResourceServer> m_resources;
    std::unique_ptr<DevGameServer> m_game;
    std::filesystem::path m_configFile;
    nlohmann::ordered_json m_clientConfig;
    std::size_t m_webCallsLogged = 0;
    std::size_t m_resourceRequestsLogged = 0;
};

}  // namespace Varko::DevServer
