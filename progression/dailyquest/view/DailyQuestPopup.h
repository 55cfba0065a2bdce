#pragma once
// The daily quest window: header bar of collected tasks, the task list, the claim pop-up of a
// task reward and the way to the chest.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace Varko::DailyQuest::View {

/// Opened only through the quest's pop-up factory, which listens to `destroyEvent`.
class DailyQuestPopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(DailyQuestPopup)
    DailyQuestPopup() = default;
    /// A copy starts without subscribers.
    DailyQuestPopup(const DailyQuestPopup& other);

    static constexpr const char* CollectedTaskCountStorageKey = "DailyQuest.CollectedTaskCount";

    Engine::Event<DailyQuestPopup&> destroyEvent;

protected:
    void OnDestroy() override;
};

}  // namespace Varko::DailyQuest::View
