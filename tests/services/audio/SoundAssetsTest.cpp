/*
 * Packs sound and vibration assets given as JSON into a bundle in memory, loads them back by path
 * and type, and checks the objects that come out. The shipped entries are followed all the way
 * from the bundle to a controller that plays from them. Small entries written in the tests cover
 * default values, malformed fields and bank rows that lead nowhere. The fixture registers the
 * audio templates before a test loads its bundle and clears them afterwards, so they do not carry
 * over into the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/BundleFile.h"
#include "assets/config/ConfigManager.h"
#include "engine/scene/SceneManager.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioTemplates.h"
#include "services/audio/SoundAssets.h"
#include "services/vibration/VibrationBank.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Audio;
using Varko::Framework::Bundles::AssetBundle;
using Varko::Framework::Bundles::BundlePacker;
using Varko::Vibration::Settings::VibrationBank;
using Varko::Vibration::Settings::VibrationConfig;
using Varko::Vibration::Settings::VibrationPattern;
using Json = nlohmann::json;

class SoundAssetsTest : public VarkoTest::EngineTest {
protected:
    SoundAssetsTest() { AudioTemplates::RegisterAll(); }
    ~SoundAssetsTest() override { Engine::Templates::Clear(); }

    // Packs the entries and reads the bytes back, so a test goes through the same format in both
    // directions. EXPECT is used since ASSERT cannot return from a function with a result; after a
    // failed read the caller receives null along with the reported error.
    static std::unique_ptr<AssetBundle> Bundle(const std::vector<SoundAssets::Entry>& entries) {
        BundlePacker packer;
        for (const auto& entry : entries) packer.AddDataAsset(entry.path, entry.json);
        std::string error;
        auto bundle = AssetBundle::FromBytes("base", packer.Pack(), error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }
};

TEST_F(SoundAssetsTest, TheShippedAssetsLoadIntoManagersBanksAndPatterns) {
    // The paths are constants of two separate classes, and the assets can be found by
    // ConfigManager's paths only while both sides agree.
    EXPECT_EQ(SoundAssets::AUDIO_CONFIG, Varko::Core::ConfigManager::AUDIO_CONFIG_PATH);
    EXPECT_EQ(SoundAssets::VIBRATION_CONFIG, Varko::Core::ConfigManager::VIBRATION_CONFIG_PATH);
    auto bundle = Bundle(SoundAssets::Entries());
    // The cast yields null for an asset that did not load as well as for one of another type, so
    // the check below covers both.
    const auto config = std::dynamic_pointer_cast<Settings::AudioConfig>(
        bundle->LoadAsset(SoundAssets::AUDIO_CONFIG, Settings::AudioConfig::Type()));
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->DefaultSfxBank, nullptr);
    ASSERT_NE(config->DefaultMusicBank, nullptr);
    // Each listed id needs a row in the bank, and the clip of that row carries the id as its name.
    for (const std::string_view id : SoundAssets::SfxIds()) {
        const Settings::AudioEvent* event = config->DefaultSfxBank->Find(std::string(id));
        ASSERT_NE(event, nullptr) << id;
        ASSERT_NE(event->audioClip, nullptr);
        EXPECT_EQ(event->audioClip->Name(), id);
    }
    const Settings::AudioEvent* map = config->DefaultMusicBank->Find("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->loop);
    EXPECT_TRUE(map->single);
    // A window's event asset and the bank's row are one asset.
    EXPECT_EQ(bundle->LoadAsset(SoundAssets::EventPath("PopupShow"), Settings::AudioEvent::Type()).get(),
              config->DefaultSfxBank->Find("PopupShow"));

    AudioController audio(nullptr);
    audio.Create(*config);
    ASSERT_NE(audio.SfxManager(), nullptr);
    ASSERT_NE(audio.MusicManager(), nullptr);
    EXPECT_NE(audio.Play(AudioType::Sfx, "BanditStart"), nullptr);
    EXPECT_NE(audio.FadeIn(AudioType::Music, "Map"), nullptr);
    // The channels mute independently: each manager has a mixer of its own.
    audio.SfxManager()->SetMute(true);
    // While muted the base volume reads 0. The music channel still reads 1, which it could not do
    // if muting reached both.
    EXPECT_FLOAT_EQ(audio.SfxManager()->BaseVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicManager()->BaseVolume(), 1.0f);

    const auto vibration = std::dynamic_pointer_cast<VibrationConfig>(
        bundle->LoadAsset(SoundAssets::VIBRATION_CONFIG, VibrationConfig::Type()));
    ASSERT_NE(vibration, nullptr);
    ASSERT_NE(vibration->defaultVibrationBank, nullptr);
    for (const std::string_view id : SoundAssets::VibrationIds()) {
        const VibrationPattern* pattern = vibration->defaultVibrationBank->FindItem(std::string(id));
        ASSERT_NE(pattern, nullptr) << id;
        ASSERT_NE(pattern->Pattern(), nullptr);
        // Each duration needs an amplitude of its own, so the two lists must be equally long.
        EXPECT_EQ(pattern->Pattern()->size(), pattern->Amplitudes()->size());
    }
    EXPECT_EQ(vibration->defaultVibrationBank->FindItem("SoftImpact")->FallbackType(), Platform::HapticTypes::SoftImpact);
}

TEST_F(SoundAssetsTest, AnEventWithoutAnIdTakesItsAssetsNameAndDefaults) {
    // The entry leaves out id, volumeScale, fadeDuration and loop. The id comes from the file name
    // without its extension: the clip is named whoosh in lower case, so an id taken from the clip
    // would not match.
    auto bundle = Bundle({{"Assets/Varko/Audio/Events/Whoosh.asset",
                           Json{{"$type", "AudioEvent"}, {"audioClip", {{"name", "whoosh"}, {"length", 0.5}}}}.dump()}});
    const auto event = std::dynamic_pointer_cast<Settings::AudioEvent>(
        bundle->LoadAsset("Assets/Varko/Audio/Events/Whoosh.asset", Settings::AudioEvent::Type()));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->id, "Whoosh");
    EXPECT_FLOAT_EQ(event->volumeScale, 1.0f);
    EXPECT_FLOAT_EQ(event->fadeDuration, 2.0f);
    EXPECT_FALSE(event->loop);
}

// Bundles are outside input: an entry of the wrong shape is answered as none, never a crash.
TEST_F(SoundAssetsTest, MalformedEntriesLoadAsNone) {
    // The type name goes into the entry as $type and also selects the type to load, so an entry is
    // turned down for its body and not for a type mismatch.
    struct Case {
        const char* type;
        Json body;
    };
    // The bodies cover wrong kinds of value, such as text for a number or a number for a flag,
    // values out of range, such as a negative length or an amplitude of 300, and an unknown name.
    // The list of 5000 entries is about its length, not about the values in it.
    const Case cases[] = {
        {"AudioEvent", {{"audioClip", {{"name", "x"}, {"length", -1}}}}},
        {"AudioEvent", {{"audioClip", "x"}}},
        {"AudioEvent", {{"volumeScale", "loud"}}},
        {"AudioEvent", {{"loop", 1}}},
        {"AudioBank", {{"items", {"Assets/x.asset"}}}},
        {"AudioBank", {{"items", 3}}},
        {"AudioConfig", {{"DefaultSfxBank", "Assets/x.asset"}}},
        {"VibrationPattern", {{"fallbackType", "Thunder"}}},
        {"VibrationPattern", {{"vibrationForm", {{"Pattern", {0, 20}}, {"Amplitudes", {0, 300}}}}}},
        {"VibrationPattern", {{"vibrationForm", {{"Pattern", {-5}}}}}},
        {"VibrationPattern", {{"vibrationForm", {{"Pattern", std::vector<int>(5000, 1)}}}}},
        {"VibrationPattern", {{"delay", -1}}},
        {"VibrationPattern", {{"ahapAsset", 7}}},
        {"VibrationConfig", {{"defaultVibrationBank", 1}}},
    };
    for (const Case& c : cases) {
        // Copied because the cases are const and $type has to be added.
        Json body = c.body;
        body["$type"] = c.type;
        auto bundle = Bundle({{"Assets/Bad.asset", body.dump()}});
        const std::string type = c.type;
        // A name that is not compared here falls through to VibrationConfig. A case for a further
        // type needs a branch of its own, or it would be loaded as the wrong type and could give
        // null for that reason alone.
        const auto& assetType = type == "AudioEvent"         ? Settings::AudioEvent::Type()
                                : type == "AudioBank"        ? Settings::AudioBank::Type()
                                : type == "AudioConfig"      ? Settings::AudioConfig::Type()
                                : type == "VibrationPattern" ? VibrationPattern::Type()
                                                             : VibrationConfig::Type();
        EXPECT_EQ(bundle->LoadAsset("Assets/Bad.asset", assetType), nullptr) << body.dump();
    }
}

TEST_F(SoundAssetsTest, ABankRowThatDoesNotResolveIsAMissingRow) {
    // Two kinds of empty row: a reference to an asset that is not in the bundle, and a plain JSON
    // null. Neither makes the bank itself load as null, unlike the malformed items above.
    auto bundle = Bundle({{"Assets/Bank.asset", Json{{"$type", "VibrationBank"},
                                                     {"items", {{{"$ref", "Assets/Absent.asset"}}, nullptr}}}.dump()}});
    const auto bank = std::dynamic_pointer_cast<VibrationBank>(bundle->LoadAsset("Assets/Bank.asset", VibrationBank::Type()));
    ASSERT_NE(bank, nullptr);
    // Both rows still count, so Count is not the number of usable patterns, and FindItem has to
    // pass over the empty rows.
    EXPECT_EQ(bank->Count(), 2u);
    EXPECT_EQ(bank->FindItem("Absent"), nullptr);
}

}  // namespace
