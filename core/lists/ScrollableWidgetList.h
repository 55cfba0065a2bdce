#pragma once
// A virtualised list: a scroll view that holds widgets only for the rows in sight.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lists/IListWidget.h"
#include "core/lists/PrefixSums.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/lists/WidgetListWithPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Framework {

namespace Detail {

/// True for a model value that stands for "no item" (a null pointer-like value).
template <typename M>
[[nodiscard]] bool IsNullModel(const M& model) {
    if constexpr (requires { model == nullptr; }) {
        return model == nullptr;
    } else {
        return false;
    }
}

// Axis conventions: along the axis is the height in a vertical list and the width in a horizontal
// one; positions are local y (vertical) or local x negated (horizontal), so that moving content up
// or to the left gives a positive position.
[[nodiscard]] float AxisSize(const Engine::RectTransform& rect, bool vertical);
void SetAxisSize(Engine::RectTransform& rect, bool vertical, float size);
/// Scale across the axis: x (vertical list) or y (horizontal list).
void SetCrossScale(Engine::GameObject& object, bool vertical, float scale);
[[nodiscard]] float AxisPosition(const Engine::GameObject& object, bool vertical);
/// The inverse of AxisPosition: local y = value (vertical) or local x = -value (horizontal).
void SetAxisPosition(Engine::GameObject& object, bool vertical, float value);

/// A new object with nothing but a rectangle (pivot top left), never saved with the scene.
[[nodiscard]] Engine::RectTransform* MakeRect(const std::string& name);

/// The scroll view's parts as the lists use them.
[[nodiscard]] Engine::RectTransform* ScrollViewRect(const Engine::ScrollRect& scroll);
[[nodiscard]] Engine::RectTransform* ScrollContent(const Engine::ScrollRect& scroll);
[[nodiscard]] Engine::RectTransform* ScrollViewport(const Engine::ScrollRect& scroll);
[[nodiscard]] bool ScrollIsVertical(const Engine::ScrollRect& scroll);
/// The normalised position along the list's axis (1 is the top of a vertical list).
[[nodiscard]] float NormalizedPosition(const Engine::ScrollRect& scroll, bool vertical);
void SetNormalizedPosition(Engine::ScrollRect& scroll, bool vertical, float value);
[[nodiscard]] Engine::SubscriptionId AddPositionListener(Engine::ScrollRect& scroll, std::function<void()> listener);
void RemovePositionListener(Engine::ScrollRect& scroll, Engine::SubscriptionId id);
/// An immediate layout rebuild of the content, then an immediate update of the view's rectangles.
void RebuildScrollLayout(Engine::ScrollRect& scroll);

/// The holder of the pinned row: a copy of the item container (with the template row) as the
/// viewport's last child, anchored to the viewport's far edge.
struct PinnedHolder {
    Engine::RectTransform* my = nullptr;
    Engine::HorizontalOrVerticalLayoutGroup* myLayout = nullptr;
};
[[nodiscard]] PinnedHolder BuildPinnedHolder(const ScrollableWidgetListBehaviour& behaviour, Engine::ScrollRect& scroll,
                                             bool vertical);
/// The pinned widget's parts, made once the widget was found in the holder.
struct PinnedParts {
    Engine::CanvasGroup* myCanvasGroup = nullptr;
    Engine::RectTransform* myItemTransform = nullptr;
    Engine::Image* myShadow = nullptr;
};
[[nodiscard]] PinnedParts FinishPinnedRow(const ScrollableWidgetListBehaviour& behaviour, Engine::GameObject& myItem,
                                          Engine::RectTransform& my);

void LogNoWidgetComponent();

}  // namespace Detail

