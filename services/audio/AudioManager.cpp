/*
 * Plays, fades and stops the sounds of one channel with a pool of reusable players. Play, Stop,
 * FadeIn and FadeOut by id look up an event in the banks and then work on its clip; to start a
 * sound, Construct takes a player from Allocate. OnPlayerActivate lists and counts a player, and
 * OnPlayerDeactivate undoes that and can return it to the pool through Free. Volume and mute act
 * on a parameter of the mixer group, not on single players.
 */
#include "services/audio/AudioManager.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioPlayer.h"

namespace Varko::Audio {

// A copy (of a manager template) shares the settings, not the players.
AudioManager::AudioManager(const AudioManager& other)
    : Component(other), etalon(other.etalon), mixerGroup(other.mixerGroup), audioBanks(other.audioBanks) {}

AudioManager::~AudioManager() = default;

// The copy constructor took over the template's reference, so it is passed through the clone map
// once the copy exists.
void AudioManager::OnCloned(const Engine::CloneMap& map) { etalon = map.Map(etalon); }

// The level lives in the mixer, not in the manager, so a zero left behind by a muted predecessor
// is overwritten here.
void AudioManager::Awake() { SetBaseVolume(1.0f); }

void AudioManager::Update() {
    // Only a muted manager holds its volume down every frame; an unmuted one waits for the mute.
    if (!isMute) {
        // SetMute resumes the updates when they are needed again.
        PauseUpdates();
        return;
    }
    // Pushes the level back down if something else raised the mixer parameter during the mute.
    if (BaseVolume() > 0.0f) SetBaseVolume(0.0f);
}

void AudioManager::SetEtalon(AudioPlayer* player) { etalon = Engine::Ref<AudioPlayer>(player); }

std::vector<AudioPlayer*> AudioManager::ActivePlayers() const {
    std::vector<AudioPlayer*> result;
    result.reserve(players.size());
    for (const auto& player : players) {
        // References to destroyed players read as null and are left out, so callers need no null
        // test.
        if (AudioPlayer* p = player.Get()) result.push_back(p);
    }
    return result;
}

// ---- By id ---------------------------------------------------------------------------------

AudioPlayer* AudioManager::Play(const std::string& soundId) { return soundId.empty() ? nullptr : Play(FindAudioEvent(soundId)); }

bool AudioManager::Stop(const std::string& soundId) { return !soundId.empty() && Stop(FindAudioEvent(soundId)); }

AudioPlayer* AudioManager::FadeIn(const std::string& soundId) {
    return soundId.empty() ? nullptr : FadeIn(FindAudioEvent(soundId));
}

bool AudioManager::FadeOut(const std::string& soundId) { return !soundId.empty() && FadeOut(FindAudioEvent(soundId)); }

void AudioManager::FadeOutAll(const std::string& excludedSoundId, float fadeDurationSeconds) {
    // An empty id and one that no bank knows both arrive as null, which excludes nothing: the
    // whole channel fades.
    FadeOutAll(excludedSoundId.empty() ? nullptr : FindAudioEvent(excludedSoundId), fadeDurationSeconds);
}

// ---- By event ------------------------------------------------------------------------------

AudioPlayer* AudioManager::Play(const Settings::AudioEvent* audioEvent) {
    if (audioEvent == nullptr || !audioEvent->audioClip) return nullptr;
    AudioPlayer* player =
        Play(audioEvent->audioClip, audioEvent->loop, audioEvent->volumeScale, audioEvent->single, audioEvent->delay);
    // FadeOutAll and FadeOut(player) later read the fade time and the identity of the sound from
    // this link.
    if (player != nullptr) player->SetData(audioEvent);
    return player;
}

bool AudioManager::Stop(const Settings::AudioEvent* audioEvent) {
    // Matching goes by clip, so two events that share a clip are stopped together.
    return audioEvent != nullptr && audioEvent->audioClip && Stop(audioEvent->audioClip);
}

AudioPlayer* AudioManager::FadeIn(const Settings::AudioEvent* audioEvent) {
    if (audioEvent == nullptr || !audioEvent->audioClip) return nullptr;
    AudioPlayer* player = FadeIn(audioEvent->audioClip, audioEvent->fadeDuration, audioEvent->loop,
                                 audioEvent->volumeScale, audioEvent->single, audioEvent->delay);
    if (player != nullptr) player->SetData(audioEvent);
    return player;
}

bool AudioManager::FadeOut(const Settings::AudioEvent* audioEvent) {
    // This event's fade time applies to the clip's active players even if another event started
    // them.
    return audioEvent != nullptr && audioEvent->audioClip && FadeOut(audioEvent->audioClip, audioEvent->fadeDuration);
}

void AudioManager::FadeOutAll(const Settings::AudioEvent* excludedEvent, float fadeDurationSeconds) {
    for (AudioPlayer* player : ActivePlayers()) {
        // Compares event addresses, not clips: a different event with the same clip does fade.
        if (excludedEvent != nullptr && player->Data() == excludedEvent) continue;
        player->RemoveAllListeners();
        // An event's own time wins: with 0.5 in the event and 2.0 passed in, the player fades over
        // 0.5 seconds; one without an event takes 2.0.
        player->FadeOut(player->Data() != nullptr ? player->Data()->fadeDuration : fadeDurationSeconds);
    }
}

bool AudioManager::FadeOut(AudioPlayer* player) {
    if (player == nullptr || player->Data() == nullptr) return false;
    player->FadeOut(player->Data()->fadeDuration);
    return true;
}

// ---- By clip -------------------------------------------------------------------------------

AudioPlayer* AudioManager::Play(const Engine::AudioClipPtr& clip, bool loop, float volume, bool single,
                                float delaySeconds) {
    // The `single` test counts active players of the clip, whichever event started them; if there
    // is one, the old sound runs on and the caller gets null.
    if (!clip || (single && IsSoundPlayed(clip))) return nullptr;
    AudioPlayer* player = Construct(clip);
    if (player == nullptr) return nullptr;
    if (!player->Play(loop, volume, delaySeconds)) {
        // Construct has already activated the player's object, so a failed start must hand it back
        // to the pool or it would stay active and unused.
        Free(player);
        return nullptr;
    }
    if (isPause) player->Pause();
    return player;
}

AudioPlayer* AudioManager::FadeIn(const Engine::AudioClipPtr& clip, float fadeDurationSeconds, bool loop, float volume,
                                  bool single, float delaySeconds) {
    if (!clip) return nullptr;
    if (single && IsSoundPlayed(clip)) {
        // succeeds only while that player fades out: the fade turns round
        AudioPlayer* existing = FindAudioPlayer(clip);
        return existing != nullptr && existing->FadeIn(fadeDurationSeconds, loop, volume, delaySeconds) ? existing : nullptr;
    }
    AudioPlayer* player = Construct(clip);
    if (player == nullptr) return nullptr;
    if (!player->FadeIn(fadeDurationSeconds, loop, volume, delaySeconds)) {
        Free(player);
        return nullptr;
    }
    if (isPause) player->Pause();
    return player;
}

bool AudioManager::Stop(const Engine::AudioClipPtr& clip) {
    bool any = false;
    for (AudioPlayer* player : ActivePlayers()) {  // a copy: stopped players leave the list
        if (player->AudioClip() != clip) continue;
        any = true;
        player->Stop();
    }
    // True means that some active player had the clip.
    return any;
}

bool AudioManager::FadeOut(const Engine::AudioClipPtr& clip, float fadeDurationSeconds) {
    bool any = false;
    for (AudioPlayer* player : ActivePlayers()) {
        if (player->AudioClip() != clip) continue;
        any = true;
        player->FadeOut(fadeDurationSeconds);
    }
    return any;
}

void AudioManager::FadeOutAll(float fadeDurationSeconds, const Engine::AudioClipPtr& excludedClip) {
    for (AudioPlayer* player : ActivePlayers()) {
        // Without the null test, a null exclusion would spare players whose clip is null. Unlike
        // the overload by event, this one ignores the events' own fade times.
        if (excludedClip && player->AudioClip() == excludedClip) continue;
        player->RemoveAllListeners();
        player->FadeOut(fadeDurationSeconds);
    }
}

bool AudioManager::IsSoundPlayed(const Engine::AudioClipPtr& clip) const { return ActiveCountOf(clip) > 0; }

int AudioManager::ActiveCountOf(const Engine::AudioClipPtr& clip) const {
    // Entries are erased when they reach zero, so a missing key means that no player of the clip
    // is active.
    const auto it = soundStatistic.find(clip.get());
    return it == soundStatistic.end() ? 0 : it->second;
}

AudioPlayer* AudioManager::FindAudioPlayer(const Engine::AudioClipPtr& clip) const {
    for (AudioPlayer* player : ActivePlayers()) {
        // With several players of the clip, the one listed first, hence activated earliest, is
        // returned.
        if (player->AudioClip() == clip) return player;
    }
    return nullptr;
}

void AudioManager::StopAll() {
    for (AudioPlayer* player : ActivePlayers()) {
        player->RemoveAllListeners();
        player->Stop();
    }
}

void AudioManager::Pause() {
    // A repeated Pause is ignored, so one Continue ends the pause however often it was requested.
    // While the flag is set, Play and FadeIn pause new players too.
    if (isPause) return;
    isPause = true;
    for (AudioPlayer* player : ActivePlayers()) player->Pause();
}

void AudioManager::Continue() {
    if (!isPause) return;
    isPause = false;
    for (AudioPlayer* player : ActivePlayers()) player->Continue();
}

// ---- Banks ---------------------------------------------------------------------------------

bool AudioManager::AddBank(const std::shared_ptr<Settings::AudioBank>& bank) {
    // Refusing null here is what lets FindAudioEvent call through the pointer untested. Banks are
    // compared by address, not by content.
    if (!bank || std::find(audioBanks.begin(), audioBanks.end(), bank) != audioBanks.end()) return false;
    audioBanks.push_back(bank);
    return true;
}

void AudioManager::RemoveBank(const std::shared_ptr<Settings::AudioBank>& bank) { std::erase(audioBanks, bank); }

void AudioManager::RemoveAllBanks() { audioBanks.clear(); }

Settings::AudioEvent* AudioManager::FindAudioEvent(const std::string& soundId) const {
    if (soundId.empty()) return nullptr;
    // Banks are searched in the order they were added: if two hold "Click", the earlier one
    // answers and hides the other.
    for (const auto& bank : audioBanks) {
        if (Settings::AudioEvent* found = bank->Find(soundId)) return found;
    }
    return nullptr;
}

// ---- Players -------------------------------------------------------------------------------

AudioPlayer* AudioManager::Allocate() {
    while (!pool.empty()) {
        AudioPlayer* player = pool.back().Get();
        pool.pop_back();
        if (player == nullptr) continue;  // destroyed meanwhile
        // Counterpart of Dispose in Free. It runs before activation, so the player is prepared by
        // the time its object becomes active.
        player->Expose();
        player->GetGameObject().SetActive(true);
        return player;
    }
    AudioPlayer* player = nullptr;
    // The etalon, when set, is the prototype of new players. Otherwise a bare object is built,
    // with the source added first so that it is present when the player is attached.
    if (AudioPlayer* prototype = etalon.Get()) {
        player = Engine::Object::Instantiate(*prototype, &GetGameObject());
    } else {
        auto* object = Engine::GameObject::Create("sound", &GetGameObject());
        object->AddComponent<Engine::AudioSource>();
        player = object->AddComponent<AudioPlayer>();
        if (player == nullptr) Engine::Object::Destroy(object);
    }
    if (player == nullptr) return nullptr;
    // Pooled players skip this step: Free admits none of another manager, so they already belong
    // here.
    player->SetManager(this);
    return player;
}

bool AudioManager::Free(AudioPlayer* player) {
    if (player == nullptr) {
        Engine::Log::Warning("Invalid Audio Player");
        return false;
    }
    // Keeps a foreign player out of this pool, from where Allocate would hand it out while it
    // still reports to its own manager.
    if (player->Manager() != this) {
        Engine::Log::Warning(Engine::Format("Invalid Audio Manager for Player '{0}'", player->Name()));
        return false;
    }
    player->Dispose();
    player->GetGameObject().SetActive(false);
    pool.emplace_back(player);
    return true;
}

AudioPlayer* AudioManager::Construct(const Engine::AudioClipPtr& clip) {
    AudioPlayer* player = Allocate();
    if (player == nullptr) return nullptr;
    player->Set(clip, mixerGroup);
    // A reused object would otherwise keep the name of its previous clip.
    player->GetGameObject().SetName(clip ? clip->Name() : std::string("sound"));
    return player;
}

void AudioManager::DestroyUnused() {
    for (const auto& player : pool) {
        // Touches idle players only; sounds in progress go on, and the next Allocate builds a new
        // player.
        if (AudioPlayer* p = player.Get()) Engine::Object::Destroy(&p->GetGameObject());
    }
    pool.clear();
}

void AudioManager::OnPlayerActivate(AudioPlayer& player) {
    players.emplace_back(&player);
    // Remembers the key under which the player is counted, so that deactivation lowers the same
    // entry even if the player's clip has changed by then.
    player.countedClip = player.AudioClip().get();
    ++soundStatistic[player.countedClip];
}

void AudioManager::OnPlayerDeactivate(AudioPlayer& player, bool free) {
    const auto it = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.Get() == &player; });
    // A player that is not listed leaves the counts alone, so a second deactivation cannot lower
    // them twice.
    if (it != players.end()) {
        players.erase(it);
        const auto count = soundStatistic.find(player.countedClip);
        // With two players of a clip the count goes 2, 1, and at 0 the entry is erased; from then
        // on a `single` sound may start again.
        if (count != soundStatistic.end() && --count->second <= 0) soundStatistic.erase(count);
    }
    player.countedClip = nullptr;
    // Comes after the bookkeeping because a freed player may be handed out by the next Allocate
    // and must not still be listed.
    if (free) Free(&player);
}

