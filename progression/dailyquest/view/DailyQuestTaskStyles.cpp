/*
 * Finds a task's look by a linear scan in which both name and target must match; the returned
 * pointer goes stale when `styles` is changed.
 */
#include "progression/dailyquest/view/DailyQuestTaskStyles.h"

#include "engine/Log.h"

namespace Varko::DailyQuest::View {

const DailyQuestTaskStyle* DailyQuestTaskStyles::GetDesc(std::string_view styleName, std::int32_t target) const {
    for (const auto& style : styles) {
        if (style.styleName == styleName && style.target == target) return &style;
    }
    Engine::Log::Error("[DailyQuestTaskStyles][GetDesc] Style not found: " + std::string(styleName));
    return nullptr;
}

}  // namespace Varko::DailyQuest::View
