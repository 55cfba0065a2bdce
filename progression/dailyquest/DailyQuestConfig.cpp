#include "progression/dailyquest/DailyQuestConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Varko::DailyQuest {

namespace Bundles = Framework::Bundles;

namespace {

std::string TextOrEmpty(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

const Bundles::AssetType& DailyQuestConfig::Type() {
    static const Bundles::AssetType type{"DailyQuestConfig", &Bundles::LoadJsonAsset<DailyQuestConfig>};
    return type;
}

std::shared_ptr<DailyQuestConfig> DailyQuestConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& /*context*/) {
    if (!json.is_object()) throw std::invalid_argument("DailyQuestConfig is not an object");
    auto config = std::make_shared<DailyQuestConfig>();
    config->dailyQuestPopup.templatePath = TextOrEmpty(json, "dailyQuestPopup");
    config->dailyQuestRewardPopup.templatePath = TextOrEmpty(json, "dailyQuestRewardPopup");
    config->dailyQuestNotificationPopup.templatePath = TextOrEmpty(json, "dailyQuestNotificationPopup");
    return config;
}

}  // namespace Varko::DailyQuest
