/*
 * Reads the command line, then builds a local server set: a web backend, a bundle server and a
 * game server. The constructor makes the bundles, the key and the session values first, starts the
 * servers, and then gives their real addresses to the web backend and to the client's
 * configuration file. The same session values go to the game server and into that file, so the two
 * have to come from the same run. After that the owner calls Poll repeatedly, which runs the game
 * server, logs new requests and passes accepted store receipts on to the game.
 */
#include "tools/devserver/DevServer.h"

#include "tools/devserver/DevProgression.h"

#include <fstream>
#include <stdexcept>

#include <openssl/rand.h>

#include "engine/Log.h"
#include "peers/network/RsaKeyPair.h"
#include "peers/resources/ResourceServer.h"
#include "peers/web/LoopbackWebBackend.h"
#include "server/network/SessionSettings.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevReels.h"
#include "tools/devserver/StartupBundles.h"

namespace Varko::DevServer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Draws again on a zero, so the constant is never 0. RAND_bytes returns 1 on success; any other
// result ends the start with an exception.
std::uint32_t RandomConstant() {
    std::uint32_t value = 0;
    while (value == 0) {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
            throw std::runtime_error("no secure random source");
        }
    }
    return value;
}

// A base of 0 stays 0 for each server, which asks for a free port. Otherwise 9000 gives 9000, 9001
// and 9002.
int PortAt(int base, int offset) { return base == 0 ? 0 : base + offset; }

// Writes beside the target and renames at the end, so a reader does not meet a half-written
// configuration. A bare file name has no parent path, and then no directory is made.
void WriteConfig(const fs::path& file, const Json& config) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << config.dump(2) << "\n";
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

/// A whole count from 0 to `max`; anything else throws `message`.
int Count(const std::string& text, int max, const char* message) {
    // stoi reports how many characters it read, so "12x" fails because 2 is not 3. An empty text
    // throws and leaves count at -1, which the range check refuses.
    std::size_t used = 0;
    int count = -1;
    try {
        count = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || count < 0 || count > max) throw std::invalid_argument(message);
    return count;
}

}  // namespace

// Goes through the arguments once and throws std::invalid_argument at the first one it cannot use.
// When an option with a value is repeated, the last one wins.
DevServerOptions ParseDevServerOptions(const std::vector<std::string>& arguments) {
    DevServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the index on, so the loop does not read the value as an option. Whatever comes
        // next is taken, even if it starts with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument("option " + argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--port-base") {
            const std::string& text = value();
            std::size_t used = 0;
            int port = -1;
            try {
                port = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The upper limit leaves room for the two ports after the base: 65533 + 2 = 65535.
            // Zero is allowed and means free ports.
            if (used != text.size() || port < 0 || (port > 0 && port < 1024) || port > 65533) {
                throw std::invalid_argument("--port-base must be 0 or a port from 1024 to 65533");
            }
            options.portBase = port;
        } else if (argument == "--config-out") {
            options.configOut = value();
        } else if (argument == "--data-dir") {
            options.dataDir = value();
        } else if (argument == "--unfinished-raid") {
            options.unfinishedRaid = true;
        } else if (argument == "--unfinished-attack") {
            options.unfinishedAttack = true;
        } else if (argument == "--finished-cup") {
            options.finishedCup = true;
        } else if (argument == "--damaged-town") {
            options.damagedTown = true;
        } else if (argument == "--collect-at-login") {
            options.collectAtLogin = true;
        } else if (argument == "--parrot") {
            options.parrotOnSpin = true;
        } else if (argument == "--collect-on-spin") {
            options.collectOnSpin = true;
        } else if (argument == "--slot-hints") {
            options.slotHints = true;
        } else if (argument == "--quiet-start") {
            options.quietStart = true;
        } else if (argument == "--challenge-offer") {
            options.challengeOffer = true;
        } else if (argument == "--items") {
            options.items = Count(value(), 100000, "--items must be a count from 0 to 100000");
        } else if (argument == "--challenge-ends-in") {
            options.challengeEndsIn = Count(value(), 86400, "--challenge-ends-in must be seconds from 1 to 86400");
            // Count accepts 0, so the lower limit of 1 needs its own check.
            if (options.challengeEndsIn == 0) throw std::invalid_argument("--challenge-ends-in must be seconds from 1 to 86400");
        } else if (argument == "--reward-boxes") {
            options.rewardBoxes = true;
        } else if (argument == "--no-repair-tools") {
            options.noRepairTools = true;
        } else if (argument == "--boosters") {
            options.boosters = true;
        } else if (argument == "--new-location") {
            options.newLocation = true;
        } else if (argument == "--tutorial") {
            options.tutorial = true;
        } else if (argument == "--low-wallet") {
            options.lowWallet = true;
        } else if (argument == "--no-duel-chat") {
            options.noDuelChat = true;
        } else if (argument == "--reels") {
            options.reels = value();
            (void)DevReels::Parse(options.reels);  // a symbol the reels lack is the user's to hear of now
        } else if (argument == "--grant-cheats") {
            options.grantCheats = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only sets a flag; the arguments after it are still checked.
            options.showHelp = true;
        } else {
            throw std::invalid_argument("unknown option " + argument);
        }
    }
    // Worked out after the loop, so --data-dir counts wherever it stands on the command line.
    if (options.configOut.empty()) options.configOut = options.dataDir / "client-config.json";
    return options;
}

