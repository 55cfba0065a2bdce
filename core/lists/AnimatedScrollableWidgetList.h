#pragma once
// A ranking list that shows one entry moving to its new place.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <memory>

#include "core/lists/IAnimatableListWidget.h"
#include "core/lists/IndexedScrollableWidgetList.h"

namespace Varko::Framework {

namespace Detail {

/// The holder of the floating copy: a copy of the pinned-row holder (with an inactive shadow)
/// under the item container, anchored to the container's start edge and ignored by its layout.
[[nodiscard]] Engine::RectTransform* BuildAnimatedHolder(Engine::RectTransform& my, Engine::Image* myShadow,
                                                         Engine::GameObject& itemContainer, bool vertical);
/// Seconds of a move over `places` places: a quarter second per place, within 0.75 .. 1.75.
[[nodiscard]] float MoveDuration(int places);
/// The rank an entry passes at `progress` of a move from `from` to `to`: the interpolated place
/// rounded to the nearest integer, a half going to the even neighbour.
[[nodiscard]] int PassingRank(int from, int to, float progress);
/// Moves `object` among its siblings so that it sits right before (or right after) `target`.
void MoveBefore(Engine::GameObject& object, const Engine::GameObject& target);
void MoveAfter(Engine::GameObject& object, const Engine::GameObject& target);

}  // namespace Detail

/// An indexed scrollable list that animates one entry from its old place to its new one.
///
/// The model handed to `PrepareForAnimation` is already in the new order. A floating copy of the
/// entry travels from the old place to the new one while the list scrolls along; the rows it
/// passes change their ranks as it goes by; the gap at the old place ("animatedFrom") closes while
/// the slot at the new place opens; the entry lands with its effect. When the place did not
/// change, the entry only plays its own animation through `Animate`.
///
/// States: idle (both indices -1) -> prepared -> animating -> landed -> idle. `Dispose`, a new
/// `PrepareForAnimation`, a new `Animate` and any `ScrollTo` with a duration kill the running
/// sequence, which then skips its landing; `Reset` alone does not. Threads: main thread only.
template <typename M, typename W>
    requires std::derived_from<W, IAnimatableListWidget<M>>
class AnimatedScrollableWidgetList : public IndexedScrollableWidgetList<M, W> {
    using Base = ScrollableWidgetList<M, W>;

public:
    using typename Base::ModelList;

    explicit AnimatedScrollableWidgetList(ScrollableWidgetListBehaviour& listBehaviour)
        : IndexedScrollableWidgetList<M, W>(listBehaviour) {
        Engine::RectTransform* holder = this->my.Get();
        Engine::RectTransform* container = this->itemContainerTransform.Get();
        if (!holder || !container) return;
        animated = Detail::BuildAnimatedHolder(*holder, this->myShadow.Get(), container->GetGameObject(),
                                               this->isVertical);
        if (!animated) return;
        if (W* floating = animated->GetGameObject().template GetComponentInChildren<W>(true)) {
            animatedItem = floating;
            animatedItemTransform = Engine::RectTransform::Of(floating->GetGameObject());
            floating->GetGameObject().GetTransform().localScale = Engine::Vector3::One();
            if (auto* group = floating->GetGameObject().template GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1);
        }
        animated->GetGameObject().SetActive(true);
        animatedFrom = Base::MakeRect("animatedFrom");
        animatedFrom->GetGameObject().SetParent(&container->GetGameObject());
        animatedFrom->GetGameObject().SetActive(false);
    }

    ~AnimatedScrollableWidgetList() override { this->DisposeTweenSequences(); }

    // Queries ---------------------------------------------------------------------------------

    [[nodiscard]] int AnimatedItemIndex() const { return animatedItemIndex; }
    [[nodiscard]] int AnimatedFromItemIndex() const { return animatedFromItemIndex; }
    [[nodiscard]] float AnimationProgress() const { return animationProgress; }
    [[nodiscard]] Engine::RectTransform* Animated() const { return animated.Get(); }
    [[nodiscard]] Engine::RectTransform* AnimatedFrom() const { return animatedFrom.Get(); }
    [[nodiscard]] W* AnimatedItem() const { return animatedItem.Get(); }
    /// Moving: an entry is prepared and its old place differs from its new one.
    [[nodiscard]] bool IsMoving() const { return animatedItemIndex >= 0 && animatedFromItemIndex != animatedItemIndex; }

