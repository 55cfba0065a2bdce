#pragma once
// Makes sure one user's avatar is in the downloaded-images cache, waiting at most a given time.

#include <cstdint>
#include <functional>
#include <memory>

#include "widgets/avatars/IAvatarImages.h"
#include "engine/routines/Routine.h"

namespace Engine {
class RoutineHost;
}

namespace Varko::Util {

/// waiting for the record → waiting for the download → completed, or completed by the time-out
/// from any waiting state. `onComplete` runs at most once, possibly inside the constructor (when
/// the avatar is cached already or there is none). The preloader must outlive its wait: keep it
/// (or a shared pointer to it) until `Completed`; destroying it earlier cancels everything
/// without calling `onComplete`.
class AvatarPreloader final {
public:
    /// `maxWaitTime` in seconds of game time; the wait routine runs on `host` (the persistent
    /// routine host of the game).
    AvatarPreloader(std::int64_t userId, std::function<void()> onComplete, float maxWaitTime,
                    IAvatarUserDirectory& directory, IAvatarImages& images, Engine::RoutineHost& host);
    ~AvatarPreloader();
    AvatarPreloader(const AvatarPreloader&) = delete;
    AvatarPreloader& operator=(const AvatarPreloader&) = delete;

    [[nodiscard]] bool Completed() const { return completed; }

private:
    void Load(const std::shared_ptr<IAvatarUser>& user);
    void Complete();
    Engine::Routine Wait(float seconds);
    void Unsubscribe();

    std::function<void()> onComplete;
    IAvatarImages& images;
    Engine::RoutineHost& host;
    std::shared_ptr<IAvatarUser> userInfoOrNull;
    Engine::SubscriptionId userSubscription = 0;
    std::shared_ptr<IAvatarImages::LoadedEvent> onLoadedOrNull;
    Engine::SubscriptionId loadedSubscription = 0;
    Engine::RoutineHandle waitRoutine;
    bool completed = false;
    bool inWait = false;  // the time-out is completing from inside the wait routine
};

}  // namespace Varko::Util
