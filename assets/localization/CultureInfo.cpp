/*
 * Formats integers and floating-point values with a culture's separators, digit grouping and minus
 * sign. Tags are lowercased and looked up in a table built on first use, then by their language
 * part alone; the lookup hands out pointers into static storage, so callers may keep them while
 * the program runs. The integer and fixed-decimal formatters share one grouping routine, while the
 * general form swaps only the decimal separator and the sign. The current culture is one
 * process-wide pointer that starts at the invariant culture.
 */
#include "assets/localization/CultureInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace Varko::Framework::Localization {

namespace {

// This space and the narrow one below are non-breaking, so a line wrap cannot split a number
// between its groups.
constexpr const char* kNbsp = "\u00A0";
constexpr const char* kNarrowNbsp = "\u202F";
constexpr const char* kMinusSign = "\u2212";

// Gives table keys and queries one spelling: "en_US" and "EN-us" both become "en-us".
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '_') c = '-';
    }
    return out;
}

// The cultures of the locales the string tables are made for. Separators follow the common
// conventions of each culture (the same data the platform's culture database gives).
const std::map<std::string, CultureInfo>& Table() {
    static const std::map<std::string, CultureInfo> table = [] {
        std::map<std::string, CultureInfo> t;
        // Only the key is lowercased; the CultureInfo keeps the tag as written, so Name() still
        // returns "en-US".
        auto add = [&t](const char* name, const char* group, const char* decimal,
                        std::vector<int> sizes = {3}, const char* minus = "-") {
            t.emplace(Lower(name), CultureInfo(name, group, decimal, std::move(sizes), minus));
        };
        add("en-US", ",", ".");
        add("en-GB", ",", ".");
        add("en-AU", ",", ".");
        add("en-CA", ",", ".");
        // The last size repeats, so the digits are grouped by three once and then by twos:
        // 12,34,567.
        add("en-IN", ",", ".", {3, 2});
        add("hi-IN", ",", ".", {3, 2});
        add("ru-RU", kNbsp, ",");
        add("uk-UA", kNbsp, ",");
        add("be-BY", kNbsp, ",");
        add("bg-BG", kNbsp, ",");
        add("de-DE", ".", ",");
        add("de-AT", kNbsp, ",");
        add("de-CH", "\u2019", ".");
        add("fr-FR", kNarrowNbsp, ",");
        add("fr-CA", kNbsp, ",");
        add("es-ES", ".", ",");
        add("es-MX", ",", ".");
        add("es-419", ",", ".");
        add("it-IT", ".", ",");
        add("pt-BR", ".", ",");
        add("pt-PT", kNbsp, ",");
        add("nl-NL", ".", ",");
        add("pl-PL", kNbsp, ",");
        add("cs-CZ", kNbsp, ",");
        add("sk-SK", kNbsp, ",");
        add("sl-SI", ".", ",", {3}, kMinusSign);
        add("hu-HU", kNbsp, ",");
        add("ro-RO", ".", ",");
        add("el-GR", ".", ",");
        add("tr-TR", ".", ",");
        add("sv-SE", kNbsp, ",", {3}, kMinusSign);
        add("nb-NO", kNbsp, ",", {3}, kMinusSign);
        add("da-DK", ".", ",");
        add("fi-FI", kNbsp, ",", {3}, kMinusSign);
        add("et-EE", kNbsp, ",", {3}, kMinusSign);
        add("lv-LV", kNbsp, ",");
        add("lt-LT", kNbsp, ",", {3}, kMinusSign);
        add("ca-ES", ".", ",");
        add("eu-ES", ".", ",");
        add("is-IS", ".", ",");
        add("af-ZA", kNbsp, ",");
        add("id-ID", ".", ",");
        add("vi-VN", ".", ",");
        add("th-TH", ",", ".");
        add("ja-JP", ",", ".");
        add("ko-KR", ",", ".");
        add("zh-CN", ",", ".");
        add("zh-TW", ",", ".");
        add("zh-Hans", ",", ".");
        add("zh-Hant", ",", ".");
        add("he-IL", ",", ".");
        add("ar-AE", ",", ".");
        add("ms-MY", ",", ".");
        add("fil-PH", ",", ".");
        return t;
    }();
    return table;
}

