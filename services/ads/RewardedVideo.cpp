/*
 * Runs one rewarded video at a time as a state machine. `ShowRewardedVideo` opens an attempt,
 * provider events move its state, and `Bump` acts on that state each frame: it handles time
 * limits, retries once after an error, reports the outcome and ends the attempt. Events themselves
 * never run the caller's callback; that happens in `FinishAttempt`, reached from `Bump`. `reason`
 * remembers how the attempt got here, which selects the retry delay and the reported outcome.
 */
#include "services/ads/RewardedVideo.h"


#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/ads/AdAttemptClock.h"
#include "services/ads/AdsClientConfig.h"
#include "services/ads/AdsRuntime.h"
#include "services/ads/RewardedVideoProvider.h"

namespace Varko::Ads {

using AdAttemptClock::kNever;
using AdAttemptClock::Now;
using AdAttemptClock::Passed;

std::string ToString(RewardedVideo::State state) {
    switch (state) {
        case RewardedVideo::State::Initial: return "Initial";
        case RewardedVideo::State::Requested: return "Requested";
        case RewardedVideo::State::Started: return "Started";
        case RewardedVideo::State::Error: return "Error";
        case RewardedVideo::State::Interrupted: return "Interrupted";
        case RewardedVideo::State::Watched: return "Watched";
        case RewardedVideo::State::Complete: return "Complete";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

RewardedVideo::RewardedVideo(Client::ServerClient& serverClient, Core::PopUpFactory& popUpFactory,
                             Audio::AudioController& audio, Analytics::Events& events)
    : popUpFactory(popUpFactory), hold(popUpFactory, audio, events), timestamp(kNever), errorTimestamp(kNever) {
    serverClient.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
}

// The provider's handlers capture `this`, so they are released first.
RewardedVideo::~RewardedVideo() { Unsubscribe(); }

void RewardedVideo::HandleClientConfig(const Client::ClientConfig& config) {
    // Without the section the present delays stay. New ones also affect an attempt under way,
    // since they are read at the moment of each test.
    if (!config.HasSection(Client::ClientConfig::kAds)) return;
    const auto ads = Client::Section<AdsClientConfig>(config, Client::ClientConfig::kAds);
    becameWatchedDelay = ads.becameWatchedDelay;
    restartDelay = ads.restartDelay;
    noAdsDelay = ads.noAdsDelay;
    waitStartDelay = ads.waitStartDelay;
}

void RewardedVideo::Init(std::unique_ptr<RewardedVideoProvider> newProvider, std::string id) {
    advertisingId = std::move(id);
    if (provider) {
        Engine::Log::Error("[RewardedVideo][Init] Provider has been already exists");
        // The subscriptions belong to the old provider's events, so they are dropped before the
        // assignment below destroys it.
        Unsubscribe();
    }
    provider = std::move(newProvider);
    if (!provider) return;
    // The provider is initialised before its events are connected, so whatever it raises during
    // this call is not seen here.
    provider->Init();
    providerSubscriptions.Add(provider->AdStarted, [this] { OnAdStarted(); });
    providerSubscriptions.Add(provider->AdEnded, [this] { OnAdEnded(); });
    providerSubscriptions.Add(provider->AdOpened, [this] { OnAdOpened(); });
    providerSubscriptions.Add(provider->AdClosed, [this] { OnAdClosed(); });
    providerSubscriptions.Add(provider->AdRewarded, [this] { OnAdRewarded(); });
    providerSubscriptions.Add(provider->AdError, [this] { OnAdError(); });
}

void RewardedVideo::Unsubscribe() {
    if (!provider) return;
    providerSubscriptions.Clear();
}

// An attempt still open is dropped without its callback being run.
void RewardedVideo::Reset() {
    ClearAttempt();
    AdAttemptHold::DropProvider(provider, providerSubscriptions);
}

// Puts back the idle state that `ShowRewardedVideo` requires. It neither restores the music nor
// calls the callback; `FinishAttempt` does both beforehand.
void RewardedVideo::ClearAttempt() {
    hold.HideWaitingPopUp();
    reason = Reason::None;
    SetState(State::Initial);
    onComplete = nullptr;
    placement.clear();
    timestamp = kNever;
}

bool RewardedVideo::IsRewardedVideoAvailable() const { return provider && provider->IsRewardedVideoAvailable(); }

void RewardedVideo::ValidateIntegration() {
    if (provider) provider->ValidateIntegration();
}

bool RewardedVideo::ShowRewardedVideo(RewardVideoPlacement requested, Completion callback) {
    // Turned down, not swallowed: the caller must not count a window that never closes.
    if (state != State::Initial) return false;

    const std::string name = ToString(requested);
    // In the editor no provider is asked: the attempt starts out complete, and the next `Bump`
    // reports it as watched and calls back with success.
    if (AdsRuntime::IsEditor()) {
        Engine::Log::InfoF("[RewardedVideo] [ShowRewardedVideo] IS EDITOR. ADS WATCHED FAKE. placement:{0}", name);
        hold.KeepMusicSwitch();
        SetState(State::Complete);
        onComplete = std::move(callback);
        return true;
    }
    const bool available = IsRewardedVideoAvailable();
    Engine::Log::InfoF("[RewardedVideo] [ShowRewardedVideo] IsRewardedVideoAvailable: {0}", available);
    hold.ShowWaitingPopUp();
    onComplete = std::move(callback);
    // A missing advert does not end the attempt here. The provider is still asked, and `NoAds`
    // makes a following error wait `noAdsDelay` rather than `restartDelay`.
    reason = available ? Reason::None : Reason::NoAds;
    timestamp = Now();
    SetState(State::Requested);
    placement = name;
    hold.MuteMusic();
    hold.Report("ads:requested");
    // Called last, so an event raised during the call finds the attempt fully set up. With no
    // provider the state stays `Requested` until `Bump` reaches `waitStartDelay`.
    if (provider) provider->ShowRewardedVideo(placement);
    return true;
}

// Restarts the wait for the advert to open, on pausing and on resuming alike, so time spent in the
// background does not count towards `waitStartDelay`.
void RewardedVideo::OnApplicationPause(bool /*paused*/) {
    if (state != State::Requested) return;
    Engine::Log::Info("[RewardedVideo] [OnApplicationPause]");
    timestamp = Now();
}

// Provider events -------------------------------------------------------------------------------------

void RewardedVideo::OnAdOpened() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdOpenedEvent] state: {0}", ToString(state));
    // The watched time is measured from here, or from the later `OnAdStarted` if that event comes.
    timestamp = Now();
    SetState(State::Started);
}

void RewardedVideo::OnAdStarted() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdStartedEvent] state: {0}", ToString(state));
    timestamp = Now();
}

