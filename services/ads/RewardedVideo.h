#pragma once
// The rewarded-advert controller used by every feature that offers a reward for a video.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "services/ads/AdAttemptHold.h"
#include "services/ads/RewardVideoPlacement.h"

namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Ads {

class RewardedVideoProvider;

/// A per-frame state machine over one advert attempt at a time. The caller learns one thing,
/// through its callback: whether the advert counts as watched. On the way the controller shows
/// the waiting pop-up, mutes the music (and gives the player's switch back at the end), retries
/// once after an error, shows the no-adverts pop-up when nothing could be shown and sends one
/// design event per outcome. The reward itself is the caller's business.
///
/// An attempt that runs turns new requests down: `ShowRewardedVideo` then answers false and
/// never calls that request's callback, so a caller raises its advert-window counter only for an
/// accepted request.
///
/// Made once by the game context; `Init` binds the advert provider after the log-in reply,
/// `Bump` runs once per frame from the gameplay loop, `Reset` on restart. Main thread only.
class RewardedVideo final {
public:
    enum class State : std::int32_t {
        Initial = 0,
        Requested = 1,
        Started = 2,
        Error = 3,
        Interrupted = 4,
        Watched = 5,
        Complete = 6,
    };
    enum class Reason : std::int32_t {
        None = 0,   ///< the provider had a video when it was asked
        NoAds = 1,  ///< it had none
        Error = 2,  ///< this is the one retry after an error
    };
    using Completion = std::function<void(bool watched)>;

    /// The four references outlive the controller.
    RewardedVideo(Client::ServerClient& serverClient, Core::PopUpFactory& popUpFactory, Audio::AudioController& audio,
                  Analytics::Events& events);
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // Life cycle
    /// Binds the provider (owned; a bound one is replaced with an error line).
    void Init(std::unique_ptr<RewardedVideoProvider> provider, std::string advertisingId);
    void Reset();
    void Bump();
    /// True while `Bump` has nothing to do until the state changes (no attempt, or one waiting
    /// for the provider's next event); false while it waits for a time or has an outcome to report.
    [[nodiscard]] bool IsAtRest() const {
        return state == State::Initial || state == State::Started || state == State::Watched;
    }
    /// Raised at every change of state, so the loop that bumps can sleep while at rest.
    void SetWake(Engine::RoutineSignal signal) { wake = std::move(signal); }
    void OnApplicationPause(bool paused);

    // Requests
    /// True when the attempt was accepted: its callback (may be empty) runs once, in a later
    /// frame. False while another attempt runs; that callback is never called.
    bool ShowRewardedVideo(RewardVideoPlacement placement, Completion onComplete);
    void ValidateIntegration();
    [[nodiscard]] bool IsRewardedVideoAvailable() const;
    [[nodiscard]] const std::string& AdvertisingId() const { return advertisingId; }

    void HandleClientConfig(const Client::ClientConfig& config);

    // Queries (tests, developer console)
    [[nodiscard]] State GetState() const { return state; }
    [[nodiscard]] Reason GetReason() const { return reason; }
    [[nodiscard]] std::int32_t BecameWatchedDelay() const { return becameWatchedDelay; }
    [[nodiscard]] std::int32_t RestartDelay() const { return restartDelay; }
    [[nodiscard]] std::int32_t NoAdsDelay() const { return noAdsDelay; }
    [[nodiscard]] std::int32_t WaitStartDelay() const { return waitStartDelay; }
    [[nodiscard]] RewardedVideoProvider* Provider() const { return provider.get(); }

private:
    void OnAdOpened();
    void OnAdStarted();
    void OnAdEnded();
    void OnAdRewarded();
    void OnAdClosed();
    void OnAdError();
    void FinishAttempt();
    void ClearAttempt();
    void Unsubscribe();
    [[nodiscard]] bool RequestedOrStarted() const { return state == State::Requested || state == State::Started; }
    void SetState(State next) {
        state = next;
        wake.Raise();
    }

    Core::PopUpFactory& popUpFactory;
    AdAttemptHold hold;
    std::int32_t becameWatchedDelay = 30;  ///< seconds
    std::int32_t restartDelay = 100;       ///< milliseconds
    std::int32_t noAdsDelay = 1000;        ///< milliseconds
    std::int32_t waitStartDelay = 2000;    ///< milliseconds
    Completion onComplete;
    Reason reason = Reason::None;
    State state = State::Initial;
    std::int64_t timestamp;       ///< local date-time ticks; the largest value when idle
    std::int64_t errorTimestamp;  ///< local date-time ticks
    std::string placement;
    std::unique_ptr<RewardedVideoProvider> provider;
    std::string advertisingId;
    Engine::Subscriptions providerSubscriptions;  // to the provider's events
    Engine::RoutineSignal wake;
};

[[nodiscard]] std::string ToString(RewardedVideo::State state);

}  // namespace Varko::Ads
