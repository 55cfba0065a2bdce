/*
 * Runs a time-out and an avatar download side by side, and whichever ends first calls Complete.
 * The constructor starts the wait and then either loads at once or subscribes to the record's
 * change. Complete lets only the first caller through, stops the other path and then reports.
 */
#include "widgets/avatars/AvatarPreloader.h"

#include "engine/routines/RoutineHost.h"

namespace Varko::Util {

AvatarPreloader::AvatarPreloader(std::int64_t userId, std::function<void()> complete, float maxWaitTime,
                                 IAvatarUserDirectory& directory, IAvatarImages& images, Engine::RoutineHost& host)
    : onComplete(std::move(complete)), images(images), host(host) {
    auto user = directory.GetUserInfo(userId);
    // Started before Load, so a Load that completes at once finds a routine to stop instead of
    // leaving one running.
    waitRoutine = host.StartRoutine(Wait(maxWaitTime));
    if (completed) return;
    if (user && user->Available()) {
        Load(user);
    } else if (user) {
        userInfoOrNull = user;
        userSubscription = user->ChangedOneShot().Subscribe([this] {
            // Load takes a reference and resets userInfoOrNull, so passing the field itself would
            // empty the argument halfway through; the local copy also keeps the record alive.
            auto record = userInfoOrNull;
            Load(record);
        });
    }
}

AvatarPreloader::~AvatarPreloader() {
    Unsubscribe();
    // The routine would otherwise resume later on a destroyed object.
    if (waitRoutine.IsRunning()) host.StopRoutine(waitRoutine);
}

Engine::Routine AvatarPreloader::Wait(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    inWait = true;
    Complete();
}

void AvatarPreloader::Load(const std::shared_ptr<IAvatarUser>& user) {
    if (completed || !user) return;
    if (userInfoOrNull) userInfoOrNull->ChangedOneShot().Unsubscribe(userSubscription);
    userInfoOrNull.reset();
    const std::string avatar = user->Avatar();
    if (avatar.empty() || images.GetSpriteById(avatar)) {
        Complete();
        return;
    }
    onLoadedOrNull = images.LoadTextureByUrl(avatar);
    if (!onLoadedOrNull) {
        Complete();
        return;
    }
    loadedSubscription = onLoadedOrNull->Subscribe([this] { Complete(); });
}

void AvatarPreloader::Unsubscribe() {
    if (userInfoOrNull) userInfoOrNull->ChangedOneShot().Unsubscribe(userSubscription);
    userInfoOrNull.reset();
    if (onLoadedOrNull) onLoadedOrNull->Unsubscribe(loadedSubscription);
    onLoadedOrNull.reset();
}

void AvatarPreloader::Complete() {
    if (completed) return;
    completed = true;
    // Called from the wait routine itself on a time-out: it ends on its own right after.
    if (waitRoutine.IsRunning() && !inWait) host.StopRoutine(waitRoutine);
    Unsubscribe();
    // Moved to a local and called last, so Complete reads no member after the callback.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback();
}

}  // namespace Varko::Util
