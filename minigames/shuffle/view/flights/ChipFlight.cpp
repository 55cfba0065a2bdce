/*
 * Builds the tween sequences that carry a piece along a bent path. Play waits out the delay, then
 * copies the template, places it and starts a second sequence in which the move, the scaling and
 * the colour change run side by side. Scene objects are held through Ref and looked up again at
 * each use, since they may be destroyed while a tween is still running.
 */
#include "minigames/shuffle/view/flights/ChipFlight.h"

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "minigames/shuffle/view/flights/ChipLootFX.h"
#include "minigames/shuffle/view/flights/ChipsFlyEffectParams.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Shuffle::View {

using Engine::GameObject;
using Engine::Vector3;
using Framework::Inventory::TransformSpace;

std::vector<Vector3> ChipFlight::BuildBezierTrajectory(Vector3 from, Vector3 to) {
    float bend = Engine::Random::Range(0.0F, 0.12F);
    if (Engine::Random::Value() < 0.5F) bend = -bend;
    return FX::FlyRules::BentPath(from, to, bend);
}

std::vector<int> ChipFlight::BuildBetsIndexList(int c0, int c1, int c2) {
    std::vector<int> kinds;
    for (int i = 0; i < c0; ++i) kinds.push_back(0);
    for (int i = 0; i < c1; ++i) kinds.push_back(1);
    for (int i = 0; i < c2; ++i) kinds.push_back(2);
    return kinds;
}

// The path has two points, the bent midpoint and the end, joined by straight segments. The move
// comes wrapped in a sequence so that a caller can join other tweens to it, as Play does.
std::shared_ptr<Engine::Sequence> ChipFlight::MoveAlongBentPath(GameObject& piece, Vector3 to, float seconds) {
    Engine::Ref<GameObject> target(&piece);
    auto move = Engine::Tween::Path([target] { return target.Get() != nullptr ? TransformSpace::WorldPosition(*target.Get()) : Vector3{}; },
                                    [target](Vector3 value) {
                                        if (GameObject* object = target.Get()) FX::FlyRules::PlaceAt(*object, value);
                                    },
                                    BuildBezierTrajectory(TransformSpace::WorldPosition(piece), to), seconds, 10, Engine::PathType::Linear);
    // Lets the tween find out that the piece is gone; until then the getter above answers with a
    // zero vector for a lost piece.
    move->SetTargetAlive([target] { return target.Get() != nullptr; });
    auto whole = Engine::Tween::CreateSequence();
    whole->Append(move);
    return whole;
}

// The returned sequence covers the delay and the launch only; the flight runs in its own sequence,
// so the landing is reported by onComplete and not by the end of the returned one. The result is
// null without a template or a layer, and onComplete is then not called.
std::shared_ptr<Engine::Sequence> ChipFlight::Play(const GameObject* chipTemplate, GameObject* layer, const GameObject* source,
                                                   const GameObject* target, float delay, const ChipsFlyEffectParams& fx,
                                                   std::function<void()> onComplete) {
    if (chipTemplate == nullptr || layer == nullptr) return nullptr;
    const Engine::Ref<GameObject> from(const_cast<GameObject*>(source));
    const Engine::Ref<GameObject> to(const_cast<GameObject*>(target));
    const Engine::Ref<GameObject> into(layer);
    const Engine::Ref<GameObject> original(const_cast<GameObject*>(chipTemplate));
    auto sequence = Engine::Tween::CreateSequence();
    if (delay > 0) sequence->AppendInterval(delay);
    // Positions are read inside the callback, at launch, so objects that moved during the delay
    // are met where they are now. fx is captured by value and need not outlive the call.
    sequence->AppendCallback([from, to, into, original, fx, onComplete = std::move(onComplete)] {
        GameObject* parent = into.Get();
        const GameObject* sample = original.Get();
        // If the layer or the template went away during the delay, no chip is made and onComplete
        // does not run.
        if (parent == nullptr || sample == nullptr) return;
        GameObject* chip = Engine::Object::Instantiate(*sample, parent);
        chip->SetActive(true);
        // A missing source falls back to the layer's position, and a missing target to the start
        // point.
        const Vector3 start = from.Get() != nullptr ? TransformSpace::WorldPosition(*from.Get()) : TransformSpace::WorldPosition(*parent);
        const Vector3 end = to.Get() != nullptr ? TransformSpace::WorldPosition(*to.Get()) : start;
        FX::FlyRules::PlaceAt(*chip, start);
        chip->GetTransform().localScale = Vector3::One() * fx.initialScale;
        const Engine::Ref<GameObject> piece(chip);
        const auto alive = [piece] { return piece.Get() != nullptr; };
        const auto scaleGet = [piece] { return piece.Get() != nullptr ? piece.Get()->GetTransform().localScale : Vector3::One(); };
        const auto scaleSet = [piece](Vector3 value) {
            if (GameObject* object = piece.Get()) object->GetTransform().localScale = value;
        };
        // Each half of the flight has its own scale target: with the defaults 0.5 grows to 0.75 in
        // the first 0.5 s and to 1 in the second, ending together with the move.
        auto scale = Engine::Tween::CreateSequence();
        scale->Append(Engine::Tween::Scale(scaleGet, scaleSet, fx.midScale, fx.flyDuration / 2));
        scale->Append(Engine::Tween::Scale(scaleGet, scaleSet, fx.finalScale, fx.flyDuration / 2));
        scale->SetTargetAlive(alive);
        auto flight = MoveAlongBentPath(*chip, end, fx.flyDuration);
        flight->Join(scale);
        FX::FlyRules::Sound("ShuffleChipFlight");
        if (auto* loot = chip->GetComponentInChildren<ChipLootFX>(true); loot != nullptr && loot->image.Get() != nullptr) {
            const Engine::Ref<Engine::Image> image = loot->image;
            // Set before the tween is built, because the tween's getter reads its starting colour
            // from the image.
            image.Get()->SetColor(fx.finalColor);
            auto colour = Engine::Tween::ColorTo([image] { return image.Get() != nullptr ? image.Get()->GetColor() : Engine::Color{1, 1, 1, 1}; },
                                                 [image](Engine::Color value) {
                                                     if (auto* shown = image.Get()) shown->SetColor(value);
                                                 },
                                                 Engine::Color{1, 1, 1, 1}, fx.flyDuration);
            colour->SetTargetAlive([image] { return image.Get() != nullptr; });
            flight->Join(colour);
        }
        // onComplete runs while the chip still exists; the chip is looked up afterwards because
        // the callback may have removed it.
        flight->AppendCallback([piece, onComplete] {
            if (onComplete) onComplete();
            if (GameObject* object = piece.Get()) Engine::Object::Destroy(object);
        });
    });
    return sequence;
}

}  // namespace Varko::Shuffle::View
