/*
 * Runs one interstitial attempt at a time as a state machine. Bump requests an advert,
 * TriggerInterstitial queues a loaded one, and ShowStep shows it once the action queue lets it
 * run. Provider events then only change the state, and a later Bump reports the outcome, calls the
 * callback and clears everything back to Initial. The server's aspect gates the process: without
 * it nothing is requested or shown.
 */
#include "services/ads/Interstitials.h"

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/counters/CounterQuery.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/ads/AdAttemptClock.h"
#include "services/ads/AdsRuntime.h"
#include "services/ads/InterstitialProvider.h"
#include "services/ads/InterstitialsClientConfig.h"

namespace Varko::Ads {

namespace {

using AdAttemptClock::kNever;
using AdAttemptClock::Now;
using AdAttemptClock::Passed;

/// No important animation runs and no pop-up is open.
const Core::CounterQuery& NotAnimatingNoPopups() {
    // Less than 1 means both counters must be at zero. The query is static so that the returned
    // reference stays valid.
    static const Core::CounterQuery query{
        Core::CounterQueryItem(Core::CounterID::NumImportantAnimations, Core::CounterCompareOp::Less, 1),
        Core::CounterQueryItem(Core::CounterID::NumActivePopUps, Core::CounterCompareOp::Less, 1)};
    return query;
}

}  // namespace

std::string ToString(Interstitials::State state) {
    static const char* const names[] = {"Initial", "Requested", "LoadError", "Loaded", "Queued",
                                        "Started", "Opened",    "Error",     "Complete"};
    const auto index = static_cast<std::int32_t>(state);
    // The 9 is the length of the table above; the two must change together when a state is added.
    if (index >= 0 && index < 9) return names[index];
    return std::to_string(index);
}

Interstitials::Interstitials(Client::ServerClient& serverClient, Core::PopUpFactory& popUpFactory,
                             Core::ActionQueue& actionQueue, Audio::AudioController& audio, Analytics::Events& events)
    : hold(popUpFactory, audio, events),
      actionQueue(actionQueue),
      loadTimestamp(kNever),
      loadErrorTimestamp(kNever),
      timestamp(kNever) {
    // Both registrations hand out `this`, so this object must stay alive for as long as the client
    // can call them.
    serverClient.RegisterActor<InterstitialsAspect>(this);
    serverClient.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
}

Interstitials::~Interstitials() { Unsubscribe(); }

void Interstitials::OnCreate(InterstitialsAspect* aspect) {
    aspectOrNull = aspect;
    wake.Raise();
}

void Interstitials::OnRemove(InterstitialsAspect* aspect) {
    // The removal of an aspect other than the current one leaves the current one in place.
    if (aspect == aspectOrNull) aspectOrNull = nullptr;
    wake.Raise();
}

void Interstitials::HandleClientConfig(const Client::ClientConfig& config) {
    // A configuration without this section keeps the earlier delays and placements.
    if (!config.HasSection(Client::ClientConfig::kInterstitials)) return;
    const auto record = Client::Section<InterstitialsClientConfig>(config, Client::ClientConfig::kInterstitials);
    reloadDelay = record.reloadDelay;
    waitLoadDelay = record.waitLoadDelay;
    waitStartDelay = record.waitStartDelay;
    if (!record.hasPlacements) return;
    // Added or overwritten, never removed.
    for (const auto& entry : record.placements) {
        // Names that match no placement are skipped.
        if (auto placement = TryParseInterstitialPlacement(entry.placement)) placementConfig[*placement] = entry.counter;
    }
}

void Interstitials::Init(std::unique_ptr<InterstitialProvider> newProvider) {
    // A second provider is ignored until Reset has dropped the first.
    if (provider || !newProvider) return;
    provider = std::move(newProvider);
    provider->Init();
    // The handlers are added after the provider's Init, so events raised during Init are not
    // heard; Bump asks for readiness itself in Initial.
    providerSubscriptions.Add(provider->AdReadyEvent, [this] { OnAdReady(); });
    providerSubscriptions.Add(provider->AdLoadFailedEvent, [this] { OnAdLoadFailed(); });
    providerSubscriptions.Add(provider->AdOpenedEvent, [this] { OnAdOpened(); });
    providerSubscriptions.Add(provider->AdClosedEvent, [this] { OnAdClosed(); });
    providerSubscriptions.Add(provider->AdShowFailedEvent, [this] { OnAdShowFailed(); });
    providerSubscriptions.Add(provider->AdClickedEvent, [this] { LogEvent("InterstitialAdClickedEvent"); });
    providerSubscriptions.Add(provider->AdShowSucceededEvent, [this] { LogEvent("InterstitialAdShowSucceededEvent"); });
}

// The handlers capture `this`, so the destructor must clear them.
void Interstitials::Unsubscribe() {
    if (!provider) return;
    providerSubscriptions.Clear();
}

void Interstitials::Reset() {
    ClearAttempt();
    AdAttemptHold::DropProvider(provider, providerSubscriptions);
}

void Interstitials::ClearAttempt() {
    hold.HideWaitingPopUp();
    SetState(State::Initial);
    prevPlacement = InterstitialPlacement::None;
    curPlacement = InterstitialPlacement::None;
    // After a finished attempt a placement has to reach its configured count again from the start.
    placementCounter = 0;
    onComplete = nullptr;
    loadTimestamp = kNever;
    loadErrorTimestamp = kNever;
    timestamp = kNever;
    // A new id makes any ShowStep still in the queue return without touching the next attempt.
    ++attemptId;
}

bool Interstitials::IsInterstitialReady() const { return provider && provider->IsInterstitialReady(); }

bool Interstitials::TriggerInterstitial(InterstitialPlacement placement, Callback callback) {
    // Counts consecutive triggers of one placement, including those turned down because nothing is
    // loaded. With a configured counter of 3, the first two calls return false and the third can
    // queue; a different placement in between starts again at 1.
    placementCounter = placement == prevPlacement ? placementCounter + 1 : 1;
    prevPlacement = placement;

    const auto configured = placementConfig.find(placement);
    if (aspectOrNull == nullptr || state != State::Loaded || configured == placementConfig.end() ||
        placementCounter < configured->second) {
        // A refused trigger neither keeps nor calls the callback, so the caller must go on by
        // itself.
        return false;
    }
    Engine::Log::InfoF("[Interstitials] [ShowInterstitial] add to queue. placement:{0}", ToString(placement));
    onComplete = std::move(callback);
    curPlacement = placement;
    SetState(State::Queued);
    const std::uint64_t attempt = attemptId;
    actionQueue.Enqueue(0, NotAnimatingNoPopups(), [this, attempt] { ShowStep(attempt); });
    return true;
}

void Interstitials::ShowStep(std::uint64_t attempt) {
    // Queued before a reset (or a restart that kept the queue): that attempt is over.
    if (attempt != attemptId || state != State::Queued) return;
    if (aspectOrNull == nullptr) {
        // Nothing is shown, but the caller still hears that the attempt is over.
        Engine::Log::Info("[Interstitials] [ShowInterstitial] interstitials item is gone. placement:" +
                          ToString(curPlacement));
        // The loaded advert is unspent, so it stays available without a new request. The pop-up
        // and the mute come later, so there is nothing to undo.
        SetState(State::Loaded);
        curPlacement = InterstitialPlacement::None;
        Callback callback = std::move(onComplete);
        onComplete = nullptr;
        if (callback) callback();
        return;
    }
    const std::string name = ToString(curPlacement);
    hold.Report("interstitial:show");
    hold.ShowWaitingPopUp();
    // Starts the wait that Bump measures against waitStartDelay.
    timestamp = Now();
    // Each branch below ends in Complete, Started or Error, the states from which FinishAttempt
    // gives the music back.
    hold.MuteMusic();
    if (AdsRuntime::IsEditor()) {
        Engine::Log::Info("[Interstitials] [ShowInterstitial] IS EDITOR. ADS WATCHED FAKE. placement:" + name);
        aspectOrNull->Used();  // counts as an advert that opened
        SetState(State::Complete);
    } else if (IsInterstitialReady()) {
        Engine::Log::Info("[Interstitials] [ShowInterstitial] placement:" + name);
        SetState(State::Started);
        provider->ShowAd(name);
    } else {
        Engine::Log::Info("[Interstitials] [ShowInterstitial] interstitial not ready. placement:" + name);
        SetState(State::Error);
    }
}

// Provider events ------------------------------------------------------------------------------------

void Interstitials::LogEvent(const char* name) const {
    Engine::Log::InfoF(std::string("[Interstitials] [") + name + "] state: {0}", ToString(state));
}

void Interstitials::OnAdReady() {
    LogEvent("InterstitialAdReadyEvent");
    // In any other state the event is only logged. After a LoadError, for example, the advert is
    // picked up when Bump returns to Initial and asks for readiness.
    if (state == State::Requested) SetState(State::Loaded);
}

void Interstitials::OnAdLoadFailed() {
    LogEvent("InterstitialAdLoadFailedEvent");
    if (state != State::Requested) return;
    SetState(State::LoadError);
    loadErrorTimestamp = Now();
}

void Interstitials::OnAdOpened() {
    LogEvent("InterstitialAdOpenedEvent");
    if (state != State::Started) return;
    SetState(State::Opened);
    // Only an advert that opened is reported to the server as shown.
    if (aspectOrNull != nullptr) aspectOrNull->Used();
}

void Interstitials::OnAdClosed() {
    LogEvent("InterstitialAdClosedEvent");
    // A close without a preceding open also completes the attempt, but Used is not called for it.
    // A close after Bump has given up is ignored.
    if (state == State::Started || state == State::Opened) SetState(State::Complete);
}

void Interstitials::OnAdShowFailed() {
    LogEvent("InterstitialAdShowFailedEvent");
    if (state == State::Started || state == State::Opened) SetState(State::Error);
}

// The frame step -------------------------------------------------------------------------------------

void Interstitials::Bump() {
    switch (state) {
        case State::Initial:
            if (aspectOrNull == nullptr) return;
            if (AdsRuntime::IsEditor() || IsInterstitialReady()) {
                SetState(State::Loaded);
                return;
            }
            SetState(State::Requested);
            loadTimestamp = Now();
            // Without a provider the state still becomes Requested, then falls back to Initial
            // after waitLoadDelay.
            if (provider) provider->LoadAds();
            return;
        case State::Requested:
            if (!Passed(loadTimestamp, waitLoadDelay)) return;
            // Readiness is asked once more at the timeout, so an advert whose ready event did not
            // arrive is still used.
            if (IsInterstitialReady()) {
                SetState(State::Loaded);
            } else {
                FinishAttempt();
            }
            return;
        case State::LoadError:
            // With a reloadDelay of 5000, the first Bump at least five seconds after the failure
            // returns to Initial, and the next one can request again.
            if (Passed(loadErrorTimestamp, reloadDelay)) FinishAttempt();
            return;
        // These states have no time limit here: Loaded waits for a trigger, Queued for the action
        // queue and Opened for a provider event.
        case State::Loaded:
        case State::Queued:
        case State::Opened: return;
        case State::Started:
            // Covers an advert that was asked to show but raised neither an open, a close nor a
            // failure in time.
            if (!Passed(timestamp, waitStartDelay)) return;
            hold.Report("interstitial:not_opened");
            FinishAttempt();
            return;
        case State::Error:
            hold.Report("interstitial:error");
            FinishAttempt();
            return;
        case State::Complete:
            hold.Report("interstitial:watched");
            FinishAttempt();
            return;
    }
}

void Interstitials::FinishAttempt() {
    Engine::Log::InfoF("[Interstitials] [Bump] Complete state: {0}", ToString(state));
    // Must be read before ClearAttempt resets the state. Load timeouts and load errors never muted
    // the music, so restoring there would write back a stale switch.
    const bool wentThroughShow = state == State::Started || state == State::Error || state == State::Complete;
    if (wentThroughShow) hold.RestoreMusic();
    // Runs before the clearing, while the state is not Loaded: a trigger made inside the callback
    // is refused, so ClearAttempt cannot wipe a newly queued attempt. After a failed load the slot
    // is empty and nothing is called.
    AdAttemptHold::RunCallback(onComplete);
    ClearAttempt();
}

}  // namespace Varko::Ads
