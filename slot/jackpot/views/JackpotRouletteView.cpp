/*
 * Draws the wheel through a camera into a texture, spins it to a chosen sector and plays that
 * sector's win. Start sizes the wheel and creates the texture, so it has to run before the wheel
 * can show the camera's picture. RotateAsync picks a curve, works out a target that includes full
 * turns and passes a position to UpdateView on each frame. Positions are measured in sectors and
 * keep growing from spin to spin; UpdateView wraps them just for the angle.
 */
#include "slot/jackpot/views/JackpotRouletteView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/views/stage/StageUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "slot/jackpot/views/JackpotRouletteSectorView.h"

namespace Varko::Jackpot {

namespace {

/// A turn of `degrees` about the z axis.
Engine::Quaternion AboutZ(float degrees) {
    // A quaternion takes half the angle, hence 360 and not 180: for 90 degrees the half is 0.785
    // radians, and z and w are both about 0.707.
    const double half = static_cast<double>(degrees) * 3.14159265358979323846 / 360.0;
    return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

}  // namespace

// The texture, the animator and the spin's progress are left out, so a copy creates its own
// texture in Start.
JackpotRouletteView::JackpotRouletteView(const JackpotRouletteView& other)
    : Engine::Component(other),
      EffectsContainer(other.EffectsContainer),
      customCamera(other.customCamera),
      sectors(other.sectors),
      sectorsMap(other.sectorsMap),
      wheel(other.wheel),
      wheelStatic(other.wheelStatic),
      rotatedObj(other.rotatedObj),
      scenarios(other.scenarios),
      blurPower(other.blurPower),
      starsParticles(other.starsParticles) {}

void JackpotRouletteView::OnCloned(const Engine::CloneMap& map) {
    EffectsContainer = map.Map(EffectsContainer);
    customCamera = map.Map(customCamera);
    for (auto& sector : sectors) sector = map.Map(sector);
    wheel = map.Map(wheel);
    wheelStatic = map.Map(wheelStatic);
    rotatedObj = map.Map(rotatedObj);
    starsParticles = map.Map(starsParticles);
}

void JackpotRouletteView::Start() {
    const Engine::Vector2 stage = Framework::StageUtil::ComputeStageSize();
    Engine::MeshRenderer* mesh = wheel.Get();
    Engine::Transform* wheelTransform = mesh != nullptr ? &mesh->GetGameObject().GetTransform() : nullptr;
    const float own = wheelTransform != nullptr ? wheelTransform->localScale.x : 1.0F;
    // The wheel grows to the smaller of the two free stage sides but does not shrink below its own
    // scale: with an own scale of 6 and free sides of 18 and 10 it becomes 10, and the effects are
    // scaled by 10 / 6.
    const float s = std::max(own, std::min(stage.x - widthRouletteOffset, stage.y - heightRouletteOffset));
    if (Engine::GameObject* effects = EffectsContainer.Get(); effects != nullptr && own != 0) {
        effects->GetTransform().localScale = {s / own, s / own, s / own};
    }
    if (wheelTransform != nullptr) wheelTransform->localScale = {s, s, 1};
    const int side = static_cast<int>(s * Framework::StageUtil::ComputePixelScale());
    renderTex = std::make_shared<Engine::RenderTexture>(side, side, 24);
    renderTex->Create();
    // The camera draws into the same texture that the wheel's mesh displays; both must be given
    // this one object.
    if (Engine::Camera* camera = customCamera.Get()) camera->SetTargetTexture(renderTex);
    if (mesh != nullptr) mesh->SetMainTexture(renderTex);
    animator = GetGameObject().GetComponent<Engine::Animator>();
}

void JackpotRouletteView::OnDestroy() {
    if (renderTex) renderTex->Release();
}

std::int32_t JackpotRouletteView::GetSectorIndex(std::int32_t theSectorId) const {
    // An id outside the map gives NO_INDEX. The mapped value itself is not checked here;
    // GetSectorOrNull does that.
    if (theSectorId < 0 || sectorsMap.empty() || theSectorId >= static_cast<std::int32_t>(sectorsMap.size())) return NO_INDEX;
    return sectorsMap[static_cast<std::size_t>(theSectorId)];
}

JackpotRouletteSectorView* JackpotRouletteView::GetSectorOrNull(std::int32_t theIndex) const {
    if (theIndex < 0 || theIndex >= static_cast<std::int32_t>(sectors.size())) return nullptr;
    return sectors[static_cast<std::size_t>(theIndex)].Get();
}

JackpotRouletteSectorView* JackpotRouletteView::FindSectorById(std::int32_t theSectorId) const {
    return GetSectorOrNull(GetSectorIndex(theSectorId));
}

void JackpotRouletteView::SetSectors(const std::vector<ItemOrBonus>& theItems) {
    const Engine::SpriteRenderer* art = wheelStatic.Get();
    const std::string layer = art != nullptr ? art->SortingLayerName() : std::string();
    // One above the wheel's art, so the prizes are drawn over it.
    const int order = (art != nullptr ? art->SortingOrder() : 0) + 1;
    // Taking the larger count also reaches sectors without a prize: with 8 sectors and 6 prizes,
    // numbers 6 and 7 get null, which clears what they showed before.
    const auto count = static_cast<std::int32_t>(std::max(sectors.size(), theItems.size()));
    for (std::int32_t number = 0; number < count; ++number) {
        const std::int32_t index = GetSectorIndex(number);
        if (index < 0) continue;
        JackpotRouletteSectorView* sector = GetSectorOrNull(index);
        if (sector == nullptr) continue;
        const ItemOrBonus* prize = number < static_cast<std::int32_t>(theItems.size()) ? &theItems[static_cast<std::size_t>(number)] : nullptr;
        sector->SetView(prize, layer, order);
    }
}

void JackpotRouletteView::UpdateView(float val) {
    const auto n = static_cast<float>(sectors.size());
    if (n <= 0) return;
    if (Engine::GameObject* rotated = rotatedObj.Get()) {
        // Brings the position into the range from 0 up to n, for negative values too. With 8
        // sectors, 19 becomes 3 and turns the wheel by 135 degrees, while -1 becomes 7 and gives
        // 315 degrees.
        const float wrapped = val - std::floor(val / n) * n;
        rotated->GetTransform().localRotation = AboutZ(wrapped * 360.0F / n);
    }
    // The blur follows the distance moved since the last call. It uses the unwrapped positions, so
    // passing a full turn does not look like a jump back; prevVal must therefore be updated after
    // this line.
    if (Engine::MeshRenderer* mesh = wheel.Get()) mesh->SetFloat("_Angle", blurPower.Evaluate(std::fabs(val - prevVal)));
    prevVal = val;
}

void JackpotRouletteView::SetSectorAnimatorsEnabled(bool enabled) {
    for (const auto& ref : sectors) {
        if (JackpotRouletteSectorView* sector = ref.Get()) {
            if (Engine::Animator* anim = sector->animator.Get()) anim->SetEnabled(enabled);
        }
    }
}

Engine::Routine JackpotRouletteView::RotateAsync(std::int32_t theSectorId) {
    // A call during a spin ends at once and leaves the running spin and its target unchanged.
    if (isRotating) co_return;
    Engine::Log::Info("jackpot RotateToIndex index=" + std::to_string(theSectorId));
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Particles", true);
    SetSectorAnimatorsEnabled(false);
    const auto n = static_cast<std::int32_t>(sectors.size());
    Engine::AnimationCurve curve = scenarios.empty()
                                       ? Engine::AnimationCurve::Linear({{0.0F, 0.0F}, {1.0F, 1.0F}})
                                       : scenarios[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(scenarios.size())))];
    // The curve's last key sets both the length of the spin in seconds and its number of full
    // turns.
    rotateTime = curve.LastKey().time;
    const auto turns = static_cast<std::int32_t>(std::nearbyint(curve.LastKey().value));
    scenarionRotateAmount = n * turns;
    if (Engine::GameObject* stars = starsParticles.Get()) {
        stars->GetTransform().localScale = scenarionRotateAmount > 0 ? Engine::Vector3{-1.5F, 1.5F, 1.5F} : Engine::Vector3{1.5F, 1.5F, 1.5F};
    }
    // Integer division drops the part of a turn, so the target is a whole number of turns plus the
    // sector. With 8 sectors, 5 turns, prevIndex 3 and sector 6, (40 + 3) / 8 is 5 and the target
    // is 46, a travel of 43.
    rotateToIndex = n > 0 ? theSectorId + ((scenarionRotateAmount + prevIndex) / n) * n : theSectorId;
    rotatingDeltaTime = 0;
    isRotating = true;
    co_await Engine::NextFrame();
    const Engine::Ref<JackpotRouletteView> self(this);
    // The reference is checked first, because the members must not be read once the view has been
    // destroyed.
    while (self.Get() != nullptr && rotatingDeltaTime < rotateTime) {
        // Clamping to rotateTime makes the last step evaluate the curve exactly at its end, even
        // after a long frame.
        rotatingDeltaTime = std::min(rotateTime, rotatingDeltaTime + Engine::Time::DeltaTime());
        if (rotateTime - rotatingDeltaTime < stopPacticlesEarlierTimeout) {
            if (Engine::Animator* anim = animator.Get()) anim->SetBool("Particles", false);
        }
        // The curve's value in turns divided by the total turns: 2.5 of 5 gives 0.5, which from 3
        // to 46 is position 24.5. The share ends at exactly 1 when the curve ends on a whole
        // number of turns. With zero turns it is 1 from the first step, so the wheel goes straight
        // to its target.
        const float share = scenarionRotateAmount != 0
                                ? curve.Evaluate(rotatingDeltaTime) * static_cast<float>(n) / static_cast<float>(scenarionRotateAmount)
                                : 1.0F;
        UpdateView(share * static_cast<float>(rotateToIndex - prevIndex) + static_cast<float>(prevIndex));
        co_await Engine::NextFrame();
    }
    if (self.Get() == nullptr) co_return;
    isRotating = false;
    // The unwrapped target becomes the next start, so the next spin continues from here: from 46,
    // 5 more turns to sector 1 lead to 81.
    prevIndex = rotateToIndex;
    SetSectorAnimatorsEnabled(true);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("OnRotateCompleted");
}

Engine::Routine JackpotRouletteView::WinSectorAsync(std::int32_t theSectorId) {
    const std::int32_t index = GetSectorIndex(theSectorId);
    JackpotRouletteSectorView* sector = index >= 0 ? GetSectorOrNull(index) : nullptr;
    if (sector == nullptr) co_return;
    // The routine is started on the sector, which owns the animation, and is awaited here. An
    // unknown id or a missing sector has already ended the call.
    auto wait = Engine::WaitForRoutine(sector->StartRoutine(sector->WinAsync()));
    co_await wait;
}

}  // namespace Varko::Jackpot
