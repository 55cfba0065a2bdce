#pragma once
// What an advert attempt holds while it runs, for both advert controllers: the waiting pop-up and
// the music, muted with the player's own switch kept to give back; the design events it reports;
// and the two steps both take with their callback and their provider.

#include <exception>
#include <memory>
#include <utility>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"

namespace Varko::Analytics {
class Events;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Core {
class DialogWindowView;
class PopUpFactory;
}  // namespace Varko::Core

namespace Varko::Ads {

/// Owned by an advert controller, with references that outlive it. Main thread only.
class AdAttemptHold final {
public:
    AdAttemptHold(Core::PopUpFactory& popUpFactory, Audio::AudioController& audio, Analytics::Events& events)
        : popUpFactory(popUpFactory), audio(audio), events(events) {}

    /// The design event of a step of the attempt.
    void Report(const char* eventId);

    void ShowWaitingPopUp();
    /// Nothing when none is shown.
    void HideWaitingPopUp();
    /// Keeps the player's switch and mutes the music (nothing without a music manager).
    void MuteMusic();
    /// Keeps the player's switch only (off without a music manager): nothing will play.
    void KeepMusicSwitch();
    /// Gives the player's switch back.
    void RestoreMusic();

    /// Runs an attempt's callback once: it is taken out of `slot` first, and a throw is logged,
    /// so that the controller still clears its attempt.
    template <typename Callback, typename... Args>
    static void RunCallback(Callback& slot, Args... args) {
        Callback callback = std::move(slot);
        slot = nullptr;
        if (!callback) return;
        try {
            callback(args...);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }

    /// Lets go of a bound provider (nothing when none is): its events first, then its own reset.
    template <typename Provider>
    static void DropProvider(std::unique_ptr<Provider>& provider, Engine::Subscriptions& subscriptions) {
        if (!provider) return;
        subscriptions.Clear();
        provider->Reset();
        provider.reset();
    }

private:
    Core::PopUpFactory& popUpFactory;
    Audio::AudioController& audio;
    Analytics::Events& events;
    bool musicMuteState = false;
    Engine::Ref<Core::DialogWindowView> waitingAdsPopUp;
};

}  // namespace Varko::Ads
