/*
 * Shows the cached articles as a list, newest first, and switches to a detail view when a row is
 * tapped. Awake builds the list wrapper and gathers the detail labels, Start fills the list and
 * records the showing, and StartShowNews then reveals the rows one after another. List and detail
 * view take turns being active. The cache is looked up anew at each use, and without one the
 * pop-up behaves as if there were no news.
 */
#include "progression/news/view/NewsListPopup.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/news/NewsCache.h"
#include "progression/news/view/NewsItemListWidget.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "engine/ui/Image.h"
#include "widgets/avatars/AvatarLoader.h"

namespace Varko::News {

using Framework::TextFormatItem;

struct NewsListPopup::NewsList final : Framework::ScrollableWidgetList<Services::NewsItem, NewsItemListWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

namespace {

NewsCache* CacheOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->NewsOrNull() : nullptr;
}

}  // namespace

// Constructors and destructor are defined here, where NewsList is a complete type, because the
// unique_ptr holding it must be able to delete it.
NewsListPopup::NewsListPopup() = default;
// The list wrapper and the labels are not copied: each pop-up makes its own in Awake from its
// mapped references.
NewsListPopup::NewsListPopup(const NewsListPopup& other)
    : Component(other),
      emptyView(other.emptyView),
      newsListView(other.newsListView),
      newsItemView(other.newsItemView),
      newsItemImage(other.newsItemImage),
      appearancePeriod(other.appearancePeriod) {}
NewsListPopup::~NewsListPopup() = default;

void NewsListPopup::OnCloned(const Engine::CloneMap& map) {
    emptyView = map.Map(emptyView);
    newsListView = map.Map(newsListView);
    newsItemView = map.Map(newsItemView);
    newsItemImage = map.Map(newsItemImage);
}

void NewsListPopup::Awake() {
    if (auto* behaviour = newsListView.Get()) newsList = std::make_unique<NewsList>(*behaviour, false);
    if (auto* detail = newsItemView.Get()) {
        for (auto* label : detail->GetComponentsInChildren<Framework::TextFormatEntity>(true)) newsItemLabels.emplace_back(label);
    }
}

void NewsListPopup::Start() {
    NewsCache* cache = CacheOrNull();
    // The list works on its own copy of the articles, so a fetch that completes while the pop-up
    // is open does not change the rows.
    auto articles = std::make_shared<std::vector<Services::NewsItem>>(cache != nullptr ? cache->NewsNewestFirst()
                                                                                       : std::vector<Services::NewsItem>{});
    shownCount = static_cast<std::int32_t>(articles->size());
    if (auto* empty = emptyView.Get()) empty->SetActive(articles->empty());
    if (auto* list = newsListView.Get()) list->GetGameObject().SetActive(!articles->empty());
    if (auto* detail = newsItemView.Get()) detail->SetActive(false);
    if (newsList) newsList->Set(articles, -1, -1, 0.5F);
    // Runs even when the list is empty; from here on only articles starting at or after this
    // moment count as new.
    if (cache != nullptr) cache->NewsWindowShowed();
}

void NewsListPopup::OnDestroy() {
    if (newsList) newsList->Dispose();
    newsList.reset();
}

void NewsListPopup::StartShowNews() {
    // Set before the routine starts, so a row that starts or is enabled from now on can show
    // itself without waiting for its turn.
    rowsAppearing = true;
    StartRoutine(ShowNewsRoutine());
}

Engine::Routine NewsListPopup::ShowNewsRoutine() {
    NewsCache* cache = CacheOrNull();
    const std::int32_t count = cache != nullptr ? cache->NumNews() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        NewsItemListWidget* widget = newsList ? newsList->GetWidget(i) : nullptr;
        // An index without a widget is passed over without a pause: with 20 articles and widgets
        // for the first 5, there are 5 waits.
        if (widget == nullptr) continue;
        widget->SetVisibility(true);
        co_await Engine::WaitForSeconds(appearancePeriod);
    }
}

void NewsListPopup::NewsItemClick(const std::string& newsId) {
    Engine::Log::Info("[NewsPopup] [NewsItemClick]");
    NewsCache* cache = CacheOrNull();
    const Services::NewsItem* article = cache != nullptr ? cache->NewsItemOrNull(newsId) : nullptr;
    // Looked up in the current cache, so an article dropped since the list was filled ends here,
    // with the list still on screen.
    if (article == nullptr) {
        Engine::Log::Error("[NewsPopup] [NewsItemClick] News item not found: " + newsId);
        return;
    }
    if (auto* list = newsListView.Get()) list->GetGameObject().SetActive(false);
    if (auto* detail = newsItemView.Get()) detail->SetActive(true);
    for (const auto& held : newsItemLabels) {
        if (auto* label = held.Get()) {
            label->SetFormatItem(TextFormatItem::FromRawText("heading", article->content.heading));
            label->SetFormatItem(TextFormatItem::FromRawText("body", article->content.bodyText));
        }
    }
    if (auto* image = newsItemImage.Get()) image->RefreshByUrl(article->content.bodyImage);
}

// The list is only switched on again, not refilled; its rows restore their visibility in their own
// OnEnable.
void NewsListPopup::BackToListClick() {
    Engine::Log::Info("[NewsPopup] [BackToListClick]");
    if (auto* list = newsListView.Get()) list->GetGameObject().SetActive(true);
    if (auto* detail = newsItemView.Get()) detail->SetActive(false);
}

}  // namespace Varko::News
