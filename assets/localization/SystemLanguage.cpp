/*
 * Converts a language value to its name and back through one table. The position in the table is
 * the numeric value of the enum, so the order of the names must follow the enum.
 */
#include "assets/localization/SystemLanguage.h"

#include <array>

namespace Varko::Framework::Localization {

namespace {
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown"};
}  // namespace

std::string ToString(SystemLanguage language) {
    const int value = static_cast<int>(language);
    // A value outside the table is written as its number: 10 gives "English", 43 gives "43".
    if (value >= 0 && value < static_cast<int>(kNames.size())) return std::string(kNames[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    // The match is exact and case-sensitive, and number texts written by ToString are not read
    // back.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace Varko::Framework::Localization
