#pragma once

#include <memory>
#include <vector>

#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "progression/achievements/view/AchievementDescriptions.h"
#include "progression/achievements/view/AchievementWidgetModel.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::Achievements {

class AchievementList;

/// The full-screen list of achievements, built when the screen starts (achievements created
/// while it is shown appear at its next start). A claim the server confirmed opens the reward
/// dialog; the rows keep what they show until it closes, then repaint.
class AchievementsScreen final : public Framework::StageBehaviour {
public:
    AchievementsScreen();
    AchievementsScreen(const AchievementsScreen& other);
    ~AchievementsScreen() override;
    ENGINE_CLONEABLE(AchievementsScreen)

    void OnRewardClaimed(BrisenKovald::Enums::AchievementId id, std::int32_t level, const BrisenKovald::Server::ItemOrBonus& reward);
    void OnChanged(BrisenKovald::Enums::AchievementId id);
    [[nodiscard]] const std::vector<AchievementWidgetModelPtr>& Models() const { return models; }
    [[nodiscard]] bool RewardPopupActive() const { return achievementRewardPopupActive; }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    AchievementDescriptions descs;

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    struct RowList;
    std::unique_ptr<RowList> list;
    std::vector<AchievementWidgetModelPtr> models;
    AchievementList* subscribed = nullptr;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId claimedId = 0;
    bool achievementRewardPopupActive = false;
};

}  // namespace Varko::Achievements
