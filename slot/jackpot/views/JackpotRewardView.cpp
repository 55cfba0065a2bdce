/*
 * Collects won prizes in a row of slots and later flies them out to their places. A prize goes to
 * the slot that already holds its kind, or else to the first free one, and the slot animates it in
 * a routine started on the tray. FlyBonus takes the icons out of the slots, moves them to a layer
 * that can outlive the window and gives each its own tween sequence. The flights share the list of
 * places still awaiting a splash, and the first to arrive at a place removes it.
 */
#include "slot/jackpot/views/JackpotRewardView.h"

#include <algorithm>
#include <memory>

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "slot/jackpot/views/JackpotRewardItemView.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

namespace {

using Framework::Inventory::TransformSpace;

// The world position is read before the parent changes, since the same local position would mean
// another point under the new parent. Position alone is preserved; local rotation and scale stay
// as they are and so follow the new parent.
void KeepWorldUnder(Engine::GameObject& object, Engine::GameObject& parent) {
    const Engine::Vector3 world = TransformSpace::WorldPosition(object);
    object.SetParent(&parent);
    object.GetTransform().localPosition = TransformSpace::InverseTransformPoint(parent, world);
}

}  // namespace

// The list of places awaiting a splash is left out, so a copy gets a fresh list and does not share
// splashes with the tray it was made from.
JackpotRewardView::JackpotRewardView(const JackpotRewardView& other)
    : Framework::GameBehaviour(other),
      itemViews(other.itemViews),
      traceFxTemplate(other.traceFxTemplate),
      dotsSplashEffectTemplate(other.dotsSplashEffectTemplate),
      topAnimLayer(other.topAnimLayer) {}

void JackpotRewardView::OnCloned(const Engine::CloneMap& map) {
    for (auto& slot : itemViews) slot = map.Map(slot);
    topAnimLayer = map.Map(topAnimLayer);
}

bool JackpotRewardView::IsEmpty() const {
    // Slots fill from the first, so the first one answers for the whole tray. A tray without
    // slots, or whose first slot is gone, counts as empty.
    const JackpotRewardItemView* first = itemViews.empty() ? nullptr : itemViews.front().Get();
    return first == nullptr || !first->Reward().has_value();
}

JackpotRewardItemView* JackpotRewardView::SameSlotOrNull(const ItemOrBonus& iob) const {
    for (const auto& ref : itemViews) {
        JackpotRewardItemView* slot = ref.Get();
        if (slot != nullptr && slot->Reward() && ItemOrBonus::Same(&*slot->Reward(), &iob)) return slot;
    }
    return nullptr;
}

JackpotRewardItemView* JackpotRewardView::FreeSlotOrNull() const {
    for (const auto& ref : itemViews) {
        if (JackpotRewardItemView* slot = ref.Get(); slot != nullptr && !slot->Reward()) return slot;
    }
    return nullptr;
}

void JackpotRewardView::AddItem(const ItemOrBonus& iob, float duration) {
    if (JackpotRewardItemView* slot = SameSlotOrNull(iob)) {
        if (iob.IsItem()) {
            // The slot receives the new total, not the amount won: with 30 in the slot and 20 won
            // it is charged to 50, and the shown number runs from 30 to 50.
            const BrisenKovald::Server::ItemUnit sum = slot->Reward()->Item()->Add(iob.ItemCount());
            StartRoutine(slot->ChargingAsync(ItemOrBonus(sum, std::nullopt), duration));
        } else {
            StartRoutine(slot->ChargingAsync(iob, duration));
            slot->SetBonusAmount(slot->BonusAmount() + 1);
        }
        return;
    }
    JackpotRewardItemView* slot = FreeSlotOrNull();
    // With no free slot the prize is left out of the tray and nothing is animated.
    if (slot == nullptr) return;
    // Storing the reward before the animation starts marks the slot as taken, so the next prize
    // finds this slot by kind or moves on to another one.
    slot->SetReward(iob);
    StartRoutine(slot->ShowAsync(iob, duration));
}

