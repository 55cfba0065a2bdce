/*
 * Declares a list row that keeps its own copy of the article it shows, along with the visibility
 * it should have.
 */
#pragma once

#include <vector>

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "services/web/WebRecords.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Util::UI {
class AvatarLoader;
}

namespace Varko::News {

/// One row of the news list: heading, preview text and picture; a tap opens the article.
class NewsItemListWidget final : public Framework::GameBehaviour, public Framework::IListWidget<Services::NewsItem> {
public:
    NewsItemListWidget() = default;
    // Article, labels and visibility are left out, so a copy starts hidden and empty and gathers
    // its own labels in Awake.
    NewsItemListWidget(const NewsItemListWidget& other)
        : GameBehaviour(other), previewImage(other.previewImage), animator(other.animator) {}
    ENGINE_CLONEABLE(NewsItemListWidget)

    bool Set(const Services::NewsItem& article) override;
    [[nodiscard]] Services::NewsItem Model() const override { return newsItem; }
    void Reset() override {}
    void Click();
    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    [[nodiscard]] bool Forcing() const;
    void SetForcing(bool value);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Util::UI::AvatarLoader> previewImage;
    Engine::Ref<Engine::Animator> animator;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void ShowIfRowsAppeared();

    Services::NewsItem newsItem;
    // Tells a row that was given an article from one still holding the default newsItem.
    bool hasItem = false;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> labels;
    // The visibility last asked for through SetVisibility; OnEnable compares the animator's flag
    // with it and restores it.
    bool actualVisibility = false;
};

}  // namespace Varko::News
