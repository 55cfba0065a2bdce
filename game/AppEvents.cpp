/*
 * Passes the engine's pause and quit events on to the client, the director and the rewarded video.
 * Awake subscribes, and both OnDestroy and the destructor end in Unsubscribe. The handlers look up
 * the context and its parts at each event, because any of them may be null then.
 */
#include "game/AppEvents.h"

#include "core/client/ServerClient.h"
#include "services/ads/RewardedVideo.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "game/GameDirector.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace Varko::Core {

AppEvents::~AppEvents() { Unsubscribe(); }

GameContext* AppEvents::ContextOrNull() { return Game::ContextOrNull(); }

void AppEvents::Awake() {
    // The callbacks capture this, so neither subscription may outlive the component.
    pauseSubscription = Engine::Application::PauseChanged().Subscribe([this](bool paused) { OnApplicationPause(paused); });
    quitSubscription = Engine::Application::Quitting().Subscribe([this] { OnApplicationQuit(); });
}

void AppEvents::OnDestroy() { Unsubscribe(); }

// An id of 0 means not subscribed. Resetting both makes the destructor's call after OnDestroy do
// nothing.
void AppEvents::Unsubscribe() {
    if (pauseSubscription != 0) Engine::Application::PauseChanged().Unsubscribe(pauseSubscription);
    if (quitSubscription != 0) Engine::Application::Quitting().Unsubscribe(quitSubscription);
    pauseSubscription = 0;
    quitSubscription = 0;
}

void AppEvents::OnApplicationPause(bool paused) {
    Engine::Log::Info(paused ? "[AppEvents] pause" : "[AppEvents] wake up");
    GameContext* context = ContextOrNull();
    if (!paused && context != nullptr) {
        if (auto* client = context->ClientOrNull()) client->WakeUp();
        if (auto* director = context->DirectorOrNull()) director->WakeUp();
    }
    // A requested video must not time out while the application is away.
    if (context != nullptr) {
        // Unlike the wake-up calls above, this runs for pause and resume alike.
        if (auto* video = context->RewardedVideoOrNull()) video->OnApplicationPause(paused);
    }
}

void AppEvents::OnApplicationQuit() {
    Engine::Log::Info("[AppEvents] quit");
    GameContext* context = ContextOrNull();
    if (context == nullptr) return;
    if (auto* client = context->ClientOrNull()) client->DisconnectNow();
}

}  // namespace Varko::Core
