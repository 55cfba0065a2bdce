/*
 * Brackets an advert attempt: the pop-up and the music switch are taken at its start and given
 * back at its end through the same two fields.
 */
#include "services/ads/AdAttemptHold.h"

#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioManager.h"

namespace Varko::Ads {

void AdAttemptHold::Report(const char* eventId) { events.GMAEvent(eventId, 0); }

void AdAttemptHold::ShowWaitingPopUp() { waitingAdsPopUp = popUpFactory.ShowWaitingAdsPopup(); }

void AdAttemptHold::HideWaitingPopUp() {
    if (auto* popUp = waitingAdsPopUp.Get()) popUp->HideAndDestroy();
    waitingAdsPopUp = nullptr;
}

// The switch is read before muting, or RestoreMusic would give back the mute itself. For the same
// reason a second call needs a RestoreMusic in between.
void AdAttemptHold::MuteMusic() {
    if (Audio::AudioManager* music = audio.MusicManager()) {
        musicMuteState = music->Mute();
        music->SetMute(true);
    }
}

void AdAttemptHold::KeepMusicSwitch() {
    Audio::AudioManager* music = audio.MusicManager();
    musicMuteState = music != nullptr ? music->Mute() : false;
}

void AdAttemptHold::RestoreMusic() {
    if (Audio::AudioManager* music = audio.MusicManager()) music->SetMute(musicMuteState);
}

}  // namespace Varko::Ads