// Neutral language -> the culture its tag falls back to.
const CultureInfo* FindNeutral(std::string_view language) {
    // Each value must be a lowercased key of Table(); otherwise the language counts as unknown.
    static const std::map<std::string, std::string> neutral = {
        {"en", "en-us"}, {"ru", "ru-ru"}, {"uk", "uk-ua"}, {"be", "be-by"}, {"bg", "bg-bg"},
        {"de", "de-de"}, {"fr", "fr-fr"}, {"es", "es-es"}, {"it", "it-it"}, {"pt", "pt-br"},
        {"nl", "nl-nl"}, {"pl", "pl-pl"}, {"cs", "cs-cz"}, {"sk", "sk-sk"}, {"sl", "sl-si"},
        {"hu", "hu-hu"}, {"ro", "ro-ro"}, {"el", "el-gr"}, {"tr", "tr-tr"}, {"sv", "sv-se"},
        {"nb", "nb-no"}, {"no", "nb-no"}, {"da", "da-dk"}, {"fi", "fi-fi"}, {"et", "et-ee"},
        {"lv", "lv-lv"}, {"lt", "lt-lt"}, {"ca", "ca-es"}, {"eu", "eu-es"}, {"is", "is-is"},
        {"af", "af-za"}, {"id", "id-id"}, {"vi", "vi-vn"}, {"th", "th-th"}, {"ja", "ja-jp"},
        {"ko", "ko-kr"}, {"zh", "zh-cn"}, {"he", "he-il"}, {"ar", "ar-ae"}, {"hi", "hi-in"},
        {"ms", "ms-my"}, {"fil", "fil-ph"}};
    const auto it = neutral.find(std::string(language));
    if (it == neutral.end()) return nullptr;
    const auto& table = Table();
    const auto found = table.find(it->second);
    return found == table.end() ? nullptr : &found->second;
}

// Returns the pointer itself by reference so that SetCurrent can reseat it.
const CultureInfo*& CurrentSlot() {
    static const CultureInfo* current = &CultureInfo::Invariant();
    return current;
}

}  // namespace

CultureInfo::CultureInfo(std::string name, std::string groupSeparator, std::string decimalSeparator,
                         std::vector<int> groupSizes, std::string negativeSign)
    : m_name(std::move(name)),
      m_groupSeparator(std::move(groupSeparator)),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_groupSizes(std::move(groupSizes)),
      m_negativeSign(std::move(negativeSign)) {
    // GroupDigits relies on this: a size of 0 would keep its loop from advancing, and an empty
    // list would be indexed out of range.
    std::erase_if(m_groupSizes, [](int size) { return size <= 0; });
    if (m_groupSizes.empty()) m_groupSizes.push_back(3);
}

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant("", ",", ".", {3});
    return invariant;
}

const CultureInfo* CultureInfo::FindOrNull(std::string_view ietfTag) {
    if (ietfTag.empty()) return nullptr;
    const std::string key = Lower(ietfTag);
    const auto& table = Table();
    if (const auto it = table.find(key); it != table.end()) return &it->second;
    // "de-LU" is cut to "de" and ends at de-DE; a tag without a hyphen gives npos, so the whole
    // key is tried.
    return FindNeutral(std::string_view(key).substr(0, key.find('-')));
}

const CultureInfo& CultureInfo::Get(std::string_view ietfTag) {
    const CultureInfo* found = FindOrNull(ietfTag);
    return found != nullptr ? *found : Invariant();
}

const CultureInfo& CultureInfo::Current() { return *CurrentSlot(); }

// An unknown tag does not keep the previous culture: it switches back to the invariant one.
void CultureInfo::SetCurrent(std::string_view ietfTag) { CurrentSlot() = &Get(ietfTag); }

