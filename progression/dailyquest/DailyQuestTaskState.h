#pragma once
// What the windows show of one task.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Varko::DailyQuest {

/// The display state of one task, made anew for each query. The one-shot flags `justCollected`
/// and `collecting` are consumed by the first view that shows them (`ResetCollectionFlags`).
class DailyQuestTaskState final {
public:
    DailyQuestTaskState(std::int32_t index, std::int32_t currentActionsCount, std::int32_t totalActionsCount,
                        std::int32_t target, bool locked, bool collected, bool completed, bool justCollected,
                        bool collecting, std::string style, std::vector<BrisenKovald::Server::ItemOrBonus> rewards)
        : index(index),
          currentActionsCount(currentActionsCount),
          totalActionsCount(totalActionsCount),
          target(target),
          locked(locked),
          collected(collected),
          completed(completed),
          justCollected(justCollected),
          collecting(collecting),
          style(std::move(style)),
          rewards(std::move(rewards)) {}

    [[nodiscard]] bool AnimateProgressBar() const { return animateProgressBar; }
    void SetAnimateProgressBar(bool value) { animateProgressBar = value; }
    [[nodiscard]] bool JustCollected() const { return justCollected; }
    [[nodiscard]] bool Collecting() const { return collecting; }
    void ResetCollectionFlags() {
        justCollected = false;
        collecting = false;
    }

    std::int32_t index;
    std::int32_t currentActionsCount;
    std::int32_t totalActionsCount;
    std::int32_t target;
    bool locked;
    bool collected;
    bool completed;

private:
    bool justCollected;
    bool collecting;

public:
    std::string style;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;

private:
    bool animateProgressBar = false;
};

using DailyQuestTaskStatePtr = std::shared_ptr<DailyQuestTaskState>;

}  // namespace Varko::DailyQuest
