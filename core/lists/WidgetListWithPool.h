#pragma once
// An ordered list of pooled widgets, each bound to one model value.

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "core/lists/IListWidget.h"
#include "core/lists/ObjectPool.h"

namespace Varko::Framework {

namespace Detail {
void LogWidgetCreateFailed();
void LogWidgetSetFailed();
}  // namespace Detail

/// The live widgets of a view, in display order, drawn from a pool of a template row.
///
/// Every widget is a child of the item container, which lays out its active children in child
/// order (the inactive template row and pooled copies take no room). The list keeps child order
/// equal to list order: pushed widgets go right after the last one, unshifted widgets right before
/// the first one. A widget is either in the list (active and bound to a value) or in the pool
/// (inactive and unbound); the template row stays inactive for the whole life of the list.
///
/// Failures never throw: a widget that cannot be made or refuses its value is logged and left
/// out. Widgets destroyed behind the list's back (a scene load) read as null and are skipped.
/// Threads: main thread only.
template <typename W, typename M>
    requires std::derived_from<W, Engine::Component> && std::derived_from<W, IListWidget<M>>
class WidgetListWithPool {
public:
    /// Deactivates the template row `item` and makes the pool of its copies under `itemContainer`
    /// with `poolInitialSize` copies made at once.
    WidgetListWithPool(W& item, Engine::GameObject* itemContainer, int poolInitialSize)
        : m_pool((item.GetGameObject().SetActive(false), item), itemContainer, poolInitialSize) {}

    WidgetListWithPool(const WidgetListWithPool&) = delete;
    WidgetListWithPool& operator=(const WidgetListWithPool&) = delete;

    // Queries ---------------------------------------------------------------------------------

    [[nodiscard]] int Count() const { return static_cast<int>(m_list.size()); }
    [[nodiscard]] W* First() const { return m_list.empty() ? nullptr : m_list.front().Get(); }
    [[nodiscard]] W* Last() const { return m_list.empty() ? nullptr : m_list.back().Get(); }
    /// The widget at `index`, or null outside 0 .. Count - 1.
    [[nodiscard]] W* Get(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return m_list[static_cast<std::size_t>(index)].Get();
    }
    /// The first widget in list order that matches, or null.
    [[nodiscard]] W* Find(const std::function<bool(W&)>& match) const {
        for (const auto& ref : m_list) {
            if (W* widget = ref.Get(); widget && match(*widget)) return widget;
        }
        return nullptr;
    }
    void ForEach(const std::function<void(W&)>& action) const {
        for (const auto& ref : m_list) {
            if (W* widget = ref.Get()) action(*widget);
        }
    }
    /// The widgets projected by `selector`, in list order. (Eager: a ranges view here does not
    /// build with clang 14 over libstdc++ 12.)
    template <typename Selector>
    [[nodiscard]] auto Select(Selector selector) const {
        std::vector<std::invoke_result_t<Selector&, W*>> out;
        out.reserve(m_list.size());
        for (const auto& ref : m_list) out.push_back(selector(ref.Get()));
        return out;
    }
    [[nodiscard]] ObjectPool<W>& Pool() { return m_pool; }

    // Changes -----------------------------------------------------------------------------------

    /// `Reset`, then one widget per model in order.
    std::vector<W*> Set(std::span<const M> models) {
        Reset();
        return Push(models);
    }

    /// Releases every widget in list order, then empties the list.
    void Reset() {
        for (const auto& ref : m_list) ReleaseWidget(ref.Get());
        m_list.clear();
    }

    /// A widget for `model` after the last one; null (and no change) when none could be made.
    W* Push(const M& model) {
        W* widget = Create(model);
        if (!widget) return nullptr;
        const int position = PositionAfterLast();
        widget->GetGameObject().SetSiblingIndex(position);
        m_list.emplace_back(widget);
        return widget;
    }

    /// Widgets for `models` after the last one, in order; the result holds only those that were
    /// made, so after a failure its positions no longer match the models'.
    std::vector<W*> Push(std::span<const M> models) {
        std::vector<W*> made = CreateAll(models);
        int position = PositionAfterLast();
        for (W* widget : made) {
            widget->GetGameObject().SetSiblingIndex(position++);
            m_list.emplace_back(widget);
        }
        return made;
    }

