#pragma once
// Paints one task state into the parts a task widget and a task notification share.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::DailyQuest {
class DailyQuestTaskState;
}

namespace Varko::DailyQuest::View {

class DailyQuestProgressBar;
class DailyQuestTaskStyles;

/// The shared painting steps; every part is optional.
class DailyQuestTaskLook final {
public:
    /// The rewards as a pack for the reward views.
    [[nodiscard]] static Framework::Inventory::ItemOrBonusPack Pack(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
    /// The bar's maximum, value and target: on the first fill an unfinished task runs up from 0.
    static void Bar(DailyQuestProgressBar* bar, const DailyQuestTaskState& state);
    /// The index label's "index" (the index + 1).
    static void IndexLabel(Framework::TextFormatEntity* label, const std::string& placeholder, std::int32_t index);
    /// The icon and description of the state's style when it differs from `currentStyle`; false
    /// when the table has no such style (the look is kept).
    static bool Style(const DailyQuestTaskStyles* styles, const DailyQuestTaskState& state, std::string& currentStyle,
                      Engine::Image* icon, Framework::TextFormatEntity* description);
};

}  // namespace Varko::DailyQuest::View