void AudioManager::OnPlayerDestroy(AudioPlayer& player) {
    // Sweeps out references that have already turned null along with the player itself.
    std::erase_if(pool, [&](const auto& p) { return p.Get() == &player || p.Get() == nullptr; });
}

// ---- Volume --------------------------------------------------------------------------------

float AudioManager::BaseVolume() const {
    // Without a mixer, or when the parameter cannot be read, the volume counts as full.
    if (!mixerGroup || !mixerGroup->Mixer()) return 1.0f;
    float decibels = UpperVolumeBound;
    if (!mixerGroup->Mixer()->GetFloat(VolumeParameterName, decibels)) return 1.0f;
    // Maps the decibel range linearly to 0..1: a level midway between the bounds gives 0.5, and
    // levels beyond them are cut off.
    return std::clamp((decibels - LowerVolumeBound) / (UpperVolumeBound - LowerVolumeBound), 0.0f, 1.0f);
}

void AudioManager::SetBaseVolume(float volume) {
    if (!mixerGroup || !mixerGroup->Mixer()) return;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    // The inverse of BaseVolume: 0.25 sets a level a quarter of the way up from the lower bound.
    // The scale is linear in decibels, not in amplitude.
    mixerGroup->Mixer()->SetFloat(VolumeParameterName, LowerVolumeBound + (UpperVolumeBound - LowerVolumeBound) * v);
}

void AudioManager::SetVolume(float volume) {
    if (isMute) {
        muteVolume = std::clamp(volume, 0.0f, 1.0f);  // heard at unmute
    } else {
        SetBaseVolume(volume);
    }
}

void AudioManager::SetMute(bool mute) {
    // Needed for more than speed: a second mute would record the silenced level 0 as muteVolume,
    // and unmuting would then stay silent.
    if (mute == isMute) return;
    if (mute) {
        // Must be read before the level is set to zero below.
        muteVolume = BaseVolume();
        isMute = true;
        // Update pauses itself while unmuted, so it has to be woken; the flag is set first, or
        // Update would pause itself again.
        ResumeUpdates();
        if (BaseVolume() > 0.0f) SetBaseVolume(0.0f);
    } else {
        isMute = false;
        // Muted at 0.8, the channel returns to 0.8, or to 0.3 if SetVolume(0.3) was called during
        // the mute.
        SetBaseVolume(muteVolume);
    }
}

}  // namespace Varko::Audio
