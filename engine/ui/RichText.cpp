/*
 * Reduces rich-text markup to its visible text, and wraps arbitrary text so that this reduction
 * gives it back unchanged. PlainText scans left to right and asks MatchTag about each opening
 * bracket; brackets that hold no known tag stay as text. Escape depends on PlainText copying
 * no-parse sections verbatim, so the two must change together. The forms with an output string
 * overwrite it before they read, so the input must not point into that string.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

// Entries must be lower case: a matched entry becomes the reported name, which PlainText compares
// with lower-case literals.
constexpr std::array<std::string_view, 37> kTags = {
    "align", "alpha", "b", "color", "cspace", "font", "font-weight", "gradient", "i", "indent", "line-height",
    "line-indent", "link", "lowercase", "margin", "mark", "material", "mspace", "nobr", "noparse", "page", "pos",
    "rotate", "s", "size", "smallcaps", "space", "sprite", "strikethrough", "style", "sub", "sup", "u", "uppercase",
    "voffset", "width", "br"};

// The cast matters for bytes above 127, as in UTF-8 text: a negative char passed to tolower is
// undefined behaviour.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (EqualsIgnoreCase(text.substr(i, needle.size()), needle)) return i;
    }
    return std::string_view::npos;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

/// A tag starting at `at` ('<'): its length, or 0 when the brackets hold no tag. `name` receives
/// the tag's name in lower case, `closing` whether it is a closing tag.
std::size_t MatchTag(std::string_view text, std::size_t at, std::string& name, bool& closing) {
    // The first closing bracket ends the tag, even one inside an attribute value.
    const std::size_t end = text.find('>', at + 1);
    if (end == std::string_view::npos) return 0;
    std::string_view inner = text.substr(at + 1, end - at - 1);
    closing = !inner.empty() && inner.front() == '/';
    if (closing) inner.remove_prefix(1);
    if (inner.empty()) return 0;
    if (!closing && inner.front() == '#') {
        const std::string_view hex = inner.substr(1);
        // Shorthand colours have 3, 4, 6 or 8 hex digits: #fff is reported as a color tag, #12345
        // stays text.
        if ((hex.size() == 3 || hex.size() == 4 || hex.size() == 6 || hex.size() == 8)) {
            for (char c : hex) {
                if (!IsHex(c)) return 0;
            }
            name = "color";
            return end - at + 1;
        }
        return 0;
    }
    std::size_t nameEnd = 0;
    while (nameEnd < inner.size() && inner[nameEnd] != '=' && inner[nameEnd] != ' ') ++nameEnd;
    // The name stops at an equals sign or a space, so size=20 matches size, but br/ matches
    // nothing and stays text.
    const std::string_view candidate = inner.substr(0, nameEnd);
    for (std::string_view tag : kTags) {
        if (EqualsIgnoreCase(candidate, tag)) {
            if (closing && nameEnd != inner.size()) return 0;  // "</b=1>" is no tag
            name.assign(tag);
            return end - at + 1;
        }
    }
    return 0;
}

}  // namespace

std::string RichText::PlainText(std::string_view markup) {
    std::string out;
    PlainText(markup, out);
    return out;
}

void RichText::PlainText(std::string_view markup, std::string& out) {
    out.clear();
    // Enough for the whole result, since text is copied or dropped and a line-break tag shrinks to
    // one character.
    out.reserve(markup.size());
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            out.push_back(markup[i++]);
            continue;
        }
        std::string name;
        bool closing = false;
        const std::size_t length = MatchTag(markup, i, name, closing);
        if (length == 0) {
            // Only the bracket is emitted, so a real tag starting before the next closing bracket
            // is still found.
            out.push_back(markup[i++]);
            continue;
        }
        i += length;
        if (name == "br" && !closing) {
            out.push_back('\n');
        } else if (name == "noparse" && !closing) {
            const std::size_t close = FindIgnoreCase(markup, "</noparse>", i);
            const std::size_t stop = close == std::string_view::npos ? markup.size() : close;
            out.append(markup.substr(i, stop - i));
            // Skips the 10 characters of the closing tag along with the section; an unclosed
            // section runs to the end of the markup.
            i = close == std::string_view::npos ? markup.size() : close + 10;
        }
    }
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    Escape(text, out);
    return out;
}

void RichText::Escape(std::string_view text, std::string& out) {
    // Inside a no-parse section only its own closing tag is markup; that one is written as the
    // literal "</" (in its own section) followed by "noparse>" (plain text, no tag).
    out.assign("<noparse>");
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = FindIgnoreCase(text, "</noparse>", from);
        if (at == std::string_view::npos) break;
        out.append(text.substr(from, at - from));
        // Closes the running section, then opens a second one that holds just the first two
        // characters of the embedded tag. Split this way, the embedded tag cannot end a section
        // early, and PlainText joins its halves again.
        out.append("</noparse><noparse></</noparse>");
        out.append(text.substr(at + 2, 8));  // "noparse>" in the original letter case
        out.append("<noparse>");
        from = at + 10;
    }
    // Adds the remainder, which is the whole text when no closing tag was found; empty input gives
    // an empty section.
    out.append(text.substr(from));
    out.append("</noparse>");
}

}  // namespace Engine