/// Binds a read-only list of model values to a scroll view that holds widgets only for the items
/// in sight.
///
/// The list keeps one size per item. After every scroll, every resize of the behaviour's rectangle
/// and every change it makes, it works out which items fall in the visible window, keeps exactly
/// one widget for each of them (from a `WidgetListWithPool`), and lets two spacers ("begin" and
/// "end") stand for the rows before and after them, so that the content has its full length. The
/// running sums of the item sizes are kept up to date as sizes change, so finding the window and
/// sizing the spacers cost O(log n) per update, not a walk over the list.
///
/// With `showMyWidget` it shows a pinned copy of the player's own row at the far edge of the view
/// while that row lies beyond it, scaled and shadowed by how far it lies out.
///
/// The model is shared with the owner: the owner may remove an item from it and then call
/// `RemoveView` (or `Set` again). Model indices handed to the operations must be valid for the
/// item sizes; a bad one throws `std::out_of_range`.
///
/// Lifetime: `Dispose` destroys the widgets and pooled copies; the destructor only detaches the
/// list from the behaviour, the scroll view and the tweens. Threads: main thread only.
template <typename M, typename W>
    requires std::derived_from<W, Engine::Component> && std::derived_from<W, IListWidget<M>>
class ScrollableWidgetList {
public:
    using ModelList = std::shared_ptr<const std::vector<M>>;

    ScrollableWidgetList(ScrollableWidgetListBehaviour& listBehaviour, bool showMyWidget) {
        // Take the behaviour's settings and redraw whenever its rectangle changes size.
        behaviour = &listBehaviour;
        scroll = listBehaviour.scroll;
        preferredSize = listBehaviour.preferredSize;
        scrollMinSize = static_cast<float>(listBehaviour.minSize);
        scrollMaxSize = static_cast<float>(listBehaviour.maxSize);
        m_sizeSubscription = listBehaviour.onRectDimensionsChange.AddListener([this] { UpdateView(); });

        Engine::ScrollRect* scrollView = scroll.Get();
        Engine::HorizontalOrVerticalLayoutGroup* container = listBehaviour.itemContainer.Get();
        Engine::GameObject* itemObject = listBehaviour.item.Get();
        if (!scrollView || !container || !itemObject) {
            Detail::LogNoWidgetComponent();
            return;
        }

        // Pivot the content, the viewport and the container at their top left corner, so every
        // offset below counts from there.
        scrollTransform = Detail::ScrollViewRect(*scrollView);
        itemContainerTransform = Engine::RectTransform::Of(container->GetGameObject());
        for (auto* rect : {Detail::ScrollContent(*scrollView), Detail::ScrollViewport(*scrollView),
                           itemContainerTransform.Get()}) {
            if (rect) rect->SetPivot({0, 1});
        }
        UpdateLayout();

        // Read the scroll axis and the nominal sizes: a row, the spacing, the paddings, and how many
        // rows fill the view.
        isVertical = Detail::ScrollIsVertical(*scrollView);
        if (auto* itemRect = Engine::RectTransform::Of(*itemObject)) itemSize = GetSize(*itemRect);
        spacing = container->Spacing();
        padding1 = isVertical ? container->Padding().top : container->Padding().left;
        padding2 = isVertical ? container->Padding().bottom : container->Padding().right;
        const float step = itemSize + spacing;
        const float viewSize = scrollTransform ? GetSize(*scrollTransform) : 0.0F;
        const int visibleCount = step > 0 ? static_cast<int>(std::ceil(viewSize / step)) : 1;

        // A template row without the widget shows nothing, ever.
        W* widget = itemObject->GetComponent<W>();
        if (!widget) {
            Detail::LogNoWidgetComponent();
            return;
        }

        // Copy the pinned row while the container still holds only the template row.
        if (showMyWidget) BuildMy();

        // The spacers before and after the visible rows stand in for the rows scrolled away.
        begin = MakeRect("begin");
        begin->GetGameObject().SetParent(&container->GetGameObject());
        end = MakeRect("end");
        end->SetAnchoredPosition({1, 0});
        end->GetGameObject().SetParent(&container->GetGameObject());

        // Pool one widget more than the view shows, and redraw whenever the list scrolls.
        view = std::make_unique<WidgetListWithPool<W, M>>(*widget, &container->GetGameObject(), visibleCount + 1);
        onValueChanged = Detail::AddPositionListener(*scrollView, [this] { UpdateView(); });
    }

