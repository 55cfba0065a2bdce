#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    /// The same into `out` (replaced), through buffers the system keeps: once they have grown,
    /// composing a text allocates nothing for formats, placeholders and timers. Main thread only.
    void ComposeText(std::string& out, std::string_view format, const TextFormatItemList& items, bool richText) const;
    [[nodiscard]] std::string ResolveItem(const TextFormatItem& item) const;
    void ResolveItem(std::string& out, const TextFormatItem& item) const;

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    /// A text being composed and its sealed ranges [begin, end) of raw text, in order.
    struct Composition {
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> sealed;
    };
    static void Substitute(const Composition& text, std::string_view placeholder, std::string_view value, bool seal,
                           Composition& out);

    Localization::LocalizationManager& localization;
    Core::Timers& timers;
    Core::Timestamps& timestamps;
    Engine::EntityQuery* plainLabels = nullptr;
    Engine::EntityQuery* worldRichLabels = nullptr;
    Engine::EntityQuery* richLabels = nullptr;
    Engine::EntityQuery* composed = nullptr;
    struct Scratch {
        Composition text;
        Composition next;
        std::string placeholder;
        std::string value;
        std::string escaped;
    };
    mutable Scratch scratch;
    std::string composedText;
};

}  // namespace Varko::Framework