// Kept by hand: a new option needs its branch in ParseDevServerOptions and its lines here. The
// port offsets in the text must agree with the PortAt calls in the constructor.
const char* DevServerUsage() {
    return "usage: varko-devserver [--port-base N] [--data-dir DIR] [--config-out FILE] [--unfinished-raid]\n"
           "                      [--unfinished-attack] [--grant-cheats] [--finished-cup] [--collect-at-login]\n"
           "                      [--parrot] [--quiet-start] [--damaged-town] [--collect-on-spin]\n"
           "                      [--challenge-offer] [--items N] [--reward-boxes] [--no-repair-tools]\n"
           "                      [--boosters] [--slot-hints]\n"
           "                      [--new-location] [--tutorial] [--low-wallet] [--reels SPINS] [--challenge-ends-in S]\n"
           "                      [--no-duel-chat]\n"
           "  --port-base N     selection endpoint at N, bundles at N+1, game server at N+2 (default 0: free ports)\n"
           "  --data-dir DIR    generated bundles and served files (default ./devserver-data)\n"
           "  --config-out FILE the client configuration for varko-client --config (default DIR/client-config.json)\n"
           "  --unfinished-raid the player starts in a raid under way (one of three keys used)\n"
           "  --unfinished-attack the player starts in an attack under way (three rockets left)\n"
           "  --grant-cheats    the peer may cheat: the developer console's requests are answered\n"
           "  --finished-cup    the log-in also sends a finished mini-tournament cup (second place) to collect\n"
           "  --collect-at-login the log-in restores a collect game under way (without it the run lands on the map;\n"
           "                    an unfinished raid or attack takes its place)\n"
           "  --parrot          the first spin of the slot machine grants a parrot game of three parrots\n"
           "  --collect-on-spin the first spin of the slot machine wins a collect game (it opens with its introduction)\n"
           "  --slot-hints      the player's slot-machine welcome hint is active: entering the slot machine shows its pop-up\n"
           "  --quiet-start     no window at log-in (no gift box, no link reward, no session-start offers)\n"
           "  --damaged-town    the first location, completed before, is damaged: two buildings to repair\n"
           "                    (50,000 coins each, or all at once with one of the player's repair tools)\n"
           "  --challenge-offer the session start offers the challenge while it asks for it (never played or idle)\n"
           "  --items N         the log-in adds N items of a long-played account (buildings, journal, achievements, friends)\n"
           "  --reward-boxes    the log-in adds a regular reward box (its window at the session start) and a survey box\n"
           "  --no-repair-tools the player holds no repair tool (with --damaged-town the fast repair opens the tools' shop)\n"
           "  --boosters        the log-in adds a running score bonus and a running gold-bar bonus\n"
           "  --new-location    the third location opened while the player was away: the log-in brings its opening gifts\n"
           "  --tutorial        the player is in the tutorial at its last step, the first build, which finishes it\n"
           "  --low-wallet      the player starts with 100,000 coins and no energy: a build or a spin is refused\n"
           "  --no-duel-chat    the duel's chat is off: the client configuration disables it, the opponent says nothing\n"
           "  --challenge-ends-in S the challenge's time runs out S seconds after the log-in: it ends, unfinished\n"
           "  --reels SPINS     the next spins of the slot machines land on these results, in order: spins\n"
           "                    separated by '/', three symbols each by ',' (Coin,Coin,Coin/Bag,Coin,Bag/Jackpot,Jackpot,Jackpot),\n"
           "                    each one the machines' reels carry: Coin, Bag, Attack, Energy, Raid, Shield, Diamond, Jackpot\n"
           "Listens on 127.0.0.1 only. SIGUSR1 takes the game port down, SIGUSR2 brings it back;\n"
           "Ctrl-C or SIGTERM stops the server.\n";
}

