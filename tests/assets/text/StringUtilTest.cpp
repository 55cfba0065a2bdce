/*
 * Compares the output of the number, duration, date and user name formatters with literal strings.
 * The main fixture loads a small en-US table holding the unit and suffix texts, so formatters that
 * take the manager find their letters there. Other calls are given a culture directly or use the
 * current one, which is static and must be reset after each test. The last part puts user names
 * into a text component in a scene and checks the stored placeholder items.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "assets/localization/CultureInfo.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/localization/StringContainer.h"
#include "assets/text/StringUtil.h"
#include "engine/Log.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "engine/storage/StoredSettings.h"

using namespace Varko::Framework::Localization;
using Varko::Util::StringUtil;
using Varko::Util::TimerFormat;

namespace {

// A localisation manager in en-US with the unit and suffix texts of the formatting tables.
class FormattingTest : public ::testing::Test {
protected:
    // The configuration and table have to be registered before LoadStaticData reads them. The
    // current culture is set separately, because some formatters use it instead of the locale's
    // culture.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto locale = std::make_shared<LocaleDesc>();
        locale->id = "en";
        locale->ietfLanguageTag = "en-US";
        auto config = std::make_shared<LocalizationConfig>();
        config->defaultLocale = locale;
        assets.Put<LocalizationConfig>(LocalizationManager::CONFIG_PATH, config);
        auto table = std::make_shared<StringContainer>();
        for (auto [id, text] : {std::pair{"ui.thousand_short", "K"}, {"ui.million_short", "M"}, {"ui.billion_short", "B"},
                                {"ui.common.d", "d"}, {"ui.common.h", "h"}, {"ui.common.m", "m"}, {"ui.common.s", "s"},
                                {"ui.anonymous", "Anonymous"}}) {
            table->Add(id, text);
        }
        assets.Put<StringContainer>(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset", table);
        localization.LoadStaticData();
        CultureInfo::SetCurrent("en-US");
    }
    // The current culture is shared by the whole process, so a change such as the switch to fr-FR
    // in one test must not reach the next.
    void TearDown() override { CultureInfo::SetCurrent(""); }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;  // memory only: never opened
    // Declared after the assets and settings it is constructed from, since members are initialised
    // in the order of their declaration.
    LocalizationManager localization{assets, settings, SystemLanguage::English};
};

TEST_F(FormattingTest, FormatNumberShortensByMaximumDigits) {
    struct Case {
        std::int64_t value;
        int maxDigits;
        const char* text;
    };
    // Thousands are cut off, so 999999 gives 999K and not 1,000K. Millions and billions are
    // rounded to one decimal, as in 1.25 to 1.3M, and a zero decimal is dropped. A limit of 0
    // turns shortening off, and the sign is kept.
    const Case cases[] = {
        {999, 3, "999"},           {1234, 3, "1K"},          {12345, 0, "12,345"},
        {1234567, 5, "1,234K"},    {1500000, 3, "1.5M"},     {2000000, 3, "2M"},
        {100000, 5, "0.1M"},       {12345678901, 6, "12.3B"}, {-1234, 3, "-1K"},
        {0, 3, "0"},               {3000000000, 3, "3B"},    {1250000, 3, "1.3M"},
        {999999, 3, "999K"},       {1000, 0, "1,000"},       {1000, 3, "1K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localization.FormatNumber(c.value, c.maxDigits), c.text) << c.value << " / " << c.maxDigits;
    }
}

TEST_F(FormattingTest, FormatNumberOfExtremeValuesDoesNotOverflow) {
    // The magnitude of the smallest 64-bit value does not fit the same type, so simply negating it
    // would overflow. These cases make sure that the sign and all digits survive.
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(localization.FormatNumber(min, 0), "-9,223,372,036,854,775,808");
    EXPECT_EQ(localization.FormatNumber(min, 3), "-9,223,372,036.9B");
    EXPECT_EQ(localization.FormatNumber(max, 0), "9,223,372,036,854,775,807");
    // The value has 19 digits, one more than allowed. One step of shortening to thousands is
    // enough, and the remaining 807 is cut off.
    EXPECT_EQ(localization.FormatNumber(max, 18), "9,223,372,036,854,775K");
}

TEST_F(FormattingTest, FormatNumberUsesTheLocaleCulture) {
    const auto& german = CultureInfo::Get("de-DE");
    EXPECT_EQ(StringUtil::FormatShortNumber(1500000, 3, german, "K", "M", "B"), "1,5M");
    EXPECT_EQ(StringUtil::FormatShortNumber(12345, 0, german, "K", "M", "B"), "12.345");
    // Russian groups digits with a no-break space, so an ordinary space in the expected text would
    // not match.
    EXPECT_EQ(StringUtil::FormatShortNumber(1234567, 0, CultureInfo::Get("ru-RU"), "K", "M", "B"),
              "1\u00A0234\u00A0567");
    // Hindi groups the last three digits together and the ones before them in pairs.
    EXPECT_EQ(CultureInfo::Get("hi-IN").FormatN0(std::int64_t{12345678}), "1,23,45,678");
    // An unknown region falls back to its language, an unknown language to the invariant culture.
    EXPECT_EQ(CultureInfo::Get("de-LU").Name(), "de-DE");
    EXPECT_EQ(CultureInfo::Get("xx-YY").Name(), "");
}

TEST_F(FormattingTest, FormatNumberOfFloatIsTheGeneralForm) {
    EXPECT_EQ(localization.FormatNumber(1.5F), "1.5");
    EXPECT_EQ(localization.FormatNumber(-0.25F), "-0.25");
    EXPECT_EQ(localization.FormatNumber(3.0F), "3");
    EXPECT_EQ(CultureInfo::Get("de-DE").FormatGeneral(1.5F), "1,5");
}

TEST_F(FormattingTest, DayHourMinuteFormsCutAfterMostParts) {
    // 90061 s is one day, one hour, one minute and one second. The last argument limits the number
    // of parts, and the first part is written without a leading zero.
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 90061000, 2), "1d 01h");
    // Minutes are rounded up: 3661 s leaves one minute and one second after the hour, which shows
    // as 02m. For the same reason 59 s gives 1m, while exactly zero stays 0m.
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 3661000, 2), "1h 02m");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 59000, 2), "1m");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 0, 2), "0m");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 90061000, 3), "1d 01h 02m");
    // The days are written whatever the limit.
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 2 * StringUtil::DAY_MS, 0), "2d");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMm(localization, 2 * StringUtil::DAY_MS, 3), "2d 00h 00m");

    // This form cuts the minutes instead of rounding them up, hence 01m for the same duration.
    // Seconds appear only when there is no day part, and milliseconds are dropped.
    EXPECT_EQ(StringUtil::FormatDDdHHhMMmSs(localization, 90061000), "1d 01h 01m");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMmSs(localization, 3661000), "01h 01m 01s");
    EXPECT_EQ(StringUtil::FormatDDdHHhMMmSs(localization, 3661999), "01h 01m 01s");
}

TEST_F(FormattingTest, ShortDelayShowsTheLargestUnit) {
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, 5400000), "1.5h");
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, 7200000), "2h");
    // Half a minute is shown as a whole one, whereas hours and days keep one decimal: 5400 s is
    // 1.5h and 36 hours are 1.5d.
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, 30000), "1m");
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, 129600000), "1.5d");
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, StringUtil::DAY_MS), "1d");
    CultureInfo::SetCurrent("fr-FR");  // the device's culture, not the locale's
    EXPECT_EQ(StringUtil::FormatShortDelay(localization, 5400000), "1,5h");
}

TEST_F(FormattingTest, ClockForms) {
    EXPECT_EQ(StringUtil::Format(3723000), "01:02:03");
    // Hours are not wrapped into days and may take more than two digits.
    EXPECT_EQ(StringUtil::Format(100 * StringUtil::HOUR_MS), "100:00:00");
    // Under an hour the three fields are minutes, seconds and hundredths, so 65.43 s gives
    // 01:05:43. From an hour on they become hours, minutes and seconds, as the next case shows.
    EXPECT_EQ(StringUtil::FormatMS(65430), "01:05:43");
    EXPECT_EQ(StringUtil::FormatMS(3723000), "01:02:03");
    EXPECT_EQ(StringUtil::FormatSecMs(5420), "05.42");
    // Seconds are not carried over into minutes here, so 125 s stays 125.
    EXPECT_EQ(StringUtil::FormatSecMs(125000), "125.00");
    // The two fields depend on the size: hours and minutes for 3723 s, but minutes and seconds for
    // 65 s.
    EXPECT_EQ(StringUtil::FormatMinSec(3723000), "01:02");
    EXPECT_EQ(StringUtil::FormatMinSec(65000), "01:05");
    EXPECT_EQ(StringUtil::FormatSec(65999), "65");
    // A negative duration, such as a countdown that has already run out, is shown as zero.
    EXPECT_EQ(StringUtil::Format(-5000), "00:00:00");
    EXPECT_EQ(StringUtil::TimeToString(5, false), "05");
    EXPECT_EQ(StringUtil::TimeToString(5, true), "5");
    EXPECT_EQ(StringUtil::TimeToString(10, false), "10");
}

TEST_F(FormattingTest, TimerFormatChoosesTheShape) {
    // This is one second short of a day and still uses the clock shape. At exactly 86400000 the
    // text changes to days, hours and minutes.
    EXPECT_EQ(StringUtil::FormatTimer(86399000, TimerFormat::DHMorHMS, localization), "23:59:59");
    EXPECT_EQ(StringUtil::FormatTimer(86400000, TimerFormat::DHMorHMS, localization), "1d 00h 00m");
    EXPECT_EQ(StringUtil::FormatTimer(3723000, TimerFormat::HHMMSS, localization), "01:02:03");
    EXPECT_EQ(StringUtil::FormatTimer(3723000, TimerFormat::HHMM, localization), "01:02");
    EXPECT_EQ(StringUtil::FormatTimer(3723000, TimerFormat::SS, localization), "3723");
    EXPECT_EQ(StringUtil::FormatTimer(3723000, TimerFormat::DDHHMMSS, localization), "01h 02m 03s");
    EXPECT_EQ(StringUtil::FormatTimer(5420, TimerFormat::SSMs, localization), "05.42");
    // The number 7 gives the same text as HHMMSS for this duration, so an unexpected format value
    // still produces a readable clock.
    EXPECT_EQ(StringUtil::FormatTimer(3723000, static_cast<TimerFormat>(7), localization), "01:02:03");

    // Into a kept string, as a countdown is written each second: replaced, never appended to.
    std::string kept = "left over from a longer text";
    // The LL suffix is needed because 100 days in milliseconds exceed a 32-bit int. The extra 5 s
    // do not show, since seconds are left out once there are days.
    StringUtil::FormatTimer(kept, 100 * 86400000LL + 5000, TimerFormat::DDHHMMSS, localization);
    EXPECT_EQ(kept, "100d 00h 00m");
    StringUtil::FormatTimer(kept, 59000, TimerFormat::HHMM, localization);
    EXPECT_EQ(kept, "00:59");
}

TEST_F(FormattingTest, DatesAreMonthDayYearWithoutTimeZone) {
    EXPECT_EQ(StringUtil::FormatDate(localization, 0), "01/01/1970");
    EXPECT_EQ(StringUtil::FormatDate(localization, 1709251199999), "02/29/2024");  // 23:59:59.999 UTC
    // One millisecond before the epoch belongs to the previous day. Division that truncates
    // towards zero would wrongly give 01/01/1970.
    EXPECT_EQ(StringUtil::FormatDate(localization, -1), "12/31/1969");
}

TEST(StringUtil, QuantizeRaisesToTheNextMultiple) {
    EXPECT_EQ(StringUtil::Quantize(7, 5), 10);
    EXPECT_EQ(StringUtil::Quantize(10, 5), 10);
    // Raising means towards positive infinity, so -7 goes to -5 and not to -10.
    EXPECT_EQ(StringUtil::Quantize(-7, 5), -5);
    // A step of zero or less returns the value unchanged, which also avoids a division by zero.
    EXPECT_EQ(StringUtil::Quantize(7, 0), 7);
    EXPECT_EQ(StringUtil::Quantize(7, -5), 7);
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // The next multiple of 10 would exceed the 64-bit range, so the result is the multiple just
    // below the maximum.
    EXPECT_EQ(StringUtil::Quantize(max, 10), max - max % 10);
}

TEST_F(FormattingTest, UserNames) {
    EXPECT_EQ(StringUtil::UserName(true, false, "John Smith", &localization, false), "John Smith");
    // The last argument shortens the name to its first word.
    EXPECT_EQ(StringUtil::UserName(true, false, "John Smith", &localization, true), "John");
    EXPECT_EQ(StringUtil::UserName(false, false, "", &localization, false), "Anonymous");
    // Either flag can hide the name: the first being false or the second being true gives the
    // anonymous text, even when a name is present.
    EXPECT_EQ(StringUtil::UserName(true, true, "John", &localization, false), "Anonymous");
    // An empty name is returned as it is when the flags allow showing it, so the missing manager
    // does not matter here.
    EXPECT_EQ(StringUtil::UserName(true, false, "", nullptr, true), "");
}

}  // namespace

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using SetUserNameTest = VarkoTest::ViewTest;

// The component's item of a placeholder id, or a default item.
Varko::Framework::TextFormatItem ItemOf(const Varko::Framework::TextFormatEntity& entity, const std::string& id) {
    for (const auto& item : entity.GetFormatItems()) {
        if (item.id == id) return item;
    }
    return {};
}

TEST_F(SetUserNameTest, PutsTheNameIntoTheComponentAsRawText) {
    auto* entity = Engine::GameObject::Create("Name")->AddComponent<Varko::Framework::TextFormatEntity>();
    // The component may already hold items of its own, so only the difference to this count is
    // checked.
    const int before = entity->GetFormatItems().Count();
    StringUtil::SetUserName(entity, true, false, "John Smith", nullptr, "user", true);
    StringUtil::SetUserName(entity, true, false, "Ann Lee", nullptr, "other", false);
    EXPECT_EQ(entity->GetFormatItems().Count(), before + 2);
    EXPECT_EQ(ItemOf(*entity, "user").strval, "John");
    EXPECT_EQ(ItemOf(*entity, "user").kind, Varko::Framework::TextFormatItemKind::RawText);
    EXPECT_EQ(ItemOf(*entity, "other").strval, "Ann Lee");
    // The id is already in use, so its item is overwritten and the count stays the same. Without a
    // manager there is no anonymous text to look up, and the stored string becomes empty.
    StringUtil::SetUserName(entity, false, false, "", nullptr, "user", false);  // replaces the item
    EXPECT_EQ(entity->GetFormatItems().Count(), before + 2);
    EXPECT_EQ(ItemOf(*entity, "user").strval, "");
    StringUtil::SetUserName(nullptr, true, false, "John", nullptr, "user", false);  // gone: nothing
}

}  // namespace
