#include "core/views/stage/StageBehaviour.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::Framework {

void StageBehaviour::LogCallback(const char* callback) const {
    // the scene object lives while its components' hooks run, destruction included
    Engine::Log::Info(std::string("[StageBehaviour ") + callback + "] " + GetGameObject().Name());
}

void StageBehaviour::Start() {
    LogCallback("Start");
    didStart = true;
    OnAddedToStage();
    StartRoutine(CoOnAddedToStage());
    OnStart();
    StartRoutine(CoOnStart());
}

void StageBehaviour::OnEnable() {
    LogCallback("OnEnable");
    if (!didStart) return;  // the first enable comes before the first start
    OnStart();
    StartRoutine(CoOnStart());
}

void StageBehaviour::OnDisable() {
    LogCallback("OnDisable");
    if (didStart) OnSuspend();
}

void StageBehaviour::OnDestroy() {
    LogCallback("OnDestroy");
    if (didStart) OnRemovedFromStage();
}

Engine::Routine StageBehaviour::CoOnAddedToStage() { co_return; }

Engine::Routine StageBehaviour::CoOnStart() { co_return; }

}  // namespace Varko::Framework
