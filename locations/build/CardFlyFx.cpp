/*
 * Flies copies of two card templates to their target cards, one after another, and ends each
 * card's effect when its last copy lands. Copies are collected first; the show then waits in the
 * action queue, and the animation events registered here carry it from the show animation to the
 * flights and from the hide animation to destruction. `totalCounter` counts up while copies are
 * added and down as they land, and reaching zero finishes the flight. The animation count and the
 * game speed are given back both at the finish and on destruction.
 */
#include "locations/build/CardFlyFx.h"

#include <algorithm>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/build/BuildCard.h"
#include "locations/build/IBuildScreenContext.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/PopUp.h"
#include "services/vibration/VibrationManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

namespace {
// The static local makes the registration run once per process, however many flights wake up.
void RegisterEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<CardFlyFx>("OnShowed", &CardFlyFx::OnShowed);
        Engine::AnimationEvents::Register<CardFlyFx>("OnHided", &CardFlyFx::OnHided);
        return true;
    }();
    (void)registered;
}

/// Keeps the world placement while moving `object` under `parent`.
void Reparent(Engine::GameObject& object, Engine::GameObject& parent) {
    // The world position has to be read before the parent changes, because the same local position
    // means another place under the new parent. Rotation and scale are left as they are.
    const Engine::Vector3 world = TransformSpace::WorldPosition(object);
    object.SetParent(&parent);
    object.GetTransform().localPosition = TransformSpace::InverseTransformPoint(parent, world);
}
}  // namespace

// Copies the template references and timings only; a clone starts with no flyers, a zero counter
// and all its flags cleared.
CardFlyFx::CardFlyFx(const CardFlyFx& other)
    : GameBehaviour(other),
      cardFlyer1(other.cardFlyer1),
      cardFlyer2(other.cardFlyer2),
      container(other.container),
      cardsFreq(other.cardsFreq),
      flyDur(other.flyDur) {}

void CardFlyFx::OnCloned(const Engine::CloneMap& map) {
    cardFlyer1 = map.Map(cardFlyer1);
    cardFlyer2 = map.Map(cardFlyer2);
    container = map.Map(container);
}

void CardFlyFx::Awake() {
    RegisterEvents();
    animator = GetComponent<Engine::Animator>();
    popup = GetComponent<Core::PopUp>();
    if (Core::PopUp* window = popup.Get()) window->SetEnabled(false);
    Engine::Log::Info("[CardFlyFx] popup disabled");
}

void CardFlyFx::Add(BuildCard& card) {
    if (started) return;
    // The parity of the counter alternates the templates: the first card uses `cardFlyer1`, the
    // second `cardFlyer2`, the third `cardFlyer1` again. A missing template returns before the
    // counter is raised, so the counter matches the entries in `anims`.
    Engine::GameObject* original = (totalCounter % 2 == 1 ? cardFlyer2 : cardFlyer1).Get();
    Engine::GameObject* parent = container ? container.Get() : &GetGameObject();
    if (original == nullptr) return;
    Engine::GameObject* flyer = Engine::Object::Instantiate(*original, parent);
    flyer->GetTransform().localPosition = original->GetTransform().localPosition;
    flyer->GetTransform().localRotation = original->GetTransform().localRotation;
    ++totalCounter;
    flyer->SetActive(true);
    anims.push_back({Engine::Ref<BuildCard>(&card), Engine::Ref<Engine::GameObject>(flyer)});
}

std::vector<Engine::GameObject*> CardFlyFx::Flyers() const {
    std::vector<Engine::GameObject*> flyers;
    for (const Entry& entry : anims) flyers.push_back(entry.flyer.Get());
    return flyers;
}

void CardFlyFx::Start() {
    Engine::Log::Info("[CardFlyFx] start");
    IBuildScreenContext* context = InstalledBuildScreenContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (queue == nullptr) return;
    // The queued step can run after the flight is gone, so it holds a reference that it checks and
    // not `this`.
    Engine::Ref<CardFlyFx> self(this);
    queue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [self] {
        if (CardFlyFx* flight = self.Get()) flight->ShowStep();
    });
}

void CardFlyFx::ShowStep() {
    IBuildScreenContext* context = InstalledBuildScreenContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // Remembers that an animation count is owed, so that `ReleaseLock` gives it back once even
    // though both `Finish` and `OnDestroy` call it.
    lockAnim = true;
    if (Core::PopUp* window = popup.Get()) window->SetEnabled(true);
    Engine::Log::Info("[CardFlyFx] popup enabled");
    if (counters != nullptr) counters->Increment(Core::CounterID::NumImportantAnimations, 1);
    if (Engine::Animator* anim = animator.Get()) anim->Play("ShowAnim");
}

