/*
 * Builds, from constant tables, the JSON texts of an audio and a vibration configuration with the
 * banks, sound events and vibration patterns they lead to. Configurations point by path to banks,
 * and banks point by path to their items; a path is put together the same way for the reference
 * and for the stored entry, so the two agree. The id lists come from the same tables, so a new row
 * shows up in both.
 */
#include "services/audio/SoundAssets.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Varko::Audio {

namespace {

using Json = nlohmann::ordered_json;

// File names are joined straight on, so the closing slash is needed.
constexpr std::string_view kBanks = "Assets/Varko/Audio/Banks/";
constexpr std::string_view kPatterns = "Assets/Varko/Vibration/Patterns/";

// `id` becomes the event's id, its clip's name and its file name. Both sound tables share one
// events folder, so an id used twice would give two entries with the same path.
struct Sound {
    std::string_view id;
    float seconds;
    bool loop;
    bool single;
};

// The effects the windows, buttons, counters, the slot machine's spin and the raid's safes play, and the
// map's music. Nobody hears them here: a clip is a name and a length.
constexpr Sound kSfx[] = {
    {"PushButton", 0.2f, false, false},   {"PopupShow", 0.4f, false, false},     {"PopupHide", 0.3f, false, false},
    {"OpenPopup", 0.4f, false, false},    {"ClosePopup", 0.3f, false, false},    {"CounterTick", 0.1f, false, false},
    {"BanditStart", 0.5f, false, false},  {"BanditBet", 0.2f, false, false},     {"BanditRotation", 2.0f, true, true},
    {"BanditEnergyBar", 0.5f, false, false}, {"RaidSafeAppear", 0.5f, false, false}, {"RaidSafeOpen", 0.6f, false, false},
    // The loading splash's four endings.
    {"ParrotHitByEnergy", 1.0f, false, false}, {"ParrotHitByRocket", 1.0f, false, false},
    {"ParrotPresentExplosion", 1.0f, false, false}, {"ParrotHitBySafe", 1.0f, false, false},
};
constexpr Sound kMusic[] = {{"Map", 120.0f, true, true}};

// Patterns have a folder of their own, so an id such as "ParrotHitByRocket" may also be a sound's.
struct Pattern {
    std::string_view id;
    std::string_view fallback;
    std::int64_t millis;
    std::int32_t amplitude;
};
// The patterns started by literal id; each a single pulse with its fallback type.
constexpr Pattern kPatternList[] = {
    {"Selection", "Selection", 20, 80},      {"SoftImpact", "SoftImpact", 30, 120},   {"CounterStop", "LightImpact", 40, 150},
    {"CollectOpenBonus", "MediumImpact", 60, 200}, {"CollectOpenPiggy", "MediumImpact", 60, 200},
    {"CollectOpenEmpty", "LightImpact", 40, 100},  {"CollectPiggyBankBreak", "HeavyImpact", 120, 255},
    {"ParrotHitByEnergy", "HeavyImpact", 120, 255}, {"ParrotHitByRocket", "HeavyImpact", 120, 255},
    {"ParrotPresentExplosion", "HeavyImpact", 120, 255}, {"ParrotHitBySafe", "HeavyImpact", 120, 255},
};

std::string EventJson(const Sound& sound) {
    // `ordered_json` keeps the keys as written, with "$type" first. The length is a float widened
    // to double, so 0.2f is written with more digits than 0.2.
    return Json{{"$type", "AudioEvent"},
                {"id", sound.id},
                {"audioClip", {{"name", sound.id}, {"length", sound.seconds}}},
                {"volumeScale", 1.0},
                {"loop", sound.loop},
                {"single", sound.single},
                {"fadeDuration", 2.0},
                {"delay", 0.0}}
        .dump();
}

template <std::size_t N>
void Bank(std::vector<SoundAssets::Entry>& entries, const std::string& path, const Sound (&sounds)[N]) {
    Json items = Json::array();
    // The double braces make an object with one key; a lone pair of strings would become an array.
    for (const Sound& sound : sounds) items.push_back({{"$ref", SoundAssets::EventPath(sound.id)}});
    entries.push_back({path, Json{{"$type", "AudioBank"}, {"items", items}}.dump()});
    for (const Sound& sound : sounds) entries.push_back({SoundAssets::EventPath(sound.id), EventJson(sound)});
}

template <std::size_t N>
std::vector<std::string_view> Ids(const Sound (&sounds)[N]) {
    std::vector<std::string_view> ids;
    // These are views of string literals, which live as long as the program.
    for (const Sound& sound : sounds) ids.push_back(sound.id);
    return ids;
}

}  // namespace

std::string SoundAssets::EventPath(std::string_view id) { return "Assets/Varko/Audio/Events/" + std::string(id) + ".asset"; }

// The list is built anew on each call. A reference comes before the entry it names, so a reader
// needs the whole list before following them. The tables give 33 entries: 2 configurations, 17 for
// the effects (a bank and 16 events), 2 for the music and 12 for vibration.
std::vector<SoundAssets::Entry> SoundAssets::Entries() {
    std::vector<Entry> entries;
    const std::string sfxBank = std::string(kBanks) + "SfxBank.asset";
    const std::string musicBank = std::string(kBanks) + "MusicBank.asset";
    const std::string vibrationBank = "Assets/Varko/Vibration/Banks/VibrationBank.asset";
    // Managers are written as plain template paths, banks as "$ref" objects.
    entries.push_back({std::string(AUDIO_CONFIG), Json{{"$type", "AudioConfig"},
                                                       {"SfxManager", SFX_MANAGER},
                                                       {"MusicManager", MUSIC_MANAGER},
                                                       {"DefaultMusicBank", {{"$ref", musicBank}}},
                                                       {"DefaultSfxBank", {{"$ref", sfxBank}}}}
                                                      .dump()});
    entries.push_back({std::string(VIBRATION_CONFIG),
                       Json{{"$type", "VibrationConfig"}, {"defaultVibrationBank", {{"$ref", vibrationBank}}}}.dump()});
    Bank(entries, sfxBank, kSfx);
    Bank(entries, musicBank, kMusic);
    Json items = Json::array();
    for (const Pattern& pattern : kPatternList) items.push_back({{"$ref", std::string(kPatterns) + std::string(pattern.id) + ".asset"}});
    entries.push_back({vibrationBank, Json{{"$type", "VibrationBank"}, {"items", items}}.dump()});
    for (const Pattern& pattern : kPatternList) {
        // "Selection" gives `Pattern` [0, 20] and `Amplitudes` [0, 80]; these stay arrays because
        // their first element is a number, not a key.
        entries.push_back({std::string(kPatterns) + std::string(pattern.id) + ".asset",
                           Json{{"$type", "VibrationPattern"},
                                {"id", pattern.id},
                                {"fallbackType", pattern.fallback},
                                {"vibrationForm", {{"Pattern", {0, pattern.millis}}, {"Amplitudes", {0, pattern.amplitude}}}},
                                {"delay", 0.0}}
                               .dump()});
    }
    return entries;
}

const std::vector<std::string_view>& SoundAssets::SfxIds() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto ids = Ids(kSfx);
    return ids;
}

const std::vector<std::string_view>& SoundAssets::MusicIds() {
    static const auto ids = Ids(kMusic);
    return ids;
}

const std::vector<std::string_view>& SoundAssets::VibrationIds() {
    // `Ids` takes only `Sound` tables, so the pattern ids are gathered here.
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> all;
        for (const Pattern& pattern : kPatternList) all.push_back(pattern.id);
        return all;
    }();
    return ids;
}

}  // namespace Varko::Audio
