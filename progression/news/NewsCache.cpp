/*
 * Loads the stored articles and the last showing at start-up, merges fetched articles into them,
 * and answers queries by id or by start time. The id index and the two start-time arrays hold
 * positions in the article list, so a load or a completed fetch has to be followed by RebuildIndex
 * before they are queried. Fetch sorts out what to keep and what to ask for, and Complete swaps in
 * the result, stores it and reports back. The version taken when a fetch begins decides whether
 * its result may still be applied.
 */
#include "progression/news/NewsCache.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <numeric>
#include <set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/storage/StoredSettings.h"
#include "progression/news/NewsDateTime.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/web/JsonRecord.h"

namespace Varko::News {

using Article = Services::NewsItem;

namespace {

/// The articles of a JSON array; entries that are no object are dropped.
std::vector<Article> ReadNews(const Engine::Json::Value& array) {
    std::vector<Article> items;
    if (!array.is_array()) return items;
    for (const auto& entry : array) {
        if (!entry.is_object()) continue;
        Article item;
        Services::ReadJson(entry, item);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

void NewsCache::Init() {
    LoadPersistentData();
    RebuildIndex();
    SetLastWindowShowedTime();
}

void NewsCache::LoadPersistentData() {
    // Raised before the list is replaced, so a fetch begun before this load no longer matches and
    // is discarded.
    ++version;
    lang.clear();
    news.clear();
    const std::string text = Engine::StoredSettings::Shared().GetString(PrefsKey, "{}");
    try {
        const Engine::Json::Value stored = Engine::Json::Parse(text);
        // Lands in the handler below, so valid JSON of the wrong kind ends like text that does not
        // parse.
        if (!stored.is_object()) throw std::runtime_error("not an object");
        if (const auto found = stored.find("lang"); found != stored.end() && found->is_string()) lang = found->get<std::string>();
        if (const auto found = stored.find("news"); found != stored.end()) news = ReadNews(*found);
    } catch (const std::exception& failure) {
        // A cache that does not read is no cache: the next fetch asks for everything.
        Engine::Log::Error(std::string("[NewsCache] stored news do not parse: ") + failure.what());
        // The language may have been read before the failure, so both are cleared to leave no
        // half-loaded state.
        lang.clear();
        news.clear();
    }
}

// Starts of 30, 10 and 20 give startTimeIndexVals {1, 2, 0} and startTimeIndexKeys {10, 20, 30}:
// the same slot in both arrays describes one article, and the sorted keys allow a binary search.
void NewsCache::RebuildIndex() {
    newsIdIndex.clear();
    std::vector<std::int64_t> starts;
    starts.reserve(news.size());
    for (std::size_t i = 0; i < news.size(); ++i) {
        newsIdIndex.emplace(news[i].id, static_cast<std::int32_t>(i));
        // A start time that does not parse counts as 0, so its article sorts among the oldest and
        // is counted as new only while the last showing is 0.
        starts.push_back(NewsDateTime::ParseTicks(news[i].startTime).value_or(0));
    }
    startTimeIndexVals.resize(news.size());
    std::iota(startTimeIndexVals.begin(), startTimeIndexVals.end(), 0);
    std::sort(startTimeIndexVals.begin(), startTimeIndexVals.end(),
              [&starts](std::int32_t a, std::int32_t b) { return starts[static_cast<std::size_t>(a)] < starts[static_cast<std::size_t>(b)]; });
    startTimeIndexKeys.clear();
    for (const std::int32_t index : startTimeIndexVals) startTimeIndexKeys.push_back(starts[static_cast<std::size_t>(index)]);
}

void NewsCache::SetLastWindowShowedTime() {
    Engine::StoredSettings& settings = Engine::StoredSettings::Shared();
    if (!settings.HasKey(LastStartupDateTimePrefKey)) return;
    const std::string text = settings.GetString(LastStartupDateTimePrefKey);
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The whole text must be one number: overflow and trailing characters are both refused, and
    // the last showing then keeps its value.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Error("[NewsCache] [SetLastWindowShowedTime] unreadable last showing: " + text);
        return;
    }
    prevNewsShowedTime = NewsDateTime::UnpackTicks(packed);
}

void NewsCache::NewsWindowShowed() {
    prevNewsShowedTime = Engine::Time::UtcNowTicks();
    Engine::StoredSettings::Shared().SetString(LastStartupDateTimePrefKey,
                                               std::to_string(NewsDateTime::PackUtc(prevNewsShowedTime)));
}

std::int32_t NewsCache::NumNewsSinceLastWindowShow() const {
    // An article starting exactly at the last showing still counts: keys {10, 20, 30} and a last
    // showing of 20 give 2.
    const auto first = std::lower_bound(startTimeIndexKeys.begin(), startTimeIndexKeys.end(), prevNewsShowedTime);
    return static_cast<std::int32_t>(startTimeIndexKeys.end() - first);
}

void NewsCache::Fetch(const std::string& fetchLang, const Services::MobileEnvironmentApi& env, std::function<void()> callback) {
    Engine::Log::Info("[NewsCache] fetching...");
    const std::int64_t startVersion = version;
    // An empty cache is handled like a change of language, as it has nothing to keep.
    const bool same = fetchLang == lang && !news.empty();
    std::vector<Article> kept;
    std::vector<std::string> missing;
    // With a and b cached and b and c listed, b is kept, c is asked for and a is dropped.
    if (same) {
        const std::set<std::string> listed(env.NewsIds.begin(), env.NewsIds.end());
        for (const Article& item : news) {
            if (listed.contains(item.id)) kept.push_back(item);
        }
        for (const std::string& id : env.NewsIds) {
            if (!newsIdIndex.contains(id)) missing.push_back(id);
        }
    } else {
        missing = env.NewsIds;
    }
    // With nothing to ask for, the fetch completes inside this call, and articles no longer listed
    // still leave the store.
    if (missing.empty()) {
        Complete(startVersion, fetchLang, std::move(kept), {}, callback);
        return;
    }
    Services::NewsGetDataArgs args;
    if (same) args.newsIds = std::move(missing);
    // A restart may end this cache's run before the answer: the answer then finds a newer version.
    auto keptShared = std::make_shared<std::vector<Article>>(std::move(kept));
    env.NewsGetData->Do(args, [this, life = std::weak_ptr<bool>(alive), startVersion, fetchLang, keptShared, callback](const Services::NewsGetDataResult* reply) {
        // Has to come before any use of a member, because the cache may be gone by the time the
        // answer arrives.
        if (life.expired()) return;
        // A null reply counts as one without articles, so the kept ones are still stored and the
        // callback still runs.
        std::vector<Article> fetched = reply != nullptr ? reply->news : std::vector<Article>{};
        Complete(startVersion, fetchLang, std::move(*keptShared), std::move(fetched), callback);
    });
}

void NewsCache::Complete(std::int64_t startVersion, const std::string& fetchLang, std::vector<Article> kept,
                         std::vector<Article> fetched, const std::function<void()>& callback) {
    // Of two fetches begun at version 3, the first to complete raises it to 4 and the second is
    // dropped here.
    if (version != startVersion) {
        Engine::Log::Warning("[NewsCache] fetch discarded");
        if (callback) callback();
        return;
    }
    // Counted before the merge, so the logged number includes articles then skipped as duplicates.
    const std::size_t fetchedCount = fetched.size();
    news = std::move(kept);
    // An id the cache holds already keeps its first article: the index admits each id once.
    std::set<std::string> ids;
    for (const Article& item : news) ids.insert(item.id);
    for (Article& item : fetched) {
        if (ids.insert(item.id).second) news.push_back(std::move(item));
    }
    ++version;
    lang = fetchLang;
    Store();
    RebuildIndex();
    Engine::Log::InfoF("[NewsCache] {0} news fetched, {1} news total", fetchedCount, news.size());
    if (callback) callback();
}

// Writes the two fields that LoadPersistentData reads; the indexes are left out because they are
// rebuilt from the list.
void NewsCache::Store() const {
    Engine::Json::Value stored = Engine::Json::Value::object();
    stored["lang"] = lang;
    Engine::Json::Value array = Engine::Json::Value::array();
    for (const Article& item : news) {
        Engine::Json::Value object = Engine::Json::Value::object();
        Services::WriteJson(object, item);
        array.push_back(std::move(object));
    }
    stored["news"] = std::move(array);
    Engine::StoredSettings& settings = Engine::StoredSettings::Shared();
    settings.SetString(PrefsKey, Engine::Json::Dump(stored));
    settings.Save();
}

std::vector<Article> NewsCache::NewsSince(std::int64_t ticks) const {
    std::vector<Article> since;
    const auto first = std::lower_bound(startTimeIndexKeys.begin(), startTimeIndexKeys.end(), ticks);
    for (auto it = first; it != startTimeIndexKeys.end(); ++it) {
        since.push_back(news[static_cast<std::size_t>(startTimeIndexVals[static_cast<std::size_t>(it - startTimeIndexKeys.begin())])]);
    }
    return since;
}

// Parsed starts are never negative and unreadable ones count as 0, so 0 lets every article
// through.
std::vector<Article> NewsCache::NewsOldestFirst() const { return NewsSince(0); }

std::vector<Article> NewsCache::NewsNewestFirst() const {
    std::vector<Article> all = NewsOldestFirst();
    std::reverse(all.begin(), all.end());
    return all;
}

std::vector<std::string> NewsCache::NewsIds() const {
    std::vector<std::string> ids;
    for (const Article& item : news) ids.push_back(item.id);
    return ids;
}

// The reference points into the article list and holds only until the next load or completed fetch
// replaces it.
const Article& NewsCache::NewsItem(const std::string& id) const { return news.at(static_cast<std::size_t>(newsIdIndex.at(id))); }

const Article* NewsCache::NewsItemOrNull(const std::string& id) const {
    const auto found = newsIdIndex.find(id);
    return found != newsIdIndex.end() ? &news[static_cast<std::size_t>(found->second)] : nullptr;
}

// Counts in stored order, not by start time; a negative index turns into a huge one, for which
// at() throws.
const Article& NewsCache::NewsItemAt(std::int32_t index) const { return news.at(static_cast<std::size_t>(index)); }

}  // namespace Varko::News
