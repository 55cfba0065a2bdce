#pragma once
// Small widgets and scene builders shared by the list tests.

#include <string>
#include <vector>

#include "core/lists/IAnimatableListWidget.h"
#include "core/lists/IIndexedListWidget.h"
#include "core/lists/IListWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ListTest {

/// A row that shows an int; it refuses negative values.
class Row : public Engine::Component,
            public Varko::Framework::IListWidget<int>,
            public Varko::Framework::IIndexedListWidget<int>,
            public Varko::Framework::IAnimatableListWidget<int> {
public:
    ENGINE_CLONEABLE(Row)

    bool Set(const int& value) override {
        ++sets;
        if (value < 0) return false;
        model = value;
        bound = true;
        return true;
    }
    [[nodiscard]] int Model() const override { return model; }
    void Reset() override {
        ++resets;
        bound = false;
    }
    void SetIndex(int value) override { index = value; }
    void Animate(int rank, float progress) override { animations.push_back({rank, progress}); }
    void PlayEffect() override { ++effects; }

    struct AnimateCall {
        int rank;
        float progress;
    };

    int model = -1;
    bool bound = false;
    int sets = 0;
    int resets = 0;
    int index = -1;
    int effects = 0;
    std::vector<AnimateCall> animations;
};

/// A component that cannot be copied (no clone), so a pool of it can make nothing.
class Uncopyable : public Engine::Component {};

inline Engine::RectTransform& AddRect(Engine::GameObject& object, Engine::Vector2 sizeDelta) {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect) rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(sizeDelta);
    return *rect;
}

/// Child positions of the active children of `parent` that carry a Row, as their models.
inline std::vector<int> ActiveModels(const Engine::GameObject& parent) {
    std::vector<int> result;
    for (const auto* child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto* row = child->GetComponent<Row>()) result.push_back(row->model);
    }
    return result;
}

}  // namespace ListTest