    // Operations --------------------------------------------------------------------------------

    /// Binds `newModel` (already in the new order) and places everything at the start of the move
    /// of the entry now at `currentItemIndex` from `fromItemIndex` (outside the model: the last
    /// place). The widgets are laid out, and the list scrolled to its start place, at the next
    /// frame. A current index outside the model prepares nothing.
    void PrepareForAnimation(ModelList newModel, int currentItemIndex, int fromItemIndex) {
        Reset();
        this->DisposeTweenSequences();
        this->model = newModel;
        const int count = this->Count();
        if (currentItemIndex < 0 || currentItemIndex >= count) {
            animatedItemIndex = -1;
            animatedFromItemIndex = -1;
        } else {
            animatedItemIndex = currentItemIndex;
            animatedFromItemIndex = fromItemIndex >= 0 && fromItemIndex < count ? fromItemIndex : count - 1;
        }
        this->SetItemSizes();
        this->myItemIndex = animatedItemIndex;

        const bool hasEntry = animatedItemIndex >= 0 &&
                              !Detail::IsNullModel((*this->model)[static_cast<std::size_t>(currentItemIndex)]);
        if (hasEntry) {
            const M& entry = (*this->model)[static_cast<std::size_t>(currentItemIndex)];
            if (auto* holder = animated.Get()) holder->GetGameObject().SetActive(true);
            if (W* floating = animatedItem.Get()) {
                floating->Set(entry);
                floating->Animate(animatedFromItemIndex, 0);
            }
            if (IsMoving()) {
                if (auto* gap = animatedFrom.Get()) gap->GetGameObject().SetActive(true);
                animationProgress = 0;
            }
            if (W* pinned = this->myItem.Get()) {
                pinned->Set(entry);
                pinned->SetIndex(this->myItemIndex);
            }
        } else {
            if (auto* holder = animated.Get()) holder->GetGameObject().SetActive(false);
            if (auto* gap = animatedFrom.Get()) gap->GetGameObject().SetActive(false);
        }
        this->HideMe();
        this->QueueNextUpdate([this] { PlaceForStart(); });
    }

    /// Starts the prepared entry's animation at the next frame; nothing when none is prepared.
    void Animate() {
        if (animatedItemIndex < 0) return;
        this->QueueNextUpdate([this] { StartAnimation(); });
    }

    void Dispose() override {
        Base::Dispose();
        animatedItemIndex = -1;
        animatedFromItemIndex = -1;
    }

    void Reset() override {
        Base::Reset();
        animatedItemIndex = -1;
        animatedFromItemIndex = -1;
    }

protected:
    // Overrides -------------------------------------------------------------------------------------

    /// The new place opens from nothing.
    void SetItemSizes() override {
        Base::SetItemSizes();
        if (IsMoving()) this->SetItemSize(animatedItemIndex, 0);
    }

    /// The old place also holds the room of the closing gap.
    [[nodiscard]] typename Base::ExtraItemRoom GetExtraItemRoom() const override {
        if (!IsMoving()) return {};
        return {animatedFromItemIndex, this->spacing + this->itemSize * (1 - animationProgress)};
    }

    /// Rows the entry has not passed yet show their old rank.
    void SetIndex(W& widget, int index) override {
        const int rank = Detail::PassingRank(animatedFromItemIndex, animatedItemIndex, animationProgress);
        if (rank != animatedItemIndex && index != animatedItemIndex &&
            (index - animatedItemIndex) * (rank - index) >= 0) {
            index += animatedFromItemIndex < animatedItemIndex ? 1 : -1;
        }
        widget.SetIndex(index);
    }