Engine::Routine JackpotRewardView::AddItemAsync(ItemOrBonus iob, float duration) {
    if (JackpotRewardItemView* slot = SameSlotOrNull(iob)) {
        if (iob.IsItem()) {
            const BrisenKovald::Server::ItemUnit sum = slot->Reward()->Item()->Add(iob.ItemCount());
            auto wait = Engine::WaitForRoutine(StartRoutine(slot->ChargingAsync(ItemOrBonus(sum, std::nullopt), duration)));
            co_await wait;
        } else {
            // The slot may be destroyed during the wait, so it is looked up again through the
            // reference. Unlike in AddItem, the badge goes up after the charge animation has
            // ended.
            const Engine::Ref<JackpotRewardItemView> ref(slot);
            auto wait = Engine::WaitForRoutine(StartRoutine(slot->ChargingAsync(iob, duration)));
            co_await wait;
            if (JackpotRewardItemView* still = ref.Get()) still->SetBonusAmount(still->BonusAmount() + 1);
        }
        co_return;
    }
    JackpotRewardItemView* slot = FreeSlotOrNull();
    if (slot == nullptr) co_return;
    slot->SetReward(iob);
    auto wait = Engine::WaitForRoutine(StartRoutine(slot->ShowAsync(iob, duration)));
    co_await wait;
}

Engine::GameObject& JackpotRewardView::GetPlace(const ItemOrBonus& reward) {
    IJackpotViewContext* context = JackpotContextOrNull();
    // Without a context, or when the context has no place for this reward, the tray's own object
    // is the target, so a flight has somewhere to go in either case.
    Engine::GameObject* place = context != nullptr ? context->PlaceForBonusOrNull(&reward) : nullptr;
    return place != nullptr ? *place : GetGameObject();
}

Engine::Vector3 JackpotRewardView::GetBezier(Engine::Vector3 from, Engine::Vector3 to, float bezierPower) {
    const Engine::Vector3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2};
    const Engine::Vector3 line{to.x - from.x, to.y - from.y, 0};
    // The bounds are put in order because the power may be negative. From (0, 0) to (10, 0) with
    // power -0.15 the share lies between -0.15 and 0; at -0.15 the point is (5, -1.5), and at 0 it
    // is the middle of the line.
    const float share = Engine::Random::Range(std::min(0.0F, bezierPower), std::max(0.0F, bezierPower));
    return {middle.x - line.y * share, middle.y + line.x * share, middle.z};
}

