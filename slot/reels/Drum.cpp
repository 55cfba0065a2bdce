/*
 * Scrolls a looped strip of symbol cells by moving their holder, following a curve whose value
 * counts turns. Init must come first: it sets the cell height and window size that the position
 * arithmetic uses, and paints the first strip. RotateToIndex only stores the curve, the callbacks
 * and the target; Update then drives Step, which moves, blurs and finally ends the rotation. A
 * strip handed to UpdateOnSpin waits until Step swaps it in during a turn.
 */
#include "slot/reels/Drum.h"

#include <cmath>
#include <string>

#include "core/views/stage/StageUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Varko::Bandit {

void Drum::Init(float height, const std::vector<Engine::SpritePtr>& sprites) {
    slotHeight = height > 0 ? height : 1.0F;
    Engine::MeshRenderer* view = mesh.Get();
    const Engine::Vector3 scale = view != nullptr ? view->GetGameObject().GetTransform().localScale : Engine::Vector3::One();
    viewHeight = scale.y;
    // Half the window measured in cells: a window 3 high with cells 1 high gives 1.5. Ypos uses it
    // to keep cells below the shown one.
    allowedViewSlots = viewHeight * 0.5F / slotHeight;
    const float pixelScale = Framework::StageUtil::ComputePixelScale();
    renderTex = std::make_shared<Engine::RenderTexture>(static_cast<int>(pixelScale * scale.x),
                                                        static_cast<int>(pixelScale * scale.y), 24);
    renderTex->Create();
    if (Engine::Camera* eye = camera.Get()) eye->SetTargetTexture(renderTex);
    if (view != nullptr) view->SetMainTexture(renderTex);
    PaintSprites(sprites);
}

void Drum::PaintSprites(const std::vector<Engine::SpritePtr>& sprites) {
    countSlots = static_cast<int>(sprites.size());
    for (const auto& cell : slots) {
        if (Engine::SpriteRenderer* renderer = cell.Get()) Engine::Object::Destroy(&renderer->GetGameObject());
    }
    slots.clear();
    Engine::GameObject* holder = scrolledObject.Get();
    const Engine::SpriteRenderer* original = slotPref.Get();
    if (holder == nullptr || original == nullptr) {
        Engine::Log::Error("[Drum] [PaintSprites] No cell template or scrolled object");
        return;
    }
    slots.reserve(static_cast<std::size_t>(2 * countSlots + 1));
    for (int i = 0; i <= 2 * countSlots; ++i) {
        Engine::SpriteRenderer* cell = Engine::Object::Instantiate(*original, holder);
        Engine::GameObject& object = cell->GetGameObject();
        object.SetActive(true);
        object.GetTransform().localPosition = {0, static_cast<float>(i) * slotHeight, 0};
        // An empty strip still runs this loop once and makes one blank cell; the test keeps the
        // modulo from dividing by zero.
        cell->SetSprite(countSlots > 0 ? sprites[static_cast<std::size_t>(i % countSlots)] : nullptr);
        slots.emplace_back(cell);
    }
    UpdateView(prevIndex);
}

void Drum::ComputeTarget() {
    const float finalValue = scenarioCurve.LastKey().value;
    float turns = std::floor(finalValue);
    if (turns < 1) {
        // A curve that ends below one turn would divide the move by zero: it counts as one turn.
        if (!shortCurveLogged) {
            Engine::Log::Error("[Drum] [RotateToIndex] The curve ends at " + std::to_string(finalValue) +
                               ", below one turn: it counts as one");
            shortCurveLogged = true;
        }
        turns = 1;
    }
    const auto n = static_cast<float>(countSlots);
    scenarionRotateAmount = turns * n;
    // Rounds down to a whole strip, then adds the wanted cell. With 10 cells, 3 turns, prevIndex 4
    // and index 7, floor(34 / 10) * 10 + 7 gives 37.
    realRotationIndex = std::floor((scenarionRotateAmount + prevIndex) / n) * n + static_cast<float>(rotationIndex);
}

void Drum::RotateToIndex(const Engine::AnimationCurve& curve, int index, std::function<void()> onComplete,
                         std::function<void()> onStop) {
    Engine::Log::Info("Drum RotateToIndex index=" + std::to_string(index));
    if (countSlots <= 0) {
        Engine::Log::Error("[Drum] [RotateToIndex] No cells to turn: the rotation ends at once");
        if (onStop) onStop();
        if (onComplete) onComplete();
        return;
    }
    rotationIndex = index;
    scenarioCurve = curve;
    onRotationComplete = std::move(onComplete);
    onRotationStop = std::move(onStop);
    rotateTime = scenarioCurve.LastKey().time;
    ComputeTarget();
    isRotating = true;
    rotatingDeltaTime = 0;
}

