/*
 * Packs small asset bundles in memory with BundlePacker, opens them again and checks what comes
 * back, for good bytes as well as for damaged ones. SampleBundle supplies data assets of several
 * types, a sprite, a template and an asset that refers to itself; the read-back test and the
 * damage test both start from it. Reading goes through AssetBundle::FromBytes and then LoadAsset,
 * which answers by path and type, while the damage test calls BundleFile::Parse directly. Folder
 * packing, input the packer refuses and hash parsing have tests of their own.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/AssetBundleManifest.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/Hash128.h"
#include "assets/bundles/Sprite.h"
#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/StringContainer.h"
#include "engine/Log.h"

using namespace Varko::Framework::Bundles;
using Varko::Framework::Localization::LocaleDesc;
using Varko::Framework::Localization::LocalizationConfig;
using Varko::Framework::Localization::StringContainer;

namespace {

// A 1x1 PNG header is enough: the packer reads the size from IHDR.
std::string TinyPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the text begins with zero bytes, at which the plain constructor
    // would stop.
    png += std::string("\x00\x00\x00\x0dIHDR", 8);
    for (const auto v : {width, height}) {
        // Highest byte first, as PNG stores integers: a width of 16 is appended as 00 00 00 10.
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    }
    // The other five IHDR bytes and the four checksum bytes are left zero, which brings the whole
    // to 33 bytes.
    png += std::string(9, '\0');
    return png;
}

std::string SampleBundle() {
    BundlePacker packer;
    packer.AddDataAsset("Assets/Locales/en.asset",
                        R"({"$type":"LocaleDesc","id":"en","ietfLanguageTag":"en-US","loadingText":"Loading"})");
    // The default locale is a reference to the asset packed above, while the mappings carry their
    // locales inline. The NoSuch row is there to be dropped, leaving one mapping out of two.
    packer.AddDataAsset("Assets/Varko/_Common/Localization/Localization.asset",
                        R"({"$type":"LocalizationConfig","defaultLocale":{"$ref":"Assets/Locales/en.asset"},
                            "languageMappings":[{"language":"Russian","locale":{"id":"ru"}},{"language":"NoSuch","locale":{}}]})");
    packer.AddDataAsset("Assets/Strings/en.asset",
                        R"({"$type":"StringContainer","items":{"keys":["a","b"],"values":["1","2"]}})");
    packer.AddSprite("Assets/Sprites/icon.png", TinyPng(16, 8), R"({"pixelsPerUnit":50})");
    packer.AddTemplate("Assets/Varko/PopUp/Panic.prefab");
    // Refers to itself by its own path; loading it has to end with no asset instead of recursing
    // for ever.
    packer.AddDataAsset("Assets/Loop/a.asset", R"({"$type":"LocaleDesc","$ref":"Assets/Loop/a.asset"})");
    return packer.Pack();
}

TEST(BundleFile, PackedAssetsReadBackByPathAndType) {
    Engine::Log::SetEcho(false);
    std::string error;
    auto bundle = AssetBundle::FromBytes("base", SampleBundle(), error);
    ASSERT_NE(bundle, nullptr) << error;

    auto config = std::dynamic_pointer_cast<LocalizationConfig>(
        bundle->LoadAsset("Assets/Varko/_Common/Localization/Localization.asset", LocalizationConfig::Type()));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->defaultLocale->id, "en");
    EXPECT_EQ(config->defaultLocale->loadingText, "Loading");
    ASSERT_EQ(config->languageMappings.size(), 1U);  // the row with an unknown language is dropped
    EXPECT_EQ(config->languageMappings[0].locale->id, "ru");
    // The referenced locale is the same object as the asset itself.
    EXPECT_EQ(config->defaultLocale, bundle->LoadAsset("Assets/Locales/en.asset", LocaleDesc::Type()));

    auto strings = std::dynamic_pointer_cast<StringContainer>(bundle->LoadAsset("Assets/Strings/en.asset", StringContainer::Type()));
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->GetText("b"), "2");

    auto sprite = std::dynamic_pointer_cast<Sprite>(bundle->LoadAsset("Assets/Sprites/icon.png", Sprite::Type()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 16);
    EXPECT_EQ(sprite->height, 8);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 50.0F);
    EXPECT_EQ(sprite->name, "icon");

    auto reference = std::dynamic_pointer_cast<TemplateReference>(
        bundle->LoadAsset("Assets/Varko/PopUp/Panic.prefab", TemplateReference::Type()));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->templatePath, "Assets/Varko/PopUp/Panic.prefab");

    // Wrong type, missing path and a self-reference give none.
    EXPECT_EQ(bundle->LoadAsset("Assets/Strings/en.asset", LocaleDesc::Type()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Assets/None.asset", LocaleDesc::Type()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Assets/Loop/a.asset", LocaleDesc::Type()), nullptr);

    // The path and type below loaded well earlier in this test, so getting none now comes from
    // Unload.
    bundle->Unload();
    EXPECT_EQ(bundle->LoadAsset("Assets/Strings/en.asset", StringContainer::Type()), nullptr);
}

// The cases are the good bytes with one spot changed or the end cut off, so a refusal can be
// traced to one check. The good bytes are parsed last, to show that the refusals come from the
// damage.
TEST(BundleFile, DamagedFilesAreRefused) {
    const std::string good = SampleBundle();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string badVersion = good;
    badVersion[8] = 9;
    // Byte 15 set to 0x7f spoils the entry count, and byte 19 further down the index size. Parse
    // has to turn down both with an error text instead of acting on the number.
    std::string hugeCount = good;
    hugeCount[15] = '\x7f';
    std::string badIndex = good;
    // XOR changes the byte whatever it held, while assigning a value might write what was there
    // already.
    badIndex[30] ^= 1;
    std::string badBlob = good;
    // Counted from the end, so that the change falls into entry data however long the index is.
    badBlob[good.size() - 3] ^= 1;
    std::string hugeIndex = good;
    hugeIndex[19] = '\x7f';
    const Case cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 10)},
        {"magic", badMagic},
        {"version", badVersion},
        {"entry count", hugeCount},
        {"index checksum", badIndex},
        {"entry checksum", badBlob},
        {"index size", hugeIndex},
        {"truncated blob", good.substr(0, good.size() - 1)},
    };
    for (const auto& c : cases) {
        // A refusal is an empty optional together with a text in error. The string is new for each
        // case, so a text left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(BundleFile::Parse(c.bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_TRUE(BundleFile::Parse(good, error).has_value()) << error;
}

// The bundle as a whole opens, and the trouble shows per asset: LoadAsset gives null for a payload
// its type cannot be built from. AddRaw lets such payloads in, where AddSprite, for one, throws on
// bytes that are no PNG.
TEST(BundleFile, EntryThatDoesNotBuildIsNoneNotACrash) {
    Engine::Log::SetEcho(false);
    BundlePacker packer;
    packer.AddRaw("Assets/Bad.asset", BundleEntryKind::Data, "StringContainer", "{not json");
    packer.AddRaw("Assets/Bad.png", BundleEntryKind::Sprite, "Sprite", std::string("\xff\xff\xff\x7f", 4));
    // Valid JSON this time, but an array, so it is the shape that fails and not the parsing.
    packer.AddRaw("AssetBundleManifest.json", BundleEntryKind::Data, "AssetBundleManifest", "[1,2]");
    std::string error;
    auto bundle = AssetBundle::FromBytes("bad", packer.Pack(), error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->LoadAsset("Assets/Bad.asset", StringContainer::Type()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Assets/Bad.png", Sprite::Type()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("AssetBundleManifest.json", AssetBundleManifest::Type()), nullptr);
}

TEST(BundlePacker, PacksAFolderByFileKind) {
    Engine::Log::SetEcho(false);
    // The process id keeps test processes running at the same time out of each other's folder; the
    // removal below clears what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("varko-pack-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto write = [&](const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((folder / path).parent_path());
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before PackFolder reads it.
        std::ofstream(folder / path, std::ios::binary) << bytes;
    };
    write("Assets/Strings/en.asset", R"({"$type":"StringContainer","items":{"keys":["a"],"values":["1"]}})");
    write("Assets/Sprites/icon.png", TinyPng(4, 2));
    // Sprite settings beside the image: pivotX 0 reaches the sprite checked below, yet this file
    // does not become an asset of its own.
    write("Assets/Sprites/icon.png.meta.json", R"({"pivotX":0})");
    write("Assets/Varko/PopUp/Panic.prefab", "");
    write("Assets/notes.txt", "not packed");
    const std::string bytes = BundlePacker::PackFolder(folder);
    EXPECT_EQ(BundlePacker::PackFolder(folder), bytes);  // the same folder packs to the same bytes
    std::string error;
    auto bundle = AssetBundle::FromBytes("x", bytes, error);
    ASSERT_NE(bundle, nullptr) << error;
    // The names come back sorted, although the files were written in another order, and the text
    // file and the sprite settings are not among them.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Assets/Sprites/icon.png", "Assets/Strings/en.asset",
                                                                    "Assets/Varko/PopUp/Panic.prefab"}));
    auto sprite = std::dynamic_pointer_cast<Sprite>(bundle->LoadAsset("Assets/Sprites/icon.png", Sprite::Type()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->pivotX, 0.0F);
    EXPECT_EQ(sprite->width, 4);

    // One asset that does not parse makes the whole call throw; no partial bundle comes back.
    write("Assets/Broken.asset", "{ not json");
    EXPECT_THROW((void)BundlePacker::PackFolder(folder), std::runtime_error);
    std::filesystem::remove_all(folder);
}

// The refusals come at different moments. Adding path "a" twice is accepted and Pack throws, while
// AddDataAsset without a type argument needs a $type in the text and throws at once, as AddSprite
// does for bytes that are no PNG.
TEST(BundlePacker, RefusesDuplicatePathsAndUntypedAssets) {
    BundlePacker packer;
    packer.AddDataAsset("a", "X", "{}");
    packer.AddDataAsset("a", "X", "{}");
    EXPECT_THROW((void)packer.Pack(), std::invalid_argument);
    BundlePacker untyped;
    EXPECT_THROW(untyped.AddDataAsset("b", "{}"), std::invalid_argument);
    EXPECT_THROW(untyped.AddSprite("c.png", "not a png"), std::invalid_argument);
}

TEST(Hash128, ParsesOnlyThirtyTwoHexDigits) {
    // The expected text below is the MD5 digest of "abc".
    const auto hash = Hash128::Compute("abc");
    EXPECT_EQ(hash.ToString(), "900150983cd24fb0d6963f7d28e17f72");
    // Parse returns an optional, and an empty one never equals a hash, so this also shows that
    // upper-case digits are accepted.
    EXPECT_EQ(Hash128::Parse("900150983CD24FB0D6963F7D28E17F72"), hash);
    // First 31 digits, then 32 characters of which the last, g, is no hex digit.
    EXPECT_FALSE(Hash128::Parse("900150983cd24fb0d6963f7d28e17f7").has_value());
    EXPECT_FALSE(Hash128::Parse("900150983cd24fb0d6963f7d28e17f7g").has_value());
}

}  // namespace
