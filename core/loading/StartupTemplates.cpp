/*
 * Registers a template under the curtain path whose callback gives the root object the curtain tag
 * and nothing more.
 */
#include "core/loading/StartupTemplates.h"

#include "core/game/GameDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Varko::Core {

void StartupTemplates::RegisterAll() {
    Engine::Templates::Register(GameDirector::CurtainPath,
                                [](Engine::GameObject& root) { root.SetTag(GameDirector::CurtainTag); });
}

}  // namespace Varko::Core