std::string CultureInfo::GroupDigits(std::string_view digits) const {
    // Walk from the right: the first group takes groupSizes[0] digits, later ones the next
    // sizes, the last size repeating.
    std::vector<std::string_view> groups;
    std::size_t end = digits.size();
    std::size_t sizeIndex = 0;
    // With sizes {3}, "1234567" gives "567", "234" and then "1", because begin stops at 0 once
    // fewer digits remain than the size.
    while (end > 0) {
        const auto size = static_cast<std::size_t>(m_groupSizes[sizeIndex]);
        const std::size_t begin = end > size ? end - size : 0;
        groups.push_back(digits.substr(begin, end - begin));
        end = begin;
        if (sizeIndex + 1 < m_groupSizes.size()) ++sizeIndex;
    }
    std::string out;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (!out.empty()) out += m_groupSeparator;
        out += *it;
    }
    return out.empty() ? std::string("0") : out;
}

std::string CultureInfo::FormatN0(std::uint64_t magnitude) const {
    return GroupDigits(fmt::format("{}", magnitude));
}

std::string CultureInfo::FormatN0(std::int64_t value) const {
    // The cast picks the unsigned overload; without it this function would call itself without
    // end.
    if (value >= 0) return FormatN0(static_cast<std::uint64_t>(value));
    // Negate in unsigned arithmetic: the most negative value has no positive counterpart.
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
    return m_negativeSign + FormatN0(magnitude);
}

std::string CultureInfo::FormatN(double value, int decimals) const {
    // The clamped count serves below as both an index and a length, and the text always has 30
    // digits beyond it.
    decimals = std::clamp(decimals, 0, 15);
    // NaN and infinity must leave here, since their text has no decimal point to split at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? m_negativeSign + "\u221E" : "\u221E";
    const bool negative = std::signbit(value);
    // Extra digits let the rounding below see the exact tail of the binary value, so a tie
    // (x.x5 exactly) rounds away from zero.
    std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + 30);
    const std::size_t point = text.find('.');
    std::string intPart = text.substr(0, point);
    std::string fracPart = text.substr(point + 1);
    // The first dropped digit decides alone: 0.125 at two decimals has a '5' there and becomes
    // 0.13.
    const bool roundUp = fracPart[static_cast<std::size_t>(decimals)] >= '5';
    fracPart.resize(static_cast<std::size_t>(decimals));
    // The point is left out so that a carry can run from the decimals into the integer part. 9.96
    // at one decimal gives "99", which rounds to "00"; the inserted '1' makes "100", split below
    // into 10 and 0.
    std::string digits = intPart + fracPart;
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    // Counted from the right, because a carry may have made the integer part one digit longer.
    const std::size_t intLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = GroupDigits(std::string_view(digits).substr(0, intLength));
    if (decimals > 0) {
        out += m_decimalSeparator;
        out += digits.substr(intLength);
    }
    // Tested after rounding, so -0.4 at zero decimals prints "0" and not "-0".
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    return negative && !allZero ? m_negativeSign + out : out;
}

// The value must stay a float up to the formatting call: 0.1F gives "0.1", but widened to double
// it would give "0.10000000149011612".
std::string CultureInfo::FormatGeneral(float value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? m_negativeSign + "\u221E" : "\u221E";
    // Shortest text that reads back as the same float; large and tiny values in exponent form.
    std::string text = fmt::format("{}", std::fabs(value));
    // Rewrites the exponent with a capital E, a sign and at least two digits, so "1e+20" becomes
    // "1E+20".
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        const int exponent = std::stoi(text.substr(e + 1));
        text = text.substr(0, e) + (exponent < 0 ? "E-" : "E+") + fmt::format("{:02}", std::abs(exponent));
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, m_decimalSeparator);
    }
    // Negative zero has its sign bit set too; the second test makes it print without a minus.
    return std::signbit(value) && value != 0.0F ? m_negativeSign + text : text;
}

}  // namespace Varko::Framework::Localization