void Drum::SetToIndex(int index) {
    // Also drops the whole turns that earlier rotations added to the position.
    prevIndex = static_cast<float>(index);
    realRotationIndex = prevIndex;
    UpdateView(prevIndex);
}

void Drum::Update() { Step(Engine::Time::DeltaTime()); }

void Drum::Step(float deltaSeconds) {
    if (!isRotating) return;
    rotatingDeltaTime += deltaSeconds;
    const float value = scenarioCurve.Evaluate(rotatingDeltaTime);
    if (onRotationStop && value >= scenarioCurve.LastKey().value) {
        // Cleared before the call so that it fires once, although later frames may also find the
        // curve at its final value.
        auto stop = std::move(onRotationStop);
        onRotationStop = nullptr;
        stop();
    }
    float from = prevIndex;
    float to = realRotationIndex;
    const bool ended = rotatingDeltaTime >= rotateTime;
    if (ended) {
        rotatingDeltaTime = rotateTime;
        isRotating = false;
        prevIndex = realRotationIndex;
        // With both ends equal, the last frame lands exactly on the target whatever the curve's
        // value is.
        from = to = realRotationIndex;
    }
    // The curve's value becomes a share of the way: with 10 cells and 3 turns, 1.5 gives 15 / 30,
    // so a move from 4 to 37 stands at 20.5.
    const float position =
        scenarionRotateAmount > 0 ? from + (value * static_cast<float>(countSlots) / scenarionRotateAmount) * (to - from) : to;
    TryUpdateSlotsIfNeeded(value);
    UpdateView(position);
    UpdateBlur(position);
    // Runs last, with the reel idle and drawn, and from an emptied member, so the callback may
    // start the next rotation without losing its new handlers.
    if (ended && onRotationComplete) {
        auto complete = std::move(onRotationComplete);
        onRotationComplete = nullptr;
        complete();
    }
}

void Drum::TryUpdateSlotsIfNeeded(float value) {
    // The swap waits until the curve has passed one full turn.
    if (value <= 1 || newSprites.empty()) return;
    std::vector<Engine::SpritePtr> sprites = std::move(newSprites);
    newSprites.clear();
    PaintSprites(sprites);
    // The strip length may have changed, and the target depends on it: going from 10 to 12 cells
    // moves the target 37 above to floor(40 / 12) * 12 + 7 = 43.
    if (countSlots > 0) ComputeTarget();
}

float Drum::Ypos(float position) const {
    if (countSlots <= 0) return 0;
    float a = std::fmod(position, static_cast<float>(countSlots));
    // Near the strip's start the view jumps one strip ahead, to cells with the same sprites. With
    // 10 cells of height 1 and a limit of 1.5, position 41 becomes 1, then 11, giving y = -11.
    if (a < allowedViewSlots) a += static_cast<float>(countSlots);
    return -(a * slotHeight);
}

void Drum::UpdateView(float position) {
    if (Engine::GameObject* holder = scrolledObject.Get()) holder->GetTransform().localPosition.y = Ypos(position);
}

void Drum::UpdateBlur(float position) {
    // Zero stands for no earlier position, so the blur is left alone on that step.
    if (prevVal != 0) {
        if (Engine::MeshRenderer* view = mesh.Get()) {
            view->SetFloat(OffsetShaderParamId, blurPower.Evaluate(std::fabs(position - prevVal)));
        }
    }
    prevVal = position;
}

void Drum::UpdateEmptySlotTo(const Engine::SpritePtr& sprite) {
    for (const auto& cell : slots) {
        Engine::SpriteRenderer* renderer = cell.Get();
        if (renderer != nullptr && !renderer->GetSprite()) renderer->SetSprite(sprite);
    }
}

// Only stores the strip; passing an empty one cancels a swap still waiting.
void Drum::UpdateOnSpin(std::vector<Engine::SpritePtr> sprites) { newSprites = std::move(sprites); }

void Drum::OnDestroy() {
    if (renderTex) renderTex->Release();
}

void Drum::OnCloned(const Engine::CloneMap& map) {
    // The references are redirected through the clone map so that the copy scrolls its own cells
    // and not the source reel's.
    slotPref = map.Map(slotPref);
    scrolledObject = map.Map(scrolledObject);
    camera = map.Map(camera);
    mesh = map.Map(mesh);
    for (auto& cell : slots) cell = map.Map(cell);
    // A copy renders into a texture of its own, made by its Init.
    renderTex.reset();
}

}  // namespace Varko::Bandit
