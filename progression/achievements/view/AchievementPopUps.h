#pragma once
// The achievements' windows: the screen, the reward dialog and the toast of a level reached.

#include <cstdint>
#include <functional>

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Achievements {

struct AchievementPopUps final {
    AchievementPopUps() = delete;

    static constexpr const char* SCREEN_FIELD = "AchievementsScreen";
    static constexpr const char* REWARD_FIELD = "AchievementRewardPopup";
    static constexpr const char* NOTIFICATION_FIELD = "AchievementNotification";

    /// Queues the toast at the lowest priority for no animation, pop-up, minigame or notification.
    static void ShowAchievementNotification(Core::PopUpFactory& factory, std::int32_t achievementId, std::int64_t finishPoints);
    /// Opens the reward dialog; `hideAction` runs once when it has hidden.
    static void ShowAchievementRewardPopup(Core::PopUpFactory& factory, const BrisenKovald::Server::ItemOrBonus& reward,
                                           std::function<void()> hideAction);

    static void BuildScreenTemplate(Engine::GameObject& root);
    static void BuildRewardTemplate(Engine::GameObject& root);
    static void BuildNotificationTemplate(Engine::GameObject& root);
};

}  // namespace Varko::Achievements
