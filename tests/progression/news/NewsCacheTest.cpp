// The news cache against the loopback web back end: what each start asks for, what a language
// change and a concurrent load do, the stored forms of the cache and of the last showing.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/storage/StoredSettings.h"
#include "progression/news/NewsCache.h"
#include "progression/news/NewsDateTime.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/support/web/WebTestFixture.h"

namespace VarkoTest {
namespace {

using Json = nlohmann::ordered_json;
using Varko::News::NewsCache;
using Varko::News::NewsDateTime;
using Varko::Testing::WebReply;

// One article in the form the back end sends; id "a" gives the heading "h-a". The end time stays
// empty, and the start may be a full time or a bare date, as the cache takes both.
Json Article(const std::string& id, const std::string& start) {
    return {{"id", id}, {"startTime", start}, {"endTime", ""}, {"content", {{"heading", "h-" + id}}}};
}

// Gives each test an empty settings store on disk and an environment whose news request goes to
// the loopback back end. The store is one shared object for the whole process, so whatever a test
// leaves in it would be read by the next test's `Init`.
class NewsCacheTest : public WebTest {
protected:
    NewsCacheTest() {
        folder = std::filesystem::temp_directory_path() / ("varko-news-" + std::to_string(::getpid()));
        Engine::StoredSettings::Shared().Open(folder);
        Engine::StoredSettings::Shared().DeleteAll();
        env.NewsGetData = std::make_shared<const Varko::Services::WebRequest<Varko::Services::NewsGetDataArgs, Varko::Services::NewsGetDataResult>>(
            backend.CallUrl(), Varko::Services::MobileEnvironmentApi::NewsGetDataMethodName, true);
    }
    ~NewsCacheTest() override {
        Engine::StoredSettings::Shared().DeleteAll();
        Engine::StoredSettings::Shared().Close();
        std::filesystem::remove_all(folder);
    }

    /// `Fetch` to its callback; the ids the request asked for, or none when nothing was asked.
    std::optional<std::vector<std::string>> FetchAndWait(NewsCache& cache, const std::string& lang) {
        // The call count taken before the fetch tells two results apart: no new call gives
        // nullopt, while a call with an empty id list gives an empty vector, which means that
        // everything was asked for.
        const std::size_t calls = backend.CallCount("newsGetData");
        bool done = false;
        cache.Fetch(lang, env, [&] { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        if (backend.CallCount("newsGetData") == calls) return std::nullopt;
        return backend.Calls().back().PayloadJson()["newsIds"].get<std::vector<std::string>>();
    }

    std::filesystem::path folder;
    Varko::Services::MobileEnvironmentApi env{"127.0.0.1", 7000};
};

TEST_F(NewsCacheTest, AFirstStartAsksForAllALaterOneOnlyForNewIdsAndNoneWhenNothingChanged) {
    env.NewsIds = {"a", "b"};
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("a", "2026-01-01T00:00:00Z"), Article("b", "2026-02-01")})}}));
    NewsCache first;
    first.Init();
    EXPECT_EQ(FetchAndWait(first, "en-US"), std::vector<std::string>{}) << "an empty list asks for all";
    EXPECT_EQ(first.NumNews(), 2);
    EXPECT_TRUE(Logged("[NewsCache] 2 news fetched, 2 news total"));

    NewsCache second;  // the next run reads what the first stored
    second.Init();
    EXPECT_EQ(second.NumNews(), 2);
    // Of b and c the second cache already holds b from the store, so the request names c alone,
    // and a goes because the environment no longer lists it.
    env.NewsIds = {"b", "c"};
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("c", "2026-03-01")})}}));
    EXPECT_EQ(FetchAndWait(second, "en-US"), std::vector<std::string>{"c"});
    EXPECT_EQ(second.NewsIds(), (std::vector<std::string>{"b", "c"})) << "a dropped from the listing, c added";
    EXPECT_FALSE(FetchAndWait(second, "en-US").has_value()) << "nothing new: nothing asked";
    EXPECT_EQ(second.NumNews(), 2);
    EXPECT_EQ(second.NewsNewestFirst().front().id, "c");
}

