#pragma once
// What the benchmarks of the whole client share: the clocks they read and the composed client's
// shutdown (the order the executable and the composed-client tests end it in).

#include <time.h>

#include <chrono>
#include <memory>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "popups/context/GameLinks.h"

namespace VarkoBench {

/// The calling thread's CPU seconds.
inline double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Ends a composed client: its requests and tweens, the world, the player (the scene's hooks run),
/// the game, and the engine's process state, for the next client of the run.
inline void ShutDownComposedClient(std::unique_ptr<Engine::World>& world, std::unique_ptr<Engine::Player>& player) {
    Engine::Http::AbortAll();
    Engine::TweenManager::Default().KillAll();
    Engine::TweenManager::Default().DetachFromPlayer();
    world.reset();
    Engine::World::SetDefault(nullptr);
    player.reset();
    Varko::Game::Shutdown();
    Varko::Core::GameLinks::Reset();
    Engine::SceneManager::ClearScenes();
    Engine::Templates::Clear();
    Engine::StoredSettings::Shared().Close();
    Engine::Application::Reset();
    Engine::Screen::Reset();
    Engine::SystemInfo::Reset();
    Engine::Input::Reset();
}

}  // namespace VarkoBench