    virtual ~ScrollableWidgetList() {
        DisposeTweenSequences();
        if (auto* scrollView = scroll.Get(); scrollView && onValueChanged != 0) {
            Detail::RemovePositionListener(*scrollView, onValueChanged);
        }
        if (auto* settings = behaviour.Get()) {
            settings->onRectDimensionsChange.RemoveListener(m_sizeSubscription);
            for (const auto id : m_queuedSteps) settings->onNextUpdate.RemoveListener(id);
        }
    }

    ScrollableWidgetList(const ScrollableWidgetList&) = delete;
    ScrollableWidgetList& operator=(const ScrollableWidgetList&) = delete;

    // Queries ---------------------------------------------------------------------------------

    /// The model's item count; 0 without a model.
    [[nodiscard]] int Count() const { return model ? static_cast<int>(model->size()) : 0; }

    /// The widget that shows model item `index`, or null when it has none.
    [[nodiscard]] W* GetWidget(int index) const {
        if (!view || index < firstVisibleItemIndex) return nullptr;
        return view->Get(index - firstVisibleItemIndex);
    }

    /// The first model item that matches, or nothing (also without a model).
    [[nodiscard]] std::optional<M> Find(const std::function<bool(const M&)>& predicate) const {
        if (!model) return std::nullopt;
        for (const M& value : *model) {
            if (predicate(value)) return value;
        }
        return std::nullopt;
    }

    void ForEach(const std::function<void(const M&)>& action) const {
        if (!model) return;
        for (const M& value : *model) action(value);
    }

    [[nodiscard]] const ModelList& GetModel() const { return model; }
    [[nodiscard]] int FirstVisibleItemIndex() const { return firstVisibleItemIndex; }
    [[nodiscard]] int MyItemIndex() const { return myItemIndex; }
    [[nodiscard]] const std::vector<float>& ItemSizes() const { return itemSizes; }
    /// The widgets in sight, first visible item first; null when the list could not be built.
    [[nodiscard]] const WidgetListWithPool<W, M>* View() const { return view.get(); }
    [[nodiscard]] W* MyItem() const { return myItem.Get(); }
    [[nodiscard]] Engine::RectTransform* My() const { return my.Get(); }
    [[nodiscard]] Engine::RectTransform* Begin() const { return begin.Get(); }
    [[nodiscard]] Engine::RectTransform* End() const { return end.Get(); }
    [[nodiscard]] std::size_t RunningSequenceCount() const { return tweenSequences.size(); }

    // Operations --------------------------------------------------------------------------------

    /// Binds `newModel`: the sizes and the pinned row at once, the widgets at the next frame (they
    /// are rebound in place), then, when `currentItemIndex` >= 0, scrolls it to `pos` (0 start,
    /// 0.5 centre, 1 end), over `duration` seconds when one is given.
    void Set(ModelList newModel, int currentItemIndex, int newMyItemIndex, float pos,
             std::optional<float> duration = std::nullopt) {
        model = newModel;
        SetItemSizes();
        if (W* pinned = myItem.Get()) {
            if (model && newMyItemIndex >= 0 && newMyItemIndex < Count() &&
                !Detail::IsNullModel((*model)[static_cast<std::size_t>(newMyItemIndex)])) {
                myItemIndex = newMyItemIndex;
                pinned->Set((*model)[static_cast<std::size_t>(myItemIndex)]);
                SetIndex(*pinned, myItemIndex);
            }
            HideMe();
        }
        QueueNextUpdate([this, newModel, currentItemIndex, pos, duration] {
            const int count = newModel ? static_cast<int>(newModel->size()) : 0;
            firstVisibleItemIndex = count == 0 ? 0 : std::min(firstVisibleItemIndex, count - 1);
            if (view) {
                const int n = std::max(0, std::min(view->Count(), count - firstVisibleItemIndex));
                view->Update(Slice(newModel, firstVisibleItemIndex, n));
            }
            UpdateView();
            if (currentItemIndex >= 0) ScrollTo(currentItemIndex, pos, duration);
        });
    }

