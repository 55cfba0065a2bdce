#pragma once
// Full-screen adverts that the game shows by itself at natural breaks.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "services/ads/AdAttemptHold.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/ads/InterstitialsAspect.h"

namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client
namespace Varko::Core {
class ActionQueue;
}

namespace Varko::Ads {

class InterstitialProvider;

/// The actor of the `interstitials` item and a per-frame state machine: while the server gives
/// the player that item it keeps one advert loaded, counts how often each placement has been
/// triggered in a row, and once a placement's configured count is reached shows the loaded
/// advert through the action queue when no important animation runs and no pop-up is open.
///
/// A queued attempt always ends in its callback: when shown, once the advert has finished (or
/// failed, or never opened); when the item has gone by the time the queue runs it, at once with
/// nothing shown, so a caller that waits for the callback (the challenge auto-spin) never
/// stalls. The server hears of a show (the item action `Default`) once the advert has opened.
///
/// Made once by the game context; `Init` binds the provider after the log-in reply, `Bump` runs
/// once per frame right after `RewardedVideo::Bump`, `Reset` on restart. Main thread only.
class Interstitials final : public Client::ActorBase<InterstitialsAspect> {
public:
    enum class State : std::int32_t {
        Initial = 0,
        Requested = 1,
        LoadError = 2,
        Loaded = 3,
        Queued = 4,
        Started = 5,
        Opened = 6,
        Error = 7,
        Complete = 8,
    };
    using Callback = std::function<void()>;

    /// The five references outlive the controller.
    Interstitials(Client::ServerClient& serverClient, Core::PopUpFactory& popUpFactory, Core::ActionQueue& actionQueue,
                  Audio::AudioController& audio, Analytics::Events& events);
    ~Interstitials() override;
    Interstitials(const Interstitials&) = delete;
    Interstitials& operator=(const Interstitials&) = delete;

    // Life cycle
    /// Binds the provider (owned) once; a later call while one is bound is ignored.
    void Init(std::unique_ptr<InterstitialProvider> provider);
    void Reset();
    void Bump();
    /// True while `Bump` has nothing to do until the state or the item changes (no item, or an
    /// advert loaded, queued or open); false while it waits for a time or has a step to take.
    [[nodiscard]] bool IsAtRest() const {
        return (state == State::Initial && aspectOrNull == nullptr) || state == State::Loaded ||
               state == State::Queued || state == State::Opened;
    }
    /// Raised at every change of state or item, so the loop that bumps can sleep while at rest.
    void SetWake(Engine::RoutineSignal signal) { wake = std::move(signal); }

    /// True when an advert has been queued; `onComplete` (may be empty) then runs once when the
    /// attempt ends, whatever its outcome. Every call counts, whatever follows.
    bool TriggerInterstitial(InterstitialPlacement placement, Callback onComplete);
    [[nodiscard]] bool IsInterstitialReady() const;

    void HandleClientConfig(const Client::ClientConfig& config);

    // Actor
    using Client::ActorBase<InterstitialsAspect>::OnCreate;
    using Client::ActorBase<InterstitialsAspect>::OnRemove;
    void OnCreate(InterstitialsAspect* aspect) override;
    void OnRemove(InterstitialsAspect* aspect) override;

    // Queries (tests, developer console)
    [[nodiscard]] State GetState() const { return state; }
    [[nodiscard]] std::int32_t PlacementCounter() const { return placementCounter; }
    [[nodiscard]] const std::map<InterstitialPlacement, std::int32_t>& PlacementConfig() const {
        return placementConfig;
    }
    [[nodiscard]] std::int32_t ReloadDelay() const { return reloadDelay; }
    [[nodiscard]] std::int32_t WaitLoadDelay() const { return waitLoadDelay; }
    [[nodiscard]] std::int32_t WaitStartDelay() const { return waitStartDelay; }

private:
    void ShowStep(std::uint64_t attempt);
    void OnAdReady();
    void OnAdLoadFailed();
    void OnAdOpened();
    void OnAdClosed();
    void OnAdShowFailed();
    void FinishAttempt();
    void ClearAttempt();
    void Unsubscribe();
    void LogEvent(const char* name) const;
    void SetState(State next) {
        state = next;
        wake.Raise();
    }

    InterstitialsAspect* aspectOrNull = nullptr;
    AdAttemptHold hold;
    Core::ActionQueue& actionQueue;
    std::int32_t reloadDelay = 1000;      ///< milliseconds
    std::int32_t waitLoadDelay = 120000;  ///< milliseconds
    std::int32_t waitStartDelay = 2000;   ///< milliseconds
    std::map<InterstitialPlacement, std::int32_t> placementConfig;
    Callback onComplete;
    State state = State::Initial;
    std::int64_t loadTimestamp;       ///< local date-time ticks; the largest value when unused
    std::int64_t loadErrorTimestamp;  ///< local date-time ticks
    std::int64_t timestamp;           ///< local date-time ticks of the show step
    InterstitialPlacement prevPlacement = InterstitialPlacement::None;
    InterstitialPlacement curPlacement = InterstitialPlacement::None;
    std::int32_t placementCounter = 0;
    std::unique_ptr<InterstitialProvider> provider;
    Engine::Subscriptions providerSubscriptions;  // to the provider's events
    /// Numbers the queued attempts, so a show step queued before a reset does nothing.
    std::uint64_t attemptId = 0;
    Engine::RoutineSignal wake;
};

[[nodiscard]] std::string ToString(Interstitials::State state);

}  // namespace Varko::Ads