    /// A widget for `model` before the first one; null (and no change) when none could be made.
    W* Unshift(const M& model) {
        const int position = PositionOfFirst();
        W* widget = Create(model);
        if (!widget) return nullptr;
        m_list.insert(m_list.begin(), Engine::Ref<W>(widget));
        PlaceFrom(position);
        return widget;
    }

    /// Widgets for `models` before the first one, in order; failures are left out.
    std::vector<W*> Unshift(std::span<const M> models) {
        const int position = PositionOfFirst();
        std::vector<W*> made = CreateAll(models);
        m_list.insert(m_list.begin(), made.begin(), made.end());
        PlaceFrom(position);
        return made;
    }

    /// Rebinds widget i to models[i]; a surplus of widgets at the end is released, models beyond
    /// `Count` get no widget. The widgets' answers are ignored.
    void Update(std::span<const M> models) {
        if (models.size() < m_list.size()) Splice(static_cast<int>(models.size()));
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            if (W* widget = m_list[i].Get()) widget->Set(models[i]);
        }
    }

    /// Takes `deleteCount` widgets (all up to the end when absent) from `start` out of the list,
    /// then releases them in order. The range is cut to the list.
    void Splice(int start, std::optional<int> deleteCount = std::nullopt) {
        const int count = Count();
        const int from = std::clamp(start, 0, count);
        const int n = std::clamp(deleteCount.value_or(count - from), 0, count - from);
        if (n == 0) return;
        const auto first = m_list.begin() + from;
        std::vector<Engine::Ref<W>> removed(first, first + n);
        m_list.erase(first, first + n);
        for (const auto& ref : removed) ReleaseWidget(ref.Get());
    }

    /// Takes the widget at `index` out and releases it; nothing outside 0 .. Count - 1.
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) return;
        const Engine::Ref<W> removed = m_list[static_cast<std::size_t>(index)];
        m_list.erase(m_list.begin() + index);
        ReleaseWidget(removed.Get());
    }

    /// Sorts the list by the widgets' current child positions.
    void UpdateOrder() {
        std::stable_sort(m_list.begin(), m_list.end(), [](const Engine::Ref<W>& a, const Engine::Ref<W>& b) {
            return ChildPosition(a.Get()) < ChildPosition(b.Get());
        });
    }

    /// Destroys every widget of the list (neither reset nor released), empties the list and
    /// disposes the pool.
    void Dispose() {
        for (const auto& ref : m_list) {
            if (W* widget = ref.Get()) Engine::Object::Destroy(&widget->GetGameObject());
        }
        m_list.clear();
        m_pool.Dispose();
    }

private:
    W* Create(const M& model) {
        W* widget = m_pool.Create();
        if (!widget) {
            Detail::LogWidgetCreateFailed();
            return nullptr;
        }
        if (!widget->Set(model)) {
            Detail::LogWidgetSetFailed();
            ReleaseWidget(widget);
            return nullptr;
        }
        return widget;
    }

    std::vector<W*> CreateAll(std::span<const M> models) {
        std::vector<W*> made;
        made.reserve(models.size());
        for (const M& model : models) {
            if (W* widget = Create(model)) made.push_back(widget);
        }
        return made;
    }

    /// The release step: unbind, then back to the pool.
    void ReleaseWidget(W* widget) {
        if (!widget) return;
        widget->Reset();
        m_pool.Release(*widget);
    }

    static int ChildPosition(const W* widget) { return widget ? widget->GetGameObject().SiblingIndex() : -1; }
    [[nodiscard]] int PositionAfterLast() const { return m_list.empty() ? 0 : ChildPosition(Last()) + 1; }
    [[nodiscard]] int PositionOfFirst() const { return m_list.empty() ? 0 : std::max(ChildPosition(First()), 0); }

    /// Moves every widget, front to back, to child positions from, from + 1, ...
    void PlaceFrom(int from) {
        for (const auto& ref : m_list) {
            if (W* widget = ref.Get()) widget->GetGameObject().SetSiblingIndex(from);
            ++from;
        }
    }

    ObjectPool<W> m_pool;
    std::vector<Engine::Ref<W>> m_list;
};

}  // namespace Varko::Framework
