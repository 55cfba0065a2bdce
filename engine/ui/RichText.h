#pragma once
// Rich-text markup: tags in angle brackets ("<b>", "<color=#ff0000>", "<size=40>", ...) that style
// a label's text without being shown.

#include <string>
#include <string_view>

namespace Engine {

/// The markup rules shared by the rich-text labels.
///
/// A tag is "<name>", "<name=value>", "<name attr=value ...>", "</name>" or "<#rrggbb>" where name
/// is one of the known style tags (letter case ignored); anything else in angle brackets is text.
/// "<br>" stands for a line break. Between "<noparse>" and "</noparse>" everything is text.
class RichText final {
public:
    /// The text a reader sees: tags removed, "<br>" as "\n", no-parse sections as they stand.
    [[nodiscard]] static std::string PlainText(std::string_view markup);
    /// The same into `out`, whose storage is reused; `markup` must not view `out`.
    static void PlainText(std::string_view markup, std::string& out);
    /// Markup that shows `text` literally, whatever tags it holds (for text from outside, such as
    /// other players' names).
    [[nodiscard]] static std::string Escape(std::string_view text);
    /// The same into `out` (replaced; not `text` itself), which keeps its storage.
    static void Escape(std::string_view text, std::string& out);
};

}  // namespace Engine
