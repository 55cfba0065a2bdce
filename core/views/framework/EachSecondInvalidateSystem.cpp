/*
 * Accumulates frame time and, when the total enters a new whole second, tags everything its query
 * matches in one call.
 */
#include "core/views/framework/EachSecondInvalidateSystem.h"

#include <cmath>

#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"

namespace Varko::Framework {

EachSecondInvalidateSystem::EachSecondInvalidateSystem() : SystemBase(Engine::SystemGroup::Simulation) {}

void EachSecondInvalidateSystem::OnCreate() {
    invalidateEachSecondQuery = &GetEntityQuery(Engine::All<InvalidateEachSecond>{}, Engine::None<Invalid>{});
}

void EachSecondInvalidateSystem::OnUpdate(const Engine::WorldTime& worldTime) {
    const float before = std::floor(time);
    time += worldTime.deltaTime;
    // A 1.3 s frame from 2.9 ends at 4.2; floors 2 and 4 differ, so it tags once.
    if (std::floor(time) != before) GetWorld().AddComponent<Invalid>(*invalidateEachSecondQuery);
}

}  // namespace Varko::Framework
