#include "progression/dailyquest/view/DailyQuestChestPopup.h"

namespace Varko::DailyQuest::View {

DailyQuestChestPopup::DailyQuestChestPopup(const DailyQuestChestPopup& other) : StateComponent(other) {}

void DailyQuestChestPopup::SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value) {
    reward = std::move(value);
    InvalidateState();
}

}  // namespace Varko::DailyQuest::View
