/*
 * Turns two JSON texts into bundle settings, with different strictness: the build's own resource
 * must be an object or reading throws, while the client configuration gives no record when its
 * `bundles` object can't be found. Inside either object reading is lenient, and a field of the
 * wrong type is passed over.
 */
#include "core/config/BundleConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Framework::Bundles {

namespace {
// A missing key and a value that is not an array both give an empty list; ["a", 3, "b"] gives "a",
// "b", in file order.
std::vector<std::string> Names(const nlohmann::json& json, const char* key) {
    std::vector<std::string> names;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return names;
    for (const auto& name : *it) {
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return names;
}
}  // namespace

BundleConfig BundleConfig::FromJson(std::string_view jsonText) {
    // With exceptions off, a text that does not parse comes back as a discarded value, which is
    // not an object, so the next check covers both failures.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (!json.is_object()) throw std::invalid_argument("BundleConfig is not a JSON object");
    BundleConfig config;
    if (const auto version = json.find("bundleVersion"); version != json.end() && version->is_string()) {
        config.bundleVersion = version->get<std::string>();
    }
    config.internalBundles = Names(json, "internalBundles");
    config.startupBundles = Names(json, "startupBundles");
    config.dontReloadOnRestart = Names(json, "dontReloadOnRestart");
    // Keeps "absent" apart from "empty": without the key the optional stays unset, while [] or a
    // value of the wrong type sets it to an empty list.
    if (json.contains("firstLoadedBundles")) config.firstLoadedBundles = Names(json, "firstLoadedBundles");
    return config;
}

std::optional<BundleExternalConfig> BundleExternalConfig::FromClientConfigJson(std::string_view jsonText) {
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto bundles = json.find("bundles");
    if (bundles == json.end() || !bundles->is_object()) return std::nullopt;
    BundleExternalConfig config;
    if (const auto timings = bundles->find("quaityTimings"); timings != bundles->end() && timings->is_array()) {
        for (const auto& limit : *timings) {
            // Fractions are dropped, not rounded: [5, 7.5, 20] gives 5, 20.
            if (limit.is_number_integer()) config.quaityTimings.push_back(limit.get<int>());
        }
    }
    if (const auto retries = bundles->find("maxRetries"); retries != bundles->end() && retries->is_number_integer()) {
        config.maxRetries = retries->get<int>();
    }
    return config;
}

}  // namespace Varko::Framework::Bundles
