#include "engine/json/Json.h"

#include <algorithm>
#include <string>

namespace Engine::Json {
namespace {

// Finds the deepest nesting of arrays and objects outside strings, stopping once it passes the
// limit. The parser itself copes with any depth, but printing and tearing down values recurse,
// so outside input must not nest without bound.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > kMaxDepth) return true;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return false;
}

}  // namespace

Value Parse(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        throw JsonParseException("JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                                 std::to_string(kMaxTextBytes));
    }
    if (NestsTooDeep(text)) {
        throw JsonParseException("JSON text nests deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points just past the last byte read.
        const std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        throw JsonParseException(e.what(), line, end - lineStart + 1);
    } catch (const nlohmann::json::exception& e) {
        throw JsonParseException(e.what());
    }
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace Engine::Json