    /// Animates the removal of item `index` (with resize: 0.2 s at full size, then it shrinks to
    /// 0 over 0.3 s; without: 0.5 s), then calls `onRemoved` with the model of that moment. The
    /// item stays: the owner removes it in `onRemoved` and calls `RemoveView` or `Set`.
    void Hide(int index, bool withResize, std::function<void(const ModelList&)> onRemoved = {}) {
        auto sequence = Engine::TweenManager::Default().CreateSequence();
        if (withResize) {
            sequence->AppendInterval(0.2F);
            sequence->Append(Engine::TweenManager::Default().Float(
                0.0F, 1.0F, 0.3F, [this, index](float value) { SetHideProgress(index, value); }));
        } else {
            sequence->AppendInterval(0.5F);
        }
        if (onRemoved) {
            sequence->AppendCallback([this, onRemoved = std::move(onRemoved)] { onRemoved(model); });
        }
        RegisterSequence(sequence);
    }

    /// Drops item `index`'s size entry and its widget (when it has one), then updates the window.
    void RemoveView(int index) {
        if (index < 0 || index >= static_cast<int>(itemSizes.size())) throw std::out_of_range("RemoveView");
        EraseItemSize(index);
        if (view) view->RemoveAt(index - firstVisibleItemIndex);
        UpdateView();
    }

    /// Scrolls item `index` to `pos` (0 start, 0.5 centre, 1 end of the window): at once, leaving
    /// running animations alone, or over `duration` seconds, replacing them.
    void ScrollTo(int index, float pos, std::optional<float> duration = std::nullopt) {
        Engine::ScrollRect* scrollView = scroll.Get();
        if (!scrollView) return;
        if (!duration) {
            const float offset = GetScrollOffset(index, pos);
            Detail::SetNormalizedPosition(*scrollView, isVertical, isVertical ? 1.0F - offset : offset);
            UpdateView();
            return;
        }
        DisposeTweenSequences();
        auto sequence = Engine::TweenManager::Default().CreateSequence();
        sequence->Append(TweenScroll(index, pos, *duration));
        sequence->SetEase(Engine::Ease::Linear);
        RegisterSequence(sequence);
    }

    /// Stops the animations and the scroll hook, unbinds, and destroys the widgets and pooled
    /// copies. The resize hook stays until the list is dropped.
    virtual void Dispose() {
        DisposeTweenSequences();
        if (auto* scrollView = scroll.Get(); scrollView && onValueChanged != 0) {
            Detail::RemovePositionListener(*scrollView, onValueChanged);
        }
        onValueChanged = 0;
        model = nullptr;
        ClearItemSizes();
        if (view) view->Dispose();
    }

    /// Unbinds: no model, no sizes, every widget back to the pool, window at the start, no own row.
    virtual void Reset() {
        model = nullptr;
        ClearItemSizes();
        if (view) view->Reset();
        firstVisibleItemIndex = 0;
        myItemIndex = -1;
    }

protected:
    // Overridable steps ----------------------------------------------------------------------------

    /// One nominal size per model item.
    virtual void SetItemSizes() { AssignItemSizes(static_cast<std::size_t>(Count()), itemSize); }

    /// Room that one item takes in the window beyond its size and spacing: (index, room), or an
    /// index of -1 for none.
    struct ExtraItemRoom {
        int index = -1;
        float room = 0;
    };
    [[nodiscard]] virtual ExtraItemRoom GetExtraItemRoom() const { return {}; }

    /// The room item `index` takes in the window: its size, the spacing and any extra room.
    [[nodiscard]] float GetVisibleItemsSize(int index) const {
        const ExtraItemRoom extra = GetExtraItemRoom();
        return itemSizes.at(static_cast<std::size_t>(index)) + spacing + (extra.index == index ? extra.room : 0.0F);
    }

