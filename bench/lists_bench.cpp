// A scrollable widget list over 10,000 entries: one scroll step (the window walk over the item
// sizes, the widgets leaving and entering the window, the spacers and the layout of the content),
// at the start, the middle and the end of the list, and a frame of the whole scene. The counters
// report the widgets that exist in the scene (template, pooled and shown) and those shown.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/lists/IListWidget.h"
#include "core/lists/ScrollableWidgetList.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace {

using Varko::Framework::ScrollableWidgetList;
using Varko::Framework::ScrollableWidgetListBehaviour;

constexpr int kEntries = 10000;
constexpr float kRowStep = 50;  // rows of 40 and a spacing of 10

class Row : public Engine::Component, public Varko::Framework::IListWidget<int> {
public:
    ENGINE_CLONEABLE(Row)
    bool Set(const int& value) override {
        model = value;
        return true;
    }
    [[nodiscard]] int Model() const override { return model; }
    void Reset() override {}
    int model = -1;
};

class BenchList : public ScrollableWidgetList<int, Row> {
public:
    using ScrollableWidgetList::ScrollableWidgetList;
    using ScrollableWidgetList::UpdateView;
};

Engine::RectTransform& Rect(Engine::GameObject& object, Engine::Vector2 sizeDelta) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(sizeDelta);
    return *rect;
}

/// Canvas, scroll view of 300 with a content that lays out rows of 40 with a spacing of 10.
struct Scene {
    Scene() {
        Engine::Log::SetEcho(false);
        auto* root = Engine::GameObject::Create("Canvas");
        Rect(*root, {1000, 1000});
        root->AddComponent<Engine::Canvas>();
        auto* scrollObject = Engine::GameObject::Create("Scroll", root);
        Rect(*scrollObject, {200, 300});
        scroll = scrollObject->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        auto* viewportObject = Engine::GameObject::Create("Viewport", scrollObject);
        auto& viewport = Rect(*viewportObject, {0, 0});
        viewport.SetAnchorMin({0, 0});
        viewport.SetAnchorMax({1, 1});
        viewport.SetPivot({0, 1});
        viewport.SetAnchoredPosition({0, 0});
        auto* contentObject = Engine::GameObject::Create("Content", viewportObject);
        content = &Rect(*contentObject, {0, 0});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        contentObject->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        auto* layout = contentObject->AddComponent<Engine::VerticalLayoutGroup>();
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        layout->SetSpacing(10);
        scroll->SetContent(content);
        scroll->SetViewport(&viewport);
        auto* row = Engine::GameObject::Create("Row", contentObject);
        Rect(*row, {200, 40});
        row->AddComponent<Row>();

        behaviour = scrollObject->AddComponent<ScrollableWidgetListBehaviour>();
        behaviour->item = row;
        behaviour->itemContainer = layout;
        behaviour->scroll = scroll;
        list = std::make_unique<BenchList>(*behaviour, false);
        auto model = std::make_shared<std::vector<int>>();
        for (int i = 0; i < kEntries; ++i) model->push_back(i);
        list->Set(model, -1, -1, 0);
        Frame();
    }
    ~Scene() {
        list->Dispose();
        list.reset();
    }

    void Frame() {
        clock->Advance(1.0 / 30.0);
        player.RunFrame();
    }
    void MoveContentTo(float y) {
        auto position = content->LocalPosition();
        position.y = y;
        content->SetLocalPosition(position);
    }
    [[nodiscard]] static double RowsInScene() {
        std::size_t n = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            n += root->GetComponentsInChildren<Row>(true).size();
        }
        return static_cast<double>(n);
    }
    void Report(benchmark::State& state) const {
        state.counters["widgets_in_scene"] = RowsInScene();
        state.counters["widgets_shown"] = list->View()->Count();
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player{clock};
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    ScrollableWidgetListBehaviour* behaviour = nullptr;
    std::unique_ptr<BenchList> list;
};

/// One scroll step of one row, back and forth around the row given as argument.
void BM_ScrollStep(benchmark::State& state) {
    Scene scene;
    const float base = static_cast<float>(state.range(0)) * kRowStep;
    scene.MoveContentTo(base);
    scene.list->UpdateView();
    bool forward = true;
    for (auto _ : state) {
        scene.MoveContentTo(forward ? base + kRowStep : base);
        scene.list->UpdateView();
        forward = !forward;
    }
    scene.Report(state);
}
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(kEntries / 2)->Arg(kEntries - 7);

/// A jump between both ends of the list: every widget leaves the window.
void BM_ScrollJump(benchmark::State& state) {
    Scene scene;
    bool toEnd = true;
    for (auto _ : state) {
        scene.MoveContentTo(toEnd ? (kEntries - 7) * kRowStep : 0);
        scene.list->UpdateView();
        toEnd = !toEnd;
    }
    scene.Report(state);
}
BENCHMARK(BM_ScrollJump);

/// A whole frame with a scroll step in the middle of the list: the scroll view reports the move
/// and the canvas lays out the scene.
void BM_FrameWithScrollStep(benchmark::State& state) {
    Scene scene;
    const float base = static_cast<float>(kEntries / 2) * kRowStep;
    bool forward = true;
    for (auto _ : state) {
        scene.MoveContentTo(forward ? base + kRowStep : base);
        scene.Frame();
        forward = !forward;
    }
    scene.Report(state);
}
BENCHMARK(BM_FrameWithScrollStep);

}  // namespace

BENCHMARK_MAIN();
