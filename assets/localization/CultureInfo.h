#pragma once
// Number conventions of the cultures our locales use. The table is ours: only what the client
// formats (grouping, decimal separator, minus sign) is kept.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Varko::Framework::Localization {

/// Number formatting of one culture, named by its IETF language tag ("en-US").
///
/// The "N" forms group the integer digits and round half away from zero to the asked number of
/// decimals; the general form writes the shortest text that reads back as the same float.
/// Instances are immutable; `Get` always answers (unknown tags fall back to the neutral language,
/// then to the invariant culture).
class CultureInfo final {
public:
    CultureInfo(std::string name, std::string groupSeparator, std::string decimalSeparator,
                std::vector<int> groupSizes, std::string negativeSign = "-");

    /// The culture-independent conventions: "," groups of 3, "." decimals.
    [[nodiscard]] static const CultureInfo& Invariant();
    /// The culture of a tag, or none when the table has neither the tag nor its language.
    [[nodiscard]] static const CultureInfo* FindOrNull(std::string_view ietfTag);
    /// `FindOrNull`, falling back to the invariant culture.
    [[nodiscard]] static const CultureInfo& Get(std::string_view ietfTag);

    /// The device's culture (the invariant one until set). Main thread only.
    [[nodiscard]] static const CultureInfo& Current();
    static void SetCurrent(std::string_view ietfTag);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& GroupSeparator() const { return m_groupSeparator; }
    [[nodiscard]] const std::string& DecimalSeparator() const { return m_decimalSeparator; }

    /// "N0" of an integer.
    [[nodiscard]] std::string FormatN0(std::int64_t value) const;
    /// "N0" of a magnitude (the sign is the caller's).
    [[nodiscard]] std::string FormatN0(std::uint64_t magnitude) const;
    /// "N<decimals>" of a real number; decimals are clamped to 0..15.
    [[nodiscard]] std::string FormatN(double value, int decimals) const;
    /// The general form of a 32-bit float ("G").
    [[nodiscard]] std::string FormatGeneral(float value) const;

private:
    [[nodiscard]] std::string GroupDigits(std::string_view digits) const;

    std::string m_name;
    std::string m_groupSeparator;
    std::string m_decimalSeparator;
    std::vector<int> m_groupSizes;
    std::string m_negativeSign;
};

}  // namespace Varko::Framework::Localization