    /// In place the pinned row follows the own row; moving, the floating copy stands in for the
    /// new place and the gap sits where the old place was.
    void UpdateMyView(float firstVisibleItemPosition, float viewSize, int lastVisibleItemIndex) override {
        if (!IsMoving()) {
            Base::UpdateMyView(firstVisibleItemPosition, viewSize, lastVisibleItemIndex);
            return;
        }
        const int first = this->firstVisibleItemIndex;
        if (first <= animatedItemIndex && animatedItemIndex <= lastVisibleItemIndex) {
            if (W* slot = this->GetWidget(animatedItemIndex)) this->SetScale(slot->GetGameObject(), 0);
        }
        Engine::RectTransform* gap = animatedFrom.Get();
        if (!gap) return;
        this->SetSize(*gap, this->itemSize * (1 - animationProgress));

        const int j = animatedFromItemIndex < animatedItemIndex ? animatedFromItemIndex - 1 : animatedFromItemIndex;
        const auto* view = this->view.get();
        if (j < first) {
            if (W* head = view ? view->First() : nullptr) {
                Detail::MoveBefore(gap->GetGameObject(), head->GetGameObject());
            } else {
                gap->GetGameObject().SetSiblingIndex(0);
            }
        } else {
            W* before = j > lastVisibleItemIndex ? (view ? view->Last() : nullptr) : this->GetWidget(j);
            if (!before && view) before = view->Last();
            if (before) Detail::MoveAfter(gap->GetGameObject(), before->GetGameObject());
        }
        if (auto* holder = animated.Get()) holder->GetGameObject().SetAsLastSibling();
    }

    // Steps of the animation ----------------------------------------------------------------------

    /// The floating entry as it looks `progress` into the move.
    void AnimateItem(float progress) {
        if (W* floating = animatedItem.Get()) {
            floating->Animate(Detail::PassingRank(animatedFromItemIndex, animatedItemIndex, progress), progress);
        }
    }

    /// Opens the new place and closes the gap by `value`, and renumbers the rows in sight.
    void SetAnimationProgress(float value) {
        animationProgress = value;
        if (animatedItemIndex >= 0) {
            this->SetItemSize(animatedItemIndex, this->itemSize * value);
            if (W* slot = this->GetWidget(animatedItemIndex)) {
                if (auto* rect = Engine::RectTransform::Of(slot->GetGameObject())) this->SetSize(*rect, this->itemSize * value);
            }
        }
        if (auto* gap = animatedFrom.Get()) this->SetSize(*gap, (1 - value) * this->itemSize);
        if (const auto* view = this->view.get()) {
            for (int k = 0; k < view->Count(); ++k) {
                if (W* widget = view->Get(k)) SetIndex(*widget, this->firstVisibleItemIndex + k);
            }
        }
        this->UpdateLayout();
    }

    /// A tween of `object` by `deltaPlace` places along the axis (towards the start for a
    /// positive delta); the end is computed now.
    std::shared_ptr<Engine::Tween> TweenPlace(Engine::RectTransform& object, int deltaPlace, float duration) {
        const float endPosition = this->GetPosition(object.GetGameObject()) +
                                  (this->itemSize + this->spacing) * static_cast<float>(deltaPlace);
        Engine::Ref<Engine::RectTransform> ref = &object;
        auto getter = [ref] { return ref ? ref->LocalPosition() : Engine::Vector3{}; };
        auto setter = [ref](Engine::Vector3 value) {
            if (auto* rect = ref.Get()) rect->SetLocalPosition(value);
        };
        std::shared_ptr<Engine::Tweener> tween =
            this->isVertical ? Engine::TweenManager::Default().LocalMoveY(getter, setter, endPosition, duration)
                             : Engine::TweenManager::Default().LocalMoveX(getter, setter, -endPosition, duration);
        tween->SetTargetAlive([ref] { return ref.Get() != nullptr; });
        return tween;
    }

    // Fields ----------------------------------------------------------------------------------------