void RewardedVideo::OnAdEnded() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdEndedEvent] state: {0}", ToString(state));
    // Either this or the reward event is enough for `Watched`; the second to arrive changes
    // nothing. The attempt still waits for the close event before it completes.
    if (RequestedOrStarted()) SetState(State::Watched);
}

void RewardedVideo::OnAdRewarded() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdRewardedEvent] state: {0}", ToString(state));
    if (RequestedOrStarted()) SetState(State::Watched);
}

void RewardedVideo::OnAdClosed() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdClosedEvent] state: {0}", ToString(state));
    if (RequestedOrStarted()) {
        // An advert kept open long enough counts as watched even without a reward event.
        const std::int64_t watchedTicks = static_cast<std::int64_t>(becameWatchedDelay) * Engine::Time::TicksPerSecond;
        // The delay is in seconds and the limit is inclusive: with a delay of 20, closing after 20
        // seconds gives `Complete` and after 19 gives `Interrupted`.
        SetState(Now() - timestamp >= watchedTicks ? State::Complete : State::Interrupted);
    } else if (state == State::Watched) {
        SetState(State::Complete);
    }
}

void RewardedVideo::OnAdError() {
    Engine::Log::InfoF("[RewardedVideo] [RewardedVideoAdShowFailedEvent] state: {0}", ToString(state));
    // An error after `Watched` is ignored, so an advert already seen to its end keeps its success.
    if (!RequestedOrStarted()) return;
    SetState(State::Error);
    errorTimestamp = Now();
}

// The frame step ----------------------------------------------------------------------------------------

void RewardedVideo::Bump() {
    switch (state) {
        // These states wait for a call or a provider event; once an advert has opened, no time
        // limit applies.
        case State::Initial:
        case State::Started:
        case State::Watched: return;
        case State::Requested:
            if (!Passed(timestamp, waitStartDelay)) return;
            hold.Report("ads:ads_not_started");
            popUpFactory.ShowNoAdsPopup(nullptr);
            FinishAttempt();
            return;
        case State::Error:
            // `Error` is set as the reason only by the retry below, so a failure found with it is
            // the second one and ends the attempt at once.
            if (reason == Reason::Error) {
                hold.Report("ads:ads_second_error");
                popUpFactory.ShowNoAdsPopup(nullptr);
                FinishAttempt();
                return;
            }
            // The first failure waits before the retry: `restartDelay` if an advert was available
            // at the request, `noAdsDelay` if not.
            if (!Passed(errorTimestamp, reason == Reason::None ? restartDelay : noAdsDelay)) return;
            {
                const bool available = IsRewardedVideoAvailable();
                Engine::Log::InfoF("[RewardedVideo] [Bump] Restart IsRewardedVideoAvailable: {0}", available);
                if (available) {
                    // The retry gets a full `waitStartDelay` of its own. The provider is used
                    // without a null test because availability already implies one.
                    timestamp = Now();
                    reason = Reason::Error;
                    SetState(State::Requested);
                    provider->ShowRewardedVideo(placement);
                    return;
                }
            }
            hold.Report("ads:no_ads_after_error");
            popUpFactory.ShowNoAdsPopup(nullptr);
            FinishAttempt();
            return;
        case State::Interrupted:
            hold.Report("ads:interrupted");
            FinishAttempt();
            return;
        case State::Complete:
            // A retry overwrites `NoAds`, so an attempt that began without adverts, failed and was
            // then watched reports "ads:watched_after_error".
            hold.Report(reason == Reason::None    ? "ads:watched"
                        : reason == Reason::NoAds ? "ads:watched_after_no_ads"
                                                  : "ads:watched_after_error");
            FinishAttempt();
            return;
    }
}

// Only `Complete` gives the callback true; a timeout, an error or an interruption gives false. The
// state is cleared after the callback, so a `ShowRewardedVideo` made from inside it is turned
// down.
void RewardedVideo::FinishAttempt() {
    Engine::Log::InfoF("[RewardedVideo] [Bump] Complete state: {0}", ToString(state));
    hold.RestoreMusic();
    // An outcome is reported through the callback only; a failing caller does not stop the
    // controller from clearing its attempt.
    AdAttemptHold::RunCallback(onComplete, state == State::Complete);
    ClearAttempt();
}

}  // namespace Varko::Ads
