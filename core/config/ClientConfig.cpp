#include "core/config/ClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Client {

namespace Json = Engine::Json;

const ClientConfig ClientConfig::DEFAULT{};

namespace {

void ReadFields(const Json::Value& object, ClientConfig& config) {
    Json::Read(object, "shopCoinsGroupId", config.shopCoinsGroupId);
    Json::Read(object, "shopEnergyGroupId", config.shopEnergyGroupId);
    Json::Read(object, "shopDiamondGroupId", config.shopDiamondGroupId);
    Json::Read(object, "shopComboGroupId", config.shopComboGroupId);
    Json::Read(object, "premiumLotGroupId", config.premiumLotGroupId);
    Json::Read(object, "toolRepairGroupId", config.toolRepairGroupId);
    Json::Read(object, "toolRestartCollectGroupId", config.toolRestartCollectGroupId);
    Json::Read(object, "userReportsFilter", config.userReportsFilter);
    Json::Read(object, "userReportsEnabled", config.userReportsEnabled);
    Json::Read(object, "locationPrizesMaxCount", config.locationPrizesMaxCount);
    Json::Read(object, "matchingFriendWeight", config.matchingFriendWeight);
    Json::Read(object, "matchingRandomWeight", config.matchingRandomWeight);
    Json::Read(object, "matchingAttackFriendWeight", config.matchingAttackFriendWeight);
    Json::Read(object, "matchingAttackRandomWeight", config.matchingAttackRandomWeight);
    Json::Read(object, "matchingRaidFriendWeight", config.matchingRaidFriendWeight);
    Json::Read(object, "matchingRaidRandomWeight", config.matchingRaidRandomWeight);
    Json::Read(object, "justWokeUpInterval", config.justWokeUpInterval);
    Json::Read(object, "requestTimeGuard", config.requestTimeGuard);

    const auto bundles = object.find(ClientConfig::kBundles);
    if (bundles != object.end() && bundles->is_object()) {
        Framework::Bundles::BundleExternalConfig record;
        Json::Read(*bundles, "quaityTimings", record.quaityTimings);
        Json::Read(*bundles, "maxRetries", record.maxRetries);
        config.bundles = std::move(record);
    }
}

}  // namespace

ClientConfig ClientConfig::FromJsonText(std::string_view text) {
    ClientConfig config;
    if (text.empty()) return config;
    auto document = std::make_shared<Json::Value>(Json::Parse(text));
    if (!document->is_object()) throw Engine::JsonParseException("client config is not a JSON object");
    ReadFields(*document, config);
    config.document = std::move(document);
    return config;
}

bool ClientConfig::HasSection(std::string_view key) const {
    if (!document) return false;
    const auto it = document->find(key);
    return it != document->end() && it->is_object();
}

}  // namespace Varko::Client