DevServer::DevServer(const DevServerOptions& options) {
    // Comes first, because the resource server needs the folder and the client configuration needs
    // the paths and the bundle config.
    const StartupBundleSet bundles = WriteStartupBundles(options.dataDir);
    for (const auto& [name, hash] : bundles.hashes) Engine::Log::InfoF("[DevServer] [Bundles] {0} {1}", name, hash);

    Engine::Log::Info("[DevServer] making a fresh RSA key pair");
    // The key is new at each start, so a client configuration written by an earlier run holds a
    // public key that no longer matches.
    auto key = BrisenKovald::Network::Loopback::RsaKeyPair::Generate(2048);
    BrisenKovald::Network::SessionSettings session;
    session.serverPublicKeyXml = key->PublicXml();
    session.headerCheckConstant = RandomConstant();
    session.reconnectMagic = RandomConstant();

    // The three servers take offsets 0, 1 and 2 from the base port.
    m_web = std::make_unique<Testing::LoopbackWebBackend>(PortAt(options.portBase, 0));
    m_resources = std::make_unique<Testing::ResourceServer>(PortAt(options.portBase, 1));
    m_resources->ServeFolder("/externalbundles", bundles.externalBundles);

    DevPlayer player;
    // The player gets the token from the web backend's environment, so both servers work with the
    // same one.
    player.loginToken = m_web->Environment().token;
    player.unfinishedRaid = options.unfinishedRaid;
    player.unfinishedAttack = options.unfinishedAttack;
    player.cheatsAllowed = options.grantCheats;
    player.finishedCup = options.finishedCup;
    player.damagedTown = options.damagedTown;
    player.collectAtLogin = options.collectAtLogin;
    player.parrotOnSpin = options.parrotOnSpin;
    player.collectOnSpin = options.collectOnSpin;
    player.slotHints = options.slotHints;
    player.quietStart = options.quietStart;
    player.challengeOffer = options.challengeOffer;
    player.scaleItems = options.items;
    player.rewardBoxes = options.rewardBoxes;
    player.noRepairTools = options.noRepairTools;
    player.boosters = options.boosters;
    player.newLocation = options.newLocation;
    player.tutorial = options.tutorial;
    player.lowWallet = options.lowWallet;
    // The option is negative and the player's field positive, hence the inversion.
    player.duelChat = !options.noDuelChat;
    player.challengeEndsIn = options.challengeEndsIn;
    player.reels = options.reels;
    // Created after all the player fields are set. The cast loses nothing, since the highest port
    // the options allow is 65535.
    m_game = std::make_unique<DevGameServer>(session, key, static_cast<std::uint16_t>(PortAt(options.portBase, 2)), player);

    // A copy is edited and handed back below; changes made here have no effect before
    // SetLoginEnvironment.
    Testing::LoginEnvironment environment = m_web->Environment();
    environment.host = "127.0.0.1";
    // Asks the running server for its port, because with a base of 0 the number is not known
    // earlier.
    environment.ports = {"tcp:" + std::to_string(m_game->Port())};
    environment.externalResourcesBaseUrl = m_resources->BaseUrl();
    environment.userId = player.userId;
    environment.userName = player.userName;
    // Takes the environment by reference to add the news ids, so it has to run before the
    // environment is handed back.
    DevProgression::ScriptWeb(*m_web, environment);
    m_web->SetLoginEnvironment(environment);
    // Every store receipt is good here; the game server then reports the purchase's success.
    m_web->SetDefault("paymentHandleReceipt",
                      Testing::WebReply::Ok({{"transactionStatus", "PAYMENT_SUCCESS"}, {"skipAnalytics", true}, {"firebaseRevenue", 0}}));

    // Repeats the session values given to the game server and uses the web backend's actual
    // address. It is kept as a member as well as written to the file.
    m_clientConfig = {
        // Service ids and keys stay unset: the outside services are off against the dev server.
        {"services", Json::object()},
        {"session",
         {{"serverPublicKeyXml", session.serverPublicKeyXml},
          {"headerCheckConstant", session.headerCheckConstant},
          {"reconnectMagic", session.reconnectMagic}}},
        {"serverSelectionUrl", m_web->SelectionUrl()},
        {"developerConnectionParams", true},
        {"streamingAssets", bundles.streamingAssets.string()},
        {"bundleConfig", bundles.bundleConfig},
    };
    m_configFile = options.configOut;
    WriteConfig(m_configFile, m_clientConfig);

    Engine::Log::InfoF("[DevServer] selection endpoint {0}", m_web->SelectionUrl());
    Engine::Log::InfoF("[DevServer] environment methods {0}", m_web->CallUrl());
    Engine::Log::InfoF("[DevServer] bundles {0}/externalbundles/", m_resources->BaseUrl());
    Engine::Log::InfoF("[DevServer] game server 127.0.0.1:{0}", m_game->Port());
    Engine::Log::InfoF("[DevServer] client configuration written to {0}", m_configFile.string());
}