    // Item sizes: every change goes through these, which keep the running sums in step.
    void AssignItemSizes(std::size_t count, float size) {
        itemSizes.assign(count, size);
        m_sizeSums.Assign(itemSizes);
    }
    void SetItemSize(int index, float size) {
        float& current = itemSizes.at(static_cast<std::size_t>(index));
        m_sizeSums.Add(static_cast<std::size_t>(index), static_cast<double>(size) - static_cast<double>(current));
        current = size;
    }
    void EraseItemSize(int index) {
        itemSizes.erase(itemSizes.begin() + index);
        m_sizeSums.Assign(itemSizes);
    }
    void ClearItemSizes() {
        itemSizes.clear();
        m_sizeSums.Assign(itemSizes);
    }

    /// Prepares a new widget for item `index`: its rank, then its size along the axis.
    virtual void UpdateWidgetView(W& widget, int index) {
        SetIndex(widget, index);
        if (auto* rect = Engine::RectTransform::Of(widget.GetGameObject())) {
            SetSize(*rect, itemSizes.at(static_cast<std::size_t>(index)));
        }
    }

    /// Tells a widget its rank; nothing in the plain list.
    virtual void SetIndex(W& widget, int index) {
        (void)widget;
        (void)index;
    }

    /// Shows, scales and shadows the pinned row by how far the own row lies beyond the window's far
    /// edge.
    virtual void UpdateMyView(float firstVisibleItemPosition, float viewSize, int lastVisibleItemIndex) {
        (void)lastVisibleItemIndex;
        ScrollableWidgetListBehaviour* settings = behaviour.Get();
        if (!myItem.Get() || !settings) return;
        const float padding = static_cast<float>(settings->myPadding);
        const float beyond =
            itemSize + ((itemSize + spacing) * static_cast<float>(myItemIndex) - firstVisibleItemPosition - viewSize) +
            padding;
        if (W* own = GetWidget(myItemIndex)) SetScale(own->GetGameObject(), beyond >= 0 ? 0.0F : 1.0F);

        const float maxGrow = settings->myMaxScale - 1.0F;
        const float grow = std::clamp(beyond * settings->myScaleVelocity, 0.0F, std::max(maxGrow, 0.0F));
        if (auto* rect = myItemTransform.Get()) rect->SetLocalScale({1 + grow, 1 + grow, 1 + grow});

        const float shadowAlpha = std::clamp(beyond * settings->myShadowVelocity, 0.0F, 1.0F);
        if (beyond >= 0) {
            if (auto* holder = my.Get()) holder->GetGameObject().SetAsLastSibling();
            if (auto* group = myCanvasGroup.Get()) group->SetAlpha(1);
            if (auto* shadow = myShadow.Get(); shadow && settings->bottomShadow) {
                Engine::Color color = settings->bottomShadow->GetColor();
                color.a *= shadowAlpha;
                shadow->SetColor(color);
            }
        } else {
            HideMe();
        }
        if (auto* shadow = myShadow.Get()) shadow->GetGameObject().GetTransform().localScale = {1 + grow, 1 + grow, 1 + grow};
        // NOTE: with no room to grow (myMaxScale 1) the pinned row counts as at rest.
        const float growShare = maxGrow > 0 ? grow / maxGrow : 0.0F;
        if (auto* layout = myLayout.Get()) {
            layout->SetSpacing(settings->myShadowSpacingMin + (1 - growShare) * settings->myShadowSpacing);
        }
        if (auto* background = settings->myBackground.Get()) {
            Engine::Color color = background->GetColor();
            color.a = beyond >= 0 ? shadowAlpha : 0.0F;
            background->SetColor(color);
        }
    }

    // Steps for derived lists ------------------------------------------------------------------------

