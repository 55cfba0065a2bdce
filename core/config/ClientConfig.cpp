/*
 * Fills a client configuration from its JSON text in two ways: plain fields are copied out at
 * once, while the parsed document is kept so that features can read their sections from it later.
 * `bundles` is the one section read here in advance.
 */
#include "core/config/ClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Client {

namespace Json = Engine::Json;

const ClientConfig ClientConfig::DEFAULT{};

namespace {

void ReadFields(const Json::Value& object, ClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config,
                           shopCoinsGroupId, shopEnergyGroupId, shopDiamondGroupId, shopComboGroupId, premiumLotGroupId,
                           toolRepairGroupId, toolRestartCollectGroupId, userReportsFilter, userReportsEnabled,
                           locationPrizesMaxCount, matchingFriendWeight, matchingRandomWeight, matchingAttackFriendWeight,
                           matchingAttackRandomWeight, matchingRaidFriendWeight, matchingRaidRandomWeight,
                           justWokeUpInterval, requestTimeGuard);

    const auto bundles = object.find(ClientConfig::kBundles);
    if (bundles != object.end() && bundles->is_object()) {
        // Starts from a fresh record, so an empty `bundles` object still sets the optional, with
        // no timings and maxRetries 0; only a missing or non-object value leaves it unset.
        Framework::Bundles::BundleExternalConfig record;
        VARKO_READ_JSON_FIELDS(*bundles, record, quaityTimings, maxRetries);
        config.bundles = std::move(record);
    }
}

}  // namespace

ClientConfig ClientConfig::FromJsonText(std::string_view text) {
    ClientConfig config;
    // Returns before parsing, so `document` stays null, as in `DEFAULT`.
    if (text.empty()) return config;
    auto document = std::make_shared<Json::Value>(Json::Parse(text));
    if (!document->is_object()) throw Engine::JsonParseException("client config is not a JSON object");
    ReadFields(*document, config);
    // Must follow ReadFields, which still reads through the local pointer that this move empties.
    // Copies of the configuration then share one parsed tree.
    config.document = std::move(document);
    return config;
}

bool ClientConfig::HasSection(std::string_view key) const {
    if (!document) return false;
    const auto it = document->find(key);
    // A key that holds null, a number or an array counts as no section.
    return it != document->end() && it->is_object();
}

}  // namespace Varko::Client
