#pragma once
// A scroll view scene for the scrollable-list tests: canvas, scroll view with the list behaviour,
// viewport, content that is the item container (or holds it), a template row, shadow and
// background images. A vertical list by default: rows of 40, spacing 10, padding 5 at the top and
// 7 at the bottom, a view of 300.

#include <memory>
#include <vector>

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "tests/core/lists/ListTestWidgets.h"
#include "tests/support/EngineTestFixture.h"

namespace ListTest {

struct SceneOptions {
    bool vertical = true;
    float viewSize = 300;
    float itemSize = 40;
    float spacing = 10;
    float padding1 = 5;  ///< top (vertical) or left
    float padding2 = 7;  ///< bottom (vertical) or right
    /// The item container sits inside a content object with a layout of its own, 30 units in.
    bool nestedContainer = false;
};

class ScrollListTest : public VarkoTest::EngineTest {
protected:
    ScrollListTest() { Engine::TweenManager::Default().AttachToPlayer(*player); }
    ~ScrollListTest() override {
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
    }

    void Build(SceneOptions sceneOptions = {}) {
        options = sceneOptions;
        const bool v = options.vertical;
        auto* root = Engine::GameObject::Create("Canvas");
        AddRect(*root, {1000, 1000});
        root->AddComponent<Engine::Canvas>();

        scrollObject = Engine::GameObject::Create("Scroll", root);
        AddRect(*scrollObject, v ? Engine::Vector2{200, options.viewSize} : Engine::Vector2{options.viewSize, 60});
        scroll = scrollObject->AddComponent<Engine::ScrollRect>();
        scroll->SetVertical(v);
        scroll->SetHorizontal(!v);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);

        auto* viewportObject = Engine::GameObject::Create("Viewport", scrollObject);
        auto& viewport = AddRect(*viewportObject, {0, 0});
        viewport.SetAnchorMin({0, 0});
        viewport.SetAnchorMax({1, 1});
        viewport.SetPivot({0, 1});
        viewport.SetAnchoredPosition({0, 0});

        auto* contentObject = Engine::GameObject::Create("Content", viewportObject);
        content = &AddRect(*contentObject, {0, 0});
        content->SetAnchorMin(v ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0});
        content->SetAnchorMax(v ? Engine::Vector2{1, 1} : Engine::Vector2{0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        auto* contentFitter = contentObject->AddComponent<Engine::ContentSizeFitter>();
        if (v) {
            contentFitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        } else {
            contentFitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        }
        scroll->SetContent(content);
        scroll->SetViewport(&viewport);

        Engine::GameObject* containerObject = contentObject;
        if (options.nestedContainer) {
            auto* outer = AddLayout(*contentObject);
            outer->SetPadding(v ? Engine::RectOffset{3, 4, 30, 0} : Engine::RectOffset{30, 0, 3, 4});
            Engine::GameObject::Create("Header", contentObject);  // no rectangle: takes no room
            containerObject = Engine::GameObject::Create("Items", contentObject);
            auto& items = AddRect(*containerObject, v ? Engine::Vector2{200, 0} : Engine::Vector2{0, 60});
            items.SetPivot({0, 1});
            auto* fitter = containerObject->AddComponent<Engine::ContentSizeFitter>();
            if (v) {
                fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            } else {
                fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            }
        }
        container = AddLayout(*containerObject);
        container->SetSpacing(options.spacing);
        container->SetPadding(v ? Engine::RectOffset{0, 0, options.padding1, options.padding2}
                                : Engine::RectOffset{options.padding1, options.padding2, 0, 0});

        templateObject = Engine::GameObject::Create("Row", containerObject);
        AddRect(*templateObject, v ? Engine::Vector2{200, options.itemSize} : Engine::Vector2{options.itemSize, 60});
        templateObject->AddComponent<Row>();

        shadow = Engine::GameObject::Create("Shadow", root)->AddComponent<Engine::Image>();
        AddRect(shadow->GetGameObject(), {200, 8});
        shadow->SetColor({0, 0, 0, 0.5F});
        background = Engine::GameObject::Create("Background", root)->AddComponent<Engine::Image>();
        AddRect(background->GetGameObject(), {200, 60});
        background->SetColor({0.2F, 0.3F, 0.4F, 1});
        auto* backgroundCanvas = background->GetGameObject().AddComponent<Engine::Canvas>();
        backgroundCanvas->SetOverrideSorting(true);
        backgroundCanvas->SetSortingOrder(4);

        behaviour = scrollObject->AddComponent<Varko::Framework::ScrollableWidgetListBehaviour>();
        behaviour->item = templateObject;
        behaviour->itemContainer = container;
        behaviour->bottomShadow = shadow;
        behaviour->myBackground = background;
        behaviour->scroll = scroll;
    }

    /// A shared model 0, 1, ..., count - 1.
    static std::shared_ptr<std::vector<int>> Numbers(int count) {
        auto model = std::make_shared<std::vector<int>>();
        for (int i = 0; i < count; ++i) model->push_back(i);
        return model;
    }

    /// Moves the content so that the list's position along the axis is `position` (before the
    /// padding), then runs a frame so that the scroll view reports the move.
    void ScrollContentTo(float position) {
        auto local = content->LocalPosition();
        if (options.vertical) {
            local.y = position;
        } else {
            local.x = -position;
        }
        content->SetLocalPosition(local);
        Step();
    }

    SceneOptions options;
    Engine::GameObject* scrollObject = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::HorizontalOrVerticalLayoutGroup* container = nullptr;
    Engine::GameObject* templateObject = nullptr;
    Engine::Image* shadow = nullptr;
    Engine::Image* background = nullptr;
    Varko::Framework::ScrollableWidgetListBehaviour* behaviour = nullptr;

private:
    Engine::HorizontalOrVerticalLayoutGroup* AddLayout(Engine::GameObject& object) const {
        Engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (options.vertical) {
            layout = object.AddComponent<Engine::VerticalLayoutGroup>();
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandHeight(false);
        } else {
            layout = object.AddComponent<Engine::HorizontalLayoutGroup>();
            layout->SetChildControlWidth(false);
            layout->SetChildForceExpandWidth(false);
        }
        return layout;
    }
};

}  // namespace ListTest