    /// Fits the widgets and spacers to the current scroll position and view size.
    void UpdateView() {
        Engine::ScrollRect* scrollView = scroll.Get();
        if (!view || !scrollView) return;
        const auto* content = Detail::ScrollContent(*scrollView);
        const float position =
            (content ? GetPosition(content->GetGameObject()) : 0.0F) - padding1 - GetContentPositionDelta();
        const float viewSize = scrollTransform ? GetSize(*scrollTransform) : 0.0F;
        const int first = GetVisibleItemIndex(position);
        const int last = GetVisibleItemIndex(position + viewSize);

        if (first < firstVisibleItemIndex && last < firstVisibleItemIndex) {
            // The window jumped back past its old start with nothing in common: give every widget
            // back rather than make one for each item in between (thousands in a long list) only to
            // release them again; the fill below makes the new window from the pool.
            view->Reset();
        } else if (first < firstVisibleItemIndex && model) {
            const auto made = view->Unshift(Slice(model, first, firstVisibleItemIndex - first));
            for (std::size_t k = 0; k < made.size(); ++k) UpdateWidgetView(*made[k], first + static_cast<int>(k));
        } else if (first > firstVisibleItemIndex) {
            view->Splice(0, std::min(first - firstVisibleItemIndex, view->Count()));
        }
        firstVisibleItemIndex = first;

        const int want = last - first + 1;
        const int have = view->Count();
        if (want < have) {
            view->Splice(want);
        } else if (have < want && model) {
            const auto made = view->Push(Slice(model, first + have, want - have));
            for (std::size_t k = 0; k < made.size(); ++k) {
                UpdateWidgetView(*made[k], first + have + static_cast<int>(k));
            }
        }

        if (auto* spacer = begin.Get()) {
            spacer->GetGameObject().SetActive(firstVisibleItemIndex > 0);
            if (firstVisibleItemIndex > 0) {
                SetSize(*spacer, GetItemsSize(0, firstVisibleItemIndex));
                spacer->GetGameObject().SetAsFirstSibling();
            }
        }
        if (auto* spacer = end.Get()) {
            const bool more = last + 1 < Count();
            spacer->GetGameObject().SetActive(more);
            if (more) {
                SetSize(*spacer, GetItemsSize(last + 1, Count()));
                spacer->GetGameObject().SetAsLastSibling();
            }
        }

        UpdateMyView(position, viewSize, last);
        UpdateLayout();

        if (preferredSize && scrollMaxSize > 0 && scrollTransform && content) {
            SetSize(*scrollTransform, std::clamp(GetSize(*content), scrollMinSize, std::max(scrollMinSize, scrollMaxSize)));
        }
    }

    void UpdateLayout() {
        if (auto* scrollView = scroll.Get()) Detail::RebuildScrollLayout(*scrollView);
    }

    /// The normalised offset (0 .. 1 from the start) that brings item `index` to `pos` in the
    /// window; 0 when the content fits. Every item before it counts at the nominal size.
    float GetScrollOffset(int index, float pos) {
        UpdateLayout();
        Engine::ScrollRect* scrollView = scroll.Get();
        if (!scrollView || !scrollTransform) return 0;
        const auto* content = Detail::ScrollContent(*scrollView);
        const float viewSize = GetSize(*scrollTransform);
        const float contentSize = content ? GetSize(*content) : 0.0F;
        if (contentSize - viewSize <= 0) return 0;
        const float i = static_cast<float>(index);
        const float offset = ((i + pos) * itemSize + spacing * i + GetContentPositionDelta() -
                              (viewSize - padding1 - padding2) * pos) /
                             (contentSize - viewSize);
        return std::clamp(offset, 0.0F, 1.0F);
    }

    /// A tween of the normalised scroll position to the place of item `index` at `pos`; the
    /// target is computed now.
    std::shared_ptr<Engine::Tween> TweenScroll(int index, float pos, float duration) {
        const float offset = GetScrollOffset(index, pos);
        const float target = isVertical ? 1.0F - offset : offset;
        Engine::Ref<Engine::ScrollRect> scrollRef = scroll;
        const bool vertical = isVertical;
        auto tween = Engine::TweenManager::Default().To(
            [scrollRef, vertical] {
                auto* scrollView = scrollRef.Get();
                return scrollView ? Detail::NormalizedPosition(*scrollView, vertical) : 0.0F;
            },
            [scrollRef, vertical](float value) {
                if (auto* scrollView = scrollRef.Get()) Detail::SetNormalizedPosition(*scrollView, vertical, value);
            },
            target, duration);
        tween->SetTargetAlive([scrollRef] { return scrollRef.Get() != nullptr; });
        return tween;
    }

