#pragma once
// The look of each kind of task: icon and description by style name and target.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Varko::DailyQuest::View {

struct DailyQuestTaskStyle {
    std::string styleName;
    std::int32_t target = 0;
    Engine::SpritePtr icon;
    std::string textDescId;
};

/// Shared by the task widgets and the notification of one template.
class DailyQuestTaskStyles final {
public:
    /// The first style of that name and target; null (logged) when there is none.
    [[nodiscard]] const DailyQuestTaskStyle* GetDesc(std::string_view styleName, std::int32_t target) const;

    std::vector<DailyQuestTaskStyle> styles;
};

}  // namespace Varko::DailyQuest::View