// Defined here, where the server types are complete, as the unique pointers need for destroying
// them.
DevServer::~DevServer() = default;

// The game runs first, so a receipt found while logging reaches it after its own poll of this
// round.
void DevServer::Poll() {
    m_game->Poll();
    LogRequests();
}

// Besides logging, this is where an accepted receipt is passed to the game, so removing the call
// would also stop purchases from completing.
void DevServer::LogRequests() {
    // Payloads carry the device id and social credentials: only their length is logged.
    for (const auto& call : m_web->CallsSince(m_webCallsLogged)) {
        // Counting each call as it is handled means the next round starts behind it, so one
        // receipt is reported to the game once.
        ++m_webCallsLogged;
        Engine::Log::InfoF("[DevServer] [Web] {0} {1} method \"{2}\", payload of {3} bytes", call.verb, call.path,
                           call.method, call.payload ? call.payload->size() : 0);
        if (call.method == "paymentHandleReceipt") m_game->OnStoreReceiptAccepted();
    }
    // Compares the totals first, so the request log is copied only when something new has come in.
    if (static_cast<std::size_t>(m_resources->TotalRequests()) == m_resourceRequestsLogged) return;
    const auto requests = m_resources->RequestLog();
    // The member itself is the loop index: with 3 logged and 5 in the log, entries 3 and 4 are
    // written and it ends at 5.
    for (; m_resourceRequestsLogged < requests.size(); ++m_resourceRequestsLogged) {
        Engine::Log::InfoF("[DevServer] [Bundles] GET {0}", requests[m_resourceRequestsLogged]);
    }
}

}  // namespace Varko::DevServer