void JackpotRewardView::FlyBonus() {
    Engine::GameObject* layer = topAnimLayer.Get() != nullptr ? topAnimLayer.Get() : &GetGameObject();
    // A layer inside the closing window would end the flights with it: it moves to the scene's
    // root for the flights and goes once they are over.
    Engine::GameObject* windowRoot = &GetGameObject();
    while (windowRoot->Parent() != nullptr) windowRoot = windowRoot->Parent();
    bool inWindow = false;
    // Walks up from the layer to see whether the window's root is among its ancestors, or is the
    // layer itself.
    for (const Engine::GameObject* at = layer; at != nullptr; at = at->Parent()) inWindow = inWindow || at == windowRoot;
    if (inWindow && layer != windowRoot) {
        const Engine::Vector3 world = TransformSpace::WorldPosition(*layer);
        layer->SetParent(nullptr);
        // With no parent, local and world position are the same, so the layer stays where it was.
        // Flight i ends after 0.1 × i + 0.7 s, so five prizes need 1.1 s of the 2 s the layer has
        // left.
        layer->GetTransform().localPosition = world;
        Engine::Object::Destroy(layer, 2.0F);
    }
    int i = 0;
    for (const auto& ref : itemViews) {
        JackpotRewardItemView* slot = ref.Get();
        Framework::Inventory::ItemOrBonusView* shown = slot != nullptr ? slot->View() : nullptr;
        // Skipped slots do not raise i, so the flights that do start follow each other without
        // gaps in the delay.
        if (shown == nullptr || shown->ItemOrBonus() == nullptr) continue;
        Engine::GameObject& target = GetPlace(*shown->ItemOrBonus());
        const Engine::Ref<Engine::GameObject> targetRef(&target);
        // A place is listed once even when several prizes fly to it, which gives it a single
        // splash.
        if (std::find(awaitingSplash->begin(), awaitingSplash->end(), targetRef) == awaitingSplash->end()) awaitingSplash->push_back(targetRef);
        Engine::GameObject* icon = shown->Container();
        KeepWorldUnder(*icon, *layer);
        if (!traceFxTemplate.empty()) Engine::Templates::Instantiate(traceFxTemplate, icon);
        slot->HideAnim();

        const Engine::Ref<Engine::GameObject> iconRef(icon);
        const Engine::Vector3 start = icon->GetTransform().localPosition;
        // The end point is fixed when the flight is set up; the splash reads the target's position
        // again on arrival.
        const Engine::Vector3 end = TransformSpace::InverseTransformPoint(*layer, TransformSpace::WorldPosition(target));
        const Engine::Vector3 control = GetBezier(start, end, -0.15F);
        const auto position = [iconRef] {
            const Engine::GameObject* at = iconRef.Get();
            return at != nullptr ? at->GetTransform().localPosition : Engine::Vector3{};
        };
        const auto setPosition = [iconRef](Engine::Vector3 value) {
            if (Engine::GameObject* at = iconRef.Get()) at->GetTransform().localPosition = value;
        };
        const auto scale = [iconRef] {
            const Engine::GameObject* at = iconRef.Get();
            return at != nullptr ? at->GetTransform().localScale : Engine::Vector3{1, 1, 1};
        };
        const auto setScale = [iconRef](Engine::Vector3 value) {
            if (Engine::GameObject* at = iconRef.Get()) at->GetTransform().localScale = value;
        };
        const float index = static_cast<float>(i);
        auto sequence = Engine::Tween::CreateSequence();
        sequence->AppendInterval(index * 0.1F);
        sequence->Append(Engine::Tween::Path(position, setPosition, std::vector<Engine::Vector3>{control, end}, 0.6F, 10,
                                             Engine::PathType::CatmullRom));
        // Runs alongside the path. Before easing, flight 2 waits 0.2 s, reaches a scale of 0.3 at
        // 0.7 s, arrives at 0.8 s and has shrunk to nothing at 0.9 s.
        sequence->Join(Engine::Tween::Scale(scale, setScale, Engine::Vector3{0.3F, 0.3F, 0.3F}, 0.6F - 0.05F * index));
        sequence->SetEase(Engine::Ease::InSine);
        sequence->Append(Engine::Tween::Scale(scale, setScale, Engine::Vector3{0, 0, 0}, 0.1F));
        sequence->SetTargetAlive([iconRef] { return iconRef.Get() != nullptr; });
        const Engine::Ref<Engine::GameObject> layerRef(layer);
        // The window (and the tray with it) goes before the rewards land: the flights keep the
        // places awaiting their splash themselves.
        sequence->OnComplete([waiting = awaitingSplash, targetRef, layerRef, splash = dotsSplashEffectTemplate] {
            Engine::GameObject* at = targetRef.Get();
            Engine::GameObject* top = layerRef.Get();
            auto found = std::find(waiting->begin(), waiting->end(), targetRef);
            // An earlier flight has already claimed this place, so this one ends without a splash.
            if (found == waiting->end()) return;
            waiting->erase(found);
            if (at == nullptr || top == nullptr || splash.empty()) return;
            if (Engine::GameObject* dots = Engine::Templates::Instantiate(splash, top)) {
                dots->GetTransform().localPosition = TransformSpace::InverseTransformPoint(*top, TransformSpace::WorldPosition(*at));
            }
        });
        ++i;
    }
}

}  // namespace Varko::Jackpot
