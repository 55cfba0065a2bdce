#include "assets/effects/Paralax.h"

#include <algorithm>
#include <cmath>

#include "core/views/stage/StageUtil.h"
#include "platform/gyroscope/Gyroscope.h"

namespace Varko::Util {
namespace {

/// Half the slack per unit of coefficient; no movement (0) for a coefficient of 0.
float Clamp(float slack, float koef) { return koef != 0 ? slack / (2.0F * std::fabs(koef)) : 0.0F; }

}  // namespace

Engine::Vector3 Paralax::Gravity() const {
    const auto& gyroscope = Platform::Gyroscope::Instance();
    return gyroscope.Enabled() ? gyroscope.Gravity() : Engine::Vector3::Zero();
}

void Paralax::Awake() { basePos = GetGameObject().GetTransform().localPosition; }

void Paralax::OnEnable() {
    startGravity = Gravity();
    const Engine::Vector2 s = Framework::StageUtil::ComputeStageSize();
    const Engine::Vector2 m = Framework::StageUtil::GetMaxStageSize();
    maxOffset = {Clamp(m.x - s.x, xKoef), Clamp(m.y - s.y, yKoef)};
}

void Paralax::Update() {
    if (!Platform::Gyroscope::Instance().Enabled()) return;
    const Engine::Vector3 d = Gravity() - startGravity;
    // A stage larger than the largest one leaves no slack: the layer stays.
    const float mx = std::max(0.0F, maxOffset.x);
    const float my = std::max(0.0F, maxOffset.y);
    const float dx = std::clamp(d.x, -mx, mx);
    const float dy = std::clamp(d.y, -my, my);
    GetGameObject().GetTransform().localPosition = basePos + Engine::Vector3{dx * xKoef, dy * yKoef, 0};
}

}  // namespace Varko::Util
