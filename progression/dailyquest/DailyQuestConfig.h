#pragma once
// The daily quest's settings asset: the templates of its three windows.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/config/GameConfig.h"

namespace Varko::DailyQuest {

/// Data of the asset bundles at `PATH`: a JSON object naming the registered templates of the
/// quest window, the chest pop-up and the task notification by their template paths.
class DailyQuestConfig final : public Framework::Bundles::Asset {
public:
    static constexpr const char* PATH = "Assets/Varko/DailyQuest/Settings/DailyQuestConfig.asset";

    Core::GameConfigTemplate dailyQuestPopup;
    Core::GameConfigTemplate dailyQuestRewardPopup;
    Core::GameConfigTemplate dailyQuestNotificationPopup;

    [[nodiscard]] Engine::GameObject* DailyQuestPopup() const { return dailyQuestPopup.Template(); }
    [[nodiscard]] Engine::GameObject* DailyQuestRewardPopup() const { return dailyQuestRewardPopup.Template(); }
    [[nodiscard]] Engine::GameObject* DailyQuestNotificationPopup() const { return dailyQuestNotificationPopup.Template(); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the value is not an object; a field that is no text
    /// stays empty.
    [[nodiscard]] static std::shared_ptr<DailyQuestConfig> FromJson(const nlohmann::json& json,
                                                                    Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::DailyQuest
