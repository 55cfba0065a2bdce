#pragma once

#include <string>
#include <string_view>

#include "assets/text/TextFormatItemList.h"
#include "engine/ecs/Fwd.h"

namespace Varko::Core {
class Timers;
class Timestamps;
}  // namespace Varko::Core
namespace Varko::Framework::Localization {
class LocalizationManager;
}

namespace Varko::Framework {

/// Writes the composed text into the label of every enabled composed label tagged `Invalid`,
/// then removes `Invalid` unless the label is `AlwaysInvalid`. A disabled label keeps its tag and
/// is composed in the first frame after it is enabled again. Simulation group, after the change
/// handling, the locale invalidation, the mailbox and the per-second invalidation, so a tag set in
/// a frame is drawn in that frame.
///
/// Composing: start from the format; for each item in order, resolve it and replace every
/// "{id}" of the text so far, ignoring letter case. Ids are matched as literal text, so an id
/// holding any character still makes a valid pattern, and resolved texts are inserted as they
/// stand ("$1" included). A text from a later item may hold placeholders that later items fill,
/// except raw text (such as other players' names): it is sealed off, so no later placeholder can
/// match inside it, and its markup is escaped when the label renders rich text.
class TextCompositingSystem final : public Engine::SystemBase {
public:
    TextCompositingSystem(Localization::LocalizationManager& localization, Core::Timers& timers,
                          Core::Timestamps& timestamps);

    [[nodiscard]] std::string ComposeText(std::string_view format, const TextFormatItemList& items,
                                          bool richText) const;
    [[nodiscard]] std::string ResolveItem(const TextFormatItem& item) const;

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    Localization::LocalizationManager& localization;
    Core::Timers& timers;
    Core::Timestamps& timestamps;
    Engine::EntityQuery* plainLabels = nullptr;
    Engine::EntityQuery* worldRichLabels = nullptr;
    Engine::EntityQuery* richLabels = nullptr;
    Engine::EntityQuery* composed = nullptr;
};

}  // namespace Varko::Framework
