#pragma once
// The news articles of one language, kept in the stored settings across runs.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/web/WebRecords.h"

namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::News {

/// Keeps the articles of one language under "varko.news.cache" so that each is fetched once, and
/// the time the news pop-up was last shown under "varko.raruzera.laststartup" (UTC ticks with bit
/// 62 set), from which it tells how many articles are new.
///
/// `Fetch` asks "newsGetData" only for the ids the environment lists that the cache lacks (all
/// of them, with an empty id list, after a language change), drops the articles no longer listed
/// and stores the result. `version` rises with every load and stored fetch, so a fetch that
/// completes after another one (or after a restart's load) is discarded. The callback of a fetch
/// runs exactly once, however it ends.
///
/// Made once by the game context; `Init` runs at each start after the start-up bundles, `Fetch`
/// at the start of each gameplay loop. Main thread only.
class NewsCache final {
public:
    static constexpr const char* LastStartupDateTimePrefKey = "varko.raruzera.laststartup";
    static constexpr const char* PrefsKey = "varko.news.cache";

    NewsCache() = default;
    ~NewsCache() { *alive = false; }
    NewsCache(const NewsCache&) = delete;
    NewsCache& operator=(const NewsCache&) = delete;

    void Init();
    void Fetch(const std::string& lang, const Services::MobileEnvironmentApi& env, std::function<void()> callback);
    /// Now is the last showing.
    void NewsWindowShowed();
    /// The articles that started at or after the last showing (every article before the first).
    [[nodiscard]] std::int32_t NumNewsSinceLastWindowShow() const;

    [[nodiscard]] std::vector<Services::NewsItem> NewsSince(std::int64_t ticks) const;
    [[nodiscard]] std::vector<Services::NewsItem> NewsNewestFirst() const;
    [[nodiscard]] std::vector<Services::NewsItem> NewsOldestFirst() const;
    [[nodiscard]] const std::vector<Services::NewsItem>& News() const { return news; }
    [[nodiscard]] std::int32_t NumNews() const { return static_cast<std::int32_t>(news.size()); }
    [[nodiscard]] const std::string& NewsLang() const { return lang; }
    [[nodiscard]] std::vector<std::string> NewsIds() const;
    [[nodiscard]] bool NewsItemExists(const std::string& id) const { return newsIdIndex.contains(id); }
    /// The article of a cached id; throws std::out_of_range for another.
    [[nodiscard]] const Services::NewsItem& NewsItem(const std::string& id) const;
    [[nodiscard]] const Services::NewsItem* NewsItemOrNull(const std::string& id) const;
    [[nodiscard]] const Services::NewsItem& NewsItemAt(std::int32_t index) const;
    /// UTC ticks of the last showing; 0 (the smallest date-time) while never shown.
    [[nodiscard]] std::int64_t PrevNewsShowedTicks() const { return prevNewsShowedTime; }
    [[nodiscard]] std::int64_t Version() const { return version; }

private:
    void LoadPersistentData();
    void RebuildIndex();
    void SetLastWindowShowedTime();
    void Store() const;
    void Complete(std::int64_t startVersion, const std::string& fetchLang, std::vector<Services::NewsItem> kept,
                  std::vector<Services::NewsItem> fetched, const std::function<void()>& callback);

    std::int64_t version = 0;
    std::string lang;
    std::vector<Services::NewsItem> news;
    std::map<std::string, std::int32_t> newsIdIndex;
    std::vector<std::int64_t> startTimeIndexKeys;
    std::vector<std::int32_t> startTimeIndexVals;
    std::int64_t prevNewsShowedTime = 0;
    /// Expires with the cache, so an answer arriving later does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::News
