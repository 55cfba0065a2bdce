#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
class TextFormatEntity;
}
namespace Varko::Util::UI {
class AvatarLoader;
}

namespace Varko::News {

/// The news pop-up: the cached articles newest first, or `emptyView`; a row opens the article in
/// the detail view. Opening it marks the news as seen.
class NewsListPopup final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "News/Templates/NewsListPopup";

    NewsListPopup();
    NewsListPopup(const NewsListPopup& other);
    ~NewsListPopup() override;
    ENGINE_CLONEABLE(NewsListPopup)

    void StartShowNews();
    /// Whether the rows' appearance has begun: a row the list builds from then on shows at once.
    [[nodiscard]] bool RowsAppearing() const { return rowsAppearing; }
    void NewsItemClick(const std::string& newsId);
    void BackToListClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> emptyView;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> newsListView;
    Engine::Ref<Engine::GameObject> newsItemView;
    Engine::Ref<Util::UI::AvatarLoader> newsItemImage;
    float appearancePeriod = 0.1F;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowNewsRoutine();

    struct NewsList;
    std::unique_ptr<NewsList> newsList;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> newsItemLabels;
    std::int32_t shownCount = 0;
    bool rowsAppearing = false;
};

}  // namespace Varko::News
