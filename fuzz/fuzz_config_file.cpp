// The client's --config file: the text parsed as JSON, then read into the game's options, as the
// executable does at start-up. Any text may arrive (a damaged or hand-edited file); what does not
// fit is an error with a message, never a crash.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "game/GameOptions.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzSeeds.h"

namespace {

using namespace VarkoFuzz;

std::vector<Bytes> Seeds() {
    return {ToBytes(R"({
  "session": {"serverPublicKeyXml": "<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
              "headerCheckConstant": 1592581649, "reconnectMagic": 195948557},
  "serverSelectionUrl": "http://127.0.0.1:7100/select",
  "developerConnectionParams": true,
  "streamingAssets": "streaming",
  "services": {"adsAppKey": "k", "analyticsKey": "a"},
  "bundleConfig": {"bundleVersion": "t1", "internalBundles": ["bundles", "base"], "startupBundles": ["startup"],
                   "dontReloadOnRestart": ["base"]}
})"),
            ToBytes(R"({"session": {"headerCheckConstant": -1}})"), ToBytes(R"({"bundleConfig": []})")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    Engine::Log::SetMainThread();
    Engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Engine::Json::Value config = Engine::Json::Parse(text);
        Varko::GameOptions options;
        Varko::ReadGameOptions(config, "/nonexistent/base", options);
    } catch (const std::exception& error) {
        (void)error.what();
    }
    return 0;
}
