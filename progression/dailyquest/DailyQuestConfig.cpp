/*
 * Turns the JSON settings into a config object that holds three template paths, and describes the
 * asset type through which the bundle loader makes it.
 */
#include "progression/dailyquest/DailyQuestConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::DailyQuest {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

const Bundles::AssetType& DailyQuestConfig::Type() {
    // Built on the first call and shared afterwards, so each caller gets a reference to the same
    // object.
    static const Bundles::AssetType type{"DailyQuestConfig", &Bundles::LoadJsonAsset<DailyQuestConfig>};
    return type;
}

std::shared_ptr<DailyQuestConfig> DailyQuestConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& /*context*/) {
    // Only the outer shape is enforced: an array, a text or null throws here, before any config is
    // allocated.
    if (!json.is_object()) throw std::invalid_argument("DailyQuestConfig is not an object");
    auto config = std::make_shared<DailyQuestConfig>();
    config->dailyQuestPopup.templatePath = TextOrEmpty(json, "dailyQuestPopup");
    config->dailyQuestRewardPopup.templatePath = TextOrEmpty(json, "dailyQuestRewardPopup");
    config->dailyQuestNotificationPopup.templatePath = TextOrEmpty(json, "dailyQuestNotificationPopup");
    return config;
}

}  // namespace Varko::DailyQuest
