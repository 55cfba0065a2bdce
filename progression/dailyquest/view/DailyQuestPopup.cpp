#include "progression/dailyquest/view/DailyQuestPopup.h"

namespace Varko::DailyQuest::View {

DailyQuestPopup::DailyQuestPopup(const DailyQuestPopup& other) : WindowBaseView(other) {}

void DailyQuestPopup::OnDestroy() {
    destroyEvent.Invoke(*this);
}

}  // namespace Varko::DailyQuest::View