    /// Kills the running animations, last first, without completing them.
    void DisposeTweenSequences() {
        while (!tweenSequences.empty()) {
            const std::shared_ptr<Engine::Sequence> sequence = tweenSequences.back();
            tweenSequences.pop_back();
            sequence->Kill(false);
        }
    }

    /// Shrinks item `index` to (1 - value) of the nominal size, widget included, and re-lays out.
    void SetHideProgress(int index, float value) {
        SetItemSize(index, (1 - value) * itemSize);
        if (W* widget = GetWidget(index)) {
            if (auto* rect = Engine::RectTransform::Of(widget->GetGameObject())) {
                SetSize(*rect, itemSizes[static_cast<std::size_t>(index)]);
            }
        }
        UpdateLayout();
    }

    /// Puts the pinned row under the rows, transparent, without shadow.
    void HideMe() {
        if (auto* holder = my.Get()) holder->GetGameObject().SetAsFirstSibling();
        if (auto* group = myCanvasGroup.Get()) group->SetAlpha(0);
        if (auto* shadow = myShadow.Get()) {
            Engine::Color color = shadow->GetColor();
            color.a = 0;
            shadow->SetColor(color);
        }
    }

    /// How far the item container sits inside the scroll content (0 when it is the content).
    float GetContentPositionDelta() const {
        const Engine::ScrollRect* scrollView = scroll.Get();
        const Engine::RectTransform* container = itemContainerTransform.Get();
        if (!scrollView || !container) return 0;
        if (Detail::ScrollContent(*scrollView) == container) return 0;
        return -GetPosition(container->GetGameObject());
    }

    /// The room of items from .. to - 1 with the spacing between them (not around them: the
    /// container adds the spacing next to a spacer itself).
    float GetItemsSize(int from, int to) const {
        if (from == to) return 0;
        if (from < 0 || to < from || to > static_cast<int>(itemSizes.size())) throw std::out_of_range("GetItemsSize");
        const double sizes = m_sizeSums.Sum(static_cast<std::size_t>(to)) - m_sizeSums.Sum(static_cast<std::size_t>(from));
        return static_cast<float>(sizes + static_cast<double>(spacing) * static_cast<double>(to - from - 1));
    }