    Engine::Ref<Engine::RectTransform> animated;
    Engine::Ref<Engine::RectTransform> animatedFrom;
    Engine::Ref<W> animatedItem;
    Engine::Ref<Engine::RectTransform> animatedItemTransform;
    int animatedItemIndex = -1;
    int animatedFromItemIndex = -1;
    float animationProgress = 0;

private:
    /// The queued step of `PrepareForAnimation`: lay out, scroll to the start place, and put the
    /// floating copy over the old place.
    void PlaceForStart() {
        this->UpdateView();
        if (animatedItemIndex < 0) {
            this->ScrollTo(0, 0.5F);
            return;
        }
        const int halfView = this->view ? this->view->Count() / 2 : 0;
        if (std::abs(animatedItemIndex - animatedFromItemIndex) < halfView) {
            this->ScrollTo(animatedItemIndex, 0.5F);
        } else {
            this->ScrollTo(animatedFromItemIndex, animatedItemIndex < animatedFromItemIndex ? 1.0F : 0.0F);
        }
        this->UpdateLayout();
        Engine::RectTransform* holder = animated.Get();
        if (!holder) return;
        holder->SetLocalScale(Engine::Vector3::One());
        const Engine::GameObject* anchor = nullptr;
        if (!IsMoving()) {
            if (W* widget = this->GetWidget(animatedFromItemIndex)) anchor = &widget->GetGameObject();
        } else if (auto* gap = animatedFrom.Get()) {
            anchor = &gap->GetGameObject();
        }
        if (!anchor) return;
        this->SetPosition(holder->GetGameObject(),
                          this->GetPosition(*anchor) + this->GetContentPositionDelta() + this->padding1);
    }

    /// The queued step of `Animate`.
    void StartAnimation() {
        this->DisposeTweenSequences();
        if (animatedItemIndex < 0) return;  // reset or killed since it was queued
        auto& tweens = Engine::TweenManager::Default();
        auto sequence = tweens.CreateSequence();
        if (!IsMoving()) {
            sequence->AppendInterval(0.2F);
            sequence->Append(tweens.Float(0.0F, 1.0F, 1.0F, [this](float value) { AnimateItem(value); }));
            sequence->AppendCallback([this] {
                if (auto* holder = animated.Get()) holder->GetGameObject().SetActive(false);
                animatedItemIndex = -1;
                animatedFromItemIndex = -1;
            });
            sequence->SetEase(Engine::Ease::Linear);
            this->RegisterSequence(sequence);
            return;
        }

        const float duration = Detail::MoveDuration(animatedFromItemIndex - animatedItemIndex);
        const Engine::Ref<Engine::RectTransform> floating = animatedItemTransform;
        auto scaleTo = [&tweens, floating](float scale, float seconds) {
            auto tween = tweens.Scale([floating] { return floating ? floating->LocalScale() : Engine::Vector3::One(); },
                                      [floating](Engine::Vector3 value) {
                                          if (auto* rect = floating.Get()) rect->SetLocalScale(value);
                                      },
                                      scale, seconds);
            tween->SetTargetAlive([floating] { return floating.Get() != nullptr; });
            return tween;
        };
        sequence->AppendInterval(0.2F);
        sequence->Append(scaleTo(1.03F, 0.25F));
        sequence->Append(tweens.Float(0.0F, 1.0F, duration, [this](float value) { AnimateItem(value); }));
        if (auto* holder = animated.Get()) {
            sequence->Join(TweenPlace(*holder, animatedFromItemIndex - animatedItemIndex, duration));
        }
        sequence->Join(this->TweenScroll(animatedItemIndex, 0.5F, duration));
        sequence->Join(tweens.Float(0.0F, 1.0F, duration, [this](float value) { SetAnimationProgress(value); }));
        const float landingStart = 0.2F + 0.25F + duration;
        sequence->Append(scaleTo(1.0F, 0.15F));
        sequence->InsertCallback(landingStart + 0.11F, [this] { Land(); });
        sequence->AppendCallback([this] {
            if (auto* holder = animated.Get()) holder->GetGameObject().SetActive(false);
        });
        sequence->SetEase(Engine::Ease::OutSine);
        this->RegisterSequence(sequence);
    }

    /// The landing step: the new place takes the entry back and plays its effect.
    void Land() {
        W* slot = this->GetWidget(animatedItemIndex);
        animatedItemIndex = -1;
        animatedFromItemIndex = -1;
        this->SetItemSizes();
        // The gap closes even when the new place has no widget, so no stray room stays behind.
        if (auto* gap = animatedFrom.Get()) gap->GetGameObject().SetActive(false);
        if (!slot) return;
        this->SetScale(slot->GetGameObject(), 1);
        if (auto* rect = Engine::RectTransform::Of(slot->GetGameObject())) this->SetSize(*rect, this->itemSize);
        slot->PlayEffect();
    }
};

}  // namespace Varko::Framework
