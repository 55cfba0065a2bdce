#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::DailyQuest {

/// One task item of the daily quest: its place, progress and display style.
class DailyQuestTaskAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(DailyQuestTaskAspect, dailyQuestTask)

public:
    /// The task's position in the quest, from 0.
    [[nodiscard]] std::int32_t Index() const;
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] std::int32_t ActionsPerformed() const;
    [[nodiscard]] std::int32_t TotalActions() const;
    [[nodiscard]] std::optional<std::string> Style() const;
};

}  // namespace Varko::DailyQuest