    /// The first item whose room reaches `position` (an item ending exactly there counts); the
    /// last item when the position lies past the end, 0 without items.
    int GetVisibleItemIndex(float position) const {
        const int count = static_cast<int>(itemSizes.size());
        const ExtraItemRoom extra = GetExtraItemRoom();
        if (spacing < 0 || extra.room < 0) {
            // Rooms may be negative, so their running sum may fall: walk as the rooms come.
            for (int index = 0; index < count; ++index) {
                position -= GetVisibleItemsSize(index);
                if (position <= 0) return index;
            }
            return Count() > 0 ? Count() - 1 : 0;
        }
        // The room of the first `m` items; it never falls as `m` grows.
        auto roomOfFirst = [&](int m) {
            double room = m_sizeSums.Sum(static_cast<std::size_t>(m)) + static_cast<double>(spacing) * m;
            if (extra.index >= 0 && extra.index < m) room += extra.room;
            return room;
        };
        int low = 1;
        int high = count + 1;  // the first m whose room reaches the position, in [low, high]
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (roomOfFirst(middle) >= static_cast<double>(position)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        if (low <= count) return low - 1;
        return Count() > 0 ? Count() - 1 : 0;
    }

    static Engine::RectTransform* MakeRect(const std::string& name) { return Detail::MakeRect(name); }

    // Axis functions
    [[nodiscard]] float GetSize(const Engine::RectTransform& rect) const { return Detail::AxisSize(rect, isVertical); }
    void SetSize(Engine::RectTransform& rect, float size) const { Detail::SetAxisSize(rect, isVertical, size); }
    void SetScale(Engine::GameObject& object, float scale) const { Detail::SetCrossScale(object, isVertical, scale); }
    [[nodiscard]] float GetPosition(const Engine::GameObject& object) const {
        return Detail::AxisPosition(object, isVertical);
    }
    void SetPosition(Engine::GameObject& object, float value) const { Detail::SetAxisPosition(object, isVertical, value); }

    /// Runs `step` at the behaviour's next per-frame step (dropped when the list goes first).
    void QueueNextUpdate(std::function<void()> step) {
        ScrollableWidgetListBehaviour* settings = behaviour.Get();
        if (!settings) return;
        auto id = std::make_shared<Engine::SubscriptionId>(0);
        *id = settings->onNextUpdate.AddListener([this, id, step = std::move(step)] {
            std::erase(m_queuedSteps, *id);
            step();
        });
        m_queuedSteps.push_back(*id);
    }

    /// Keeps `sequence` in `tweenSequences` until it ends or is killed.
    void RegisterSequence(const std::shared_ptr<Engine::Sequence>& sequence) {
        tweenSequences.push_back(sequence);
        Engine::Sequence* raw = sequence.get();
        sequence->OnKill([this, raw] {
            std::erase_if(tweenSequences, [raw](const std::shared_ptr<Engine::Sequence>& s) { return s.get() == raw; });
        });
    }

    /// `count` model items from `from` on, cut to the model.
    static std::span<const M> Slice(const ModelList& list, int from, int count) {
        if (!list) return {};
        const int size = static_cast<int>(list->size());
        const int start = std::clamp(from, 0, size);
        const int n = std::clamp(count, 0, size - start);
        return std::span<const M>(list->data() + start, static_cast<std::size_t>(n));
    }

    // Fields --------------------------------------------------------------------------------------

    ModelList model;
    std::unique_ptr<WidgetListWithPool<W, M>> view;
    Engine::Ref<Engine::RectTransform> itemContainerTransform;
    bool isVertical = true;
    float itemSize = 0;
    float spacing = 0;
    float padding1 = 0;
    int firstVisibleItemIndex = 0;
    Engine::Ref<Engine::RectTransform> my;
    Engine::Ref<W> myItem;
    Engine::Ref<Engine::RectTransform> myItemTransform;
    Engine::Ref<Engine::CanvasGroup> myCanvasGroup;
    Engine::Ref<Engine::Image> myShadow;
    int myItemIndex = -1;
    Engine::Ref<ScrollableWidgetListBehaviour> behaviour;
    /// One size per item; changed only through the item-size functions, which keep the sums.
    std::vector<float> itemSizes;
    std::vector<std::shared_ptr<Engine::Sequence>> tweenSequences;
    float padding2 = 0;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> myLayout;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> scrollTransform;
    Engine::Ref<Engine::RectTransform> begin;
    Engine::Ref<Engine::RectTransform> end;
    Engine::SubscriptionId onValueChanged = 0;
    bool preferredSize = false;
    float scrollMinSize = 0;
    float scrollMaxSize = 0;

private:
    void BuildMy() {
        ScrollableWidgetListBehaviour* settings = behaviour.Get();
        Engine::ScrollRect* scrollView = scroll.Get();
        const Detail::PinnedHolder holder = Detail::BuildPinnedHolder(*settings, *scrollView, isVertical);
        if (!holder.my) return;
        my = holder.my;
        myLayout = holder.myLayout;
        W* pinned = holder.my->GetGameObject().template GetComponentInChildren<W>(true);
        if (!pinned) return;
        myItem = pinned;
        const Detail::PinnedParts parts = Detail::FinishPinnedRow(*settings, pinned->GetGameObject(), *holder.my);
        myCanvasGroup = parts.myCanvasGroup;
        myItemTransform = parts.myItemTransform;
        myShadow = parts.myShadow;
    }

    Engine::SubscriptionId m_sizeSubscription = 0;
    std::vector<Engine::SubscriptionId> m_queuedSteps;
    /// Running sums of `itemSizes`.
    PrefixSums m_sizeSums;
};

}  // namespace Varko::Framework