TEST_F(NewsCacheTest, ALanguageChangeReplacesTheCacheAndAConcurrentLoadDiscardsTheFetch) {
    env.NewsIds = {"a"};
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("a", "2026-01-01")})}}));
    NewsCache cache;
    cache.Init();
    (void)FetchAndWait(cache, "en-US");
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("a", "2026-01-01")})}}));
    EXPECT_EQ(FetchAndWait(cache, "de-DE"), std::vector<std::string>{}) << "another language asks for all again";
    EXPECT_EQ(cache.NewsLang(), "de-DE");

    env.NewsIds = {"a", "z"};
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("z", "2026-05-01")})}}).Held());
    bool done = false;
    const std::size_t calls = backend.CallCount("newsGetData");
    cache.Fetch("de-DE", env, [&] { done = true; });
    // The request must have reached the back end before `Init` runs, otherwise the load and the
    // fetch might not overlap and the test would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return backend.CallCount("newsGetData") > calls; }));
    cache.Init();  // a restart's load while the answer is on its way
    backend.Release();
    // A discarded fetch still calls back, so a caller waiting for the end is not left hanging;
    // only its articles are dropped.
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(Logged("[NewsCache] fetch discarded"));
    EXPECT_FALSE(cache.NewsItemExists("z"));
}

TEST_F(NewsCacheTest, TheLastShowingIsStoredAsUtcTicksAndAStartAtItCounts) {
    env.NewsIds = {"a", "b"};
    backend.Enqueue("newsGetData", WebReply::Ok({{"news", Json::array({Article("a", "2026-01-01T00:00:00Z"), Article("b", "2030-01-01T00:00:00Z")})}}));
    NewsCache cache;
    cache.Init();
    (void)FetchAndWait(cache, "en-US");
    EXPECT_EQ(cache.NumNewsSinceLastWindowShow(), 2) << "never shown: every article counts";
    // This moment lies between the two start times, 2026 and 2030, so after the showing b alone
    // counts.
    clock->SetUtcTicks(*NewsDateTime::ParseTicks("2027-06-01T00:00:00Z"));
    Step();
    cache.NewsWindowShowed();
    EXPECT_EQ(cache.NumNewsSinceLastWindowShow(), 1) << "only the one starting later";
    const std::string stored = Engine::StoredSettings::Shared().GetString(NewsCache::LastStartupDateTimePrefKey);
    const std::int64_t packed = std::stoll(stored);
    // The stored number carries a mark bit beside the ticks, so it has to go through `UnpackTicks`
    // before it is compared with a time.
    EXPECT_NE(packed & NewsDateTime::kUtcMark, 0);
    EXPECT_EQ(NewsDateTime::UnpackTicks(packed), cache.PrevNewsShowedTicks());

    // A start time equal to the last showing counts as new.
    const std::int64_t at = *NewsDateTime::ParseTicks("2026-01-01T00:00:00Z");
    // The time is written packed, in the form `NewsWindowShowed` leaves, and a new cache reads it
    // in `Init`. Article a starts exactly then and b later, which gives 2; a strict comparison
    // would give 1.
    Engine::StoredSettings::Shared().SetString(NewsCache::LastStartupDateTimePrefKey, std::to_string(NewsDateTime::PackUtc(at)));
    NewsCache again;
    again.Init();
    EXPECT_EQ(again.PrevNewsShowedTicks(), at);
    EXPECT_EQ(again.NumNewsSinceLastWindowShow(), 2);
}

TEST_F(NewsCacheTest, AStoredCacheThatDoesNotParseReadsAsEmpty) {
    // The text breaks off inside the news array. The language stands before the break, yet it is
    // not kept either: a failed parse leaves the whole cache empty.
    Engine::StoredSettings::Shared().SetString(NewsCache::PrefsKey, "{\"lang\": \"en-US\", \"news\": [");
    NewsCache cache;
    cache.Init();
    EXPECT_EQ(cache.NumNews(), 0);
    EXPECT_EQ(cache.NewsLang(), "");
    EXPECT_TRUE(Logged("[NewsCache] stored news do not parse"));
}

TEST(NewsDateTime, ReadsDatesTimesAndOffsetsAndRefusesTheRest) {
    EXPECT_EQ(NewsDateTime::ParseTicks("0001-01-01"), 0);
    EXPECT_EQ(NewsDateTime::ParseTicks("1970-01-01T00:00:00Z"), Engine::Time::UnixEpochTicks);
    EXPECT_EQ(NewsDateTime::ParseTicks("1970-01-01T01:00:00+01:00"), Engine::Time::UnixEpochTicks);
    // A blank may replace the T, a time without a zone is read as UTC, and the fraction .5 adds
    // half a second of ticks.
    EXPECT_EQ(NewsDateTime::ParseTicks("1970-01-01 00:00:00.5"), Engine::Time::UnixEpochTicks + Engine::Time::TicksPerSecond / 2);
    // February 30 is refused and not carried over into March, hour 25 is out of range, and a T
    // followed by something that is no time spoils the whole value, not just the time part.
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "yesterday", "2026-01-01T25:00", "2026-01-01Tx"}) {
        EXPECT_FALSE(NewsDateTime::ParseTicks(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace VarkoTest