void CardFlyFx::OnShowed() {
    // A repeated animation event must not shuffle again or launch a second set of sequences.
    if (started) return;
    started = true;
    // Fisher–Yates: every order of the flyers is equally likely.
    for (int i = static_cast<int>(anims.size()) - 1; i > 0; --i) {
        std::swap(anims[static_cast<std::size_t>(i)], anims[static_cast<std::size_t>(Engine::Random::Range(0, i + 1))]);
    }
    // Counts the flyers heading for each card before any sequence is made. Flyers for cards A, B
    // and A give A a count of 2 and B a count of 1, so A's effect lasts until its second landing.
    flyersPerCard.clear();
    for (std::size_t i = 0; i < anims.size(); ++i) {
        const Entry& entry = anims[i];
        Engine::GameObject* flyer = entry.flyer.Get();
        BuildCard* card = entry.card.Get();
        if (flyer == nullptr || card == nullptr) continue;
        auto& position = flyer->GetTransform().localPosition;
        // Gives each flyer its own depth in flight order; the one at index 3 gets a z of 0.03.
        position.z = static_cast<float>(i) * 0.01F;
        auto counted = std::find_if(flyersPerCard.begin(), flyersPerCard.end(),
                                    [&](const auto& pair) { return pair.first.Get() == card; });
        if (counted == flyersPerCard.end()) {
            flyersPerCard.emplace_back(entry.card, 1);
        } else {
            ++counted->second;
        }
    }
    Engine::Ref<CardFlyFx> self(this);
    for (std::size_t i = 0; i < anims.size(); ++i) {
        const Engine::Ref<Engine::GameObject> flyer = anims[i].flyer;
        const Engine::Ref<BuildCard> card = anims[i].card;
        if (!flyer || !card) continue;
        const Engine::Vector3 target = TransformSpace::WorldPosition(card->GetGameObject());
        auto sequence = Engine::TweenManager::Default().CreateSequence();
        // The delay grows with the index: with the default 0.15 s, index 0 has no interval and
        // index 2 has one of 0.3 s ahead of its move.
        sequence->AppendInterval(cardsFreq * static_cast<float>(i));
        sequence->AppendCallback([self, flyer, card] {
            CardFlyFx* flight = self.Get();
            if (flight == nullptr) return;
            if (BuildCard* target = card.Get()) target->BanditEffectOnCardAdd();
            if (Engine::GameObject* moving = flyer.Get()) {
                if (auto* anim = moving->GetComponent<Engine::Animator>()) anim->Play("show");
                // Done ahead of the move, since the move writes `localPosition`, whose meaning
                // depends on the parent.
                Reparent(*moving, flight->GetGameObject());
            }
            if (Engine::Animator* anim = flight->animator.Get()) anim->SetTrigger("bubble");
        });
        sequence->Append(Engine::Tween::Move(
            [flyer] { return flyer ? flyer->GetTransform().localPosition : Engine::Vector3{}; },
            [flyer](Engine::Vector3 value) {
                if (Engine::GameObject* moving = flyer.Get()) moving->GetTransform().localPosition = value;
            },
            target, flyDur));
        sequence->AppendCallback([self, card] {
            if (CardFlyFx* flight = self.Get()) flight->Land(card);
        });
        sequence->SetEase(Engine::Ease::InQuad);
        sequence->SetTargetAlive([self] { return static_cast<bool>(self); });
    }
    // With no flyers there is no landing to call `Finish`, so the flight has to end here.
    if (anims.empty()) Finish();
}

// Runs once for each landing flyer. It lowers the count of that flyer's card, ending the card's
// effect at zero, and then the total, whose zero ends the whole flight. Three flyers take the
// total from 3 to 2, 1 and 0, and the third landing calls `Finish`.
void CardFlyFx::Land(const Engine::Ref<BuildCard>& card) {
    if (auto* vibration = Framework::Widgets::VibrationOrNull()) vibration->StartVibrationPattern("Selection");
    for (auto& [counted, flyers] : flyersPerCard) {
        if (counted.Get() != card.Get()) continue;
        if (--flyers == 0) {
            if (BuildCard* target = card.Get()) target->EndEffectNow();
        }
        break;
    }
    if (--totalCounter <= 0) Finish();
}

void CardFlyFx::Finish() {
    // The flag keeps the event and the hide animation to one run. The lock is released and the
    // flag set before listeners are called, so they already see the flight as completed and its
    // animation count returned.
    if (completed) return;
    Engine::Log::Info("[CardFlyFx] AnimFinished");
    ReleaseLock();
    completed = true;
    evOnCompleted.Invoke();
    if (Engine::Animator* anim = animator.Get()) anim->Play("HideAnim");
    if (Core::PopUp* window = popup.Get()) window->SetEnabled(false);
    Speedup(1.0F);
}

void CardFlyFx::OnClick() { Speedup(TAP_SPEEDUP); }

void CardFlyFx::OnHided() { Engine::Object::Destroy(&GetGameObject()); }

// Covers a flight destroyed before it finished, which would otherwise leave the animation count
// raised and the game sped up. After a normal finish the lock is already released and this call
// changes nothing there.
void CardFlyFx::OnDestroy() {
    Engine::Log::Info("[CardFlyFx] destroyed");
    ReleaseLock();
    Speedup(1.0F);
}

void CardFlyFx::ReleaseLock() {
    if (!lockAnim) return;
    lockAnim = false;
    IBuildScreenContext* context = InstalledBuildScreenContextOrNull();
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr) {
        counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
    }
}

void CardFlyFx::Speedup(float factor) {
    IBuildScreenContext* context = InstalledBuildScreenContextOrNull();
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->GameSpeedupOrNull() : nullptr) {
        speedup->ExternalSpeedup(factor);
    }
}

}  // namespace Varko::Locations
