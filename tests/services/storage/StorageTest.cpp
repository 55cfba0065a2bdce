/*
 * Checks key-value storage and the device id kept in it. One parameterised suite runs the same
 * expectations on the persistent and the in-memory store, and a second follows writes to disk
 * through the frame loop. The device tests put a counting platform behind DeviceInfo's static
 * setter, to tell an id read from the store from one requested again. Tests that touch the disk
 * work in their own temporary folder, and close the settings before deleting it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "engine/storage/StoredSettings.h"
#include "services/environment/LogonMode.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/DevicePlatform.h"
#include "services/storage/MemoryStorage.h"
#include "services/storage/PlayerPrefsStorage.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Services::DeviceInfo;
using Varko::Services::ExternalStorage;
using Varko::Services::LogonMode;
using Varko::Services::MemoryStorage;
using Varko::Services::PlayerPrefsStorage;

namespace Analytics = com::brisenkovald::core::protocol::MsgGameAnalyticsShared;

// The seed and a random number go into the name so that test processes running side by side do not
// share a folder. Leftovers are removed, and only the path is returned: the folder itself does not
// exist yet.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("varko-storage-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + std::to_string(Engine::Random::NextUInt()));
    std::filesystem::remove_all(path);
    return path;
}

/// A platform that counts how often it is asked for its id.
class CountingPlatform final : public Varko::Services::IDevicePlatform {
public:
    // The count is what shows whether an id came from the store or from the platform, as the
    // returned text is the same either way.
    std::string DeviceId() override {
        ++idRequests;
        return "platform-id";
    }
    std::string Manufacturer() override { return "Maker"; }
    std::string SystemVersion() override { return "14"; }
    std::string DeviceModel() override { return "Model X"; }
    int idRequests = 0;
};

/// Both stores, so each behaviour is checked on the persistent one and the in-memory one.
class ExternalStorageTest : public VarkoTest::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    ExternalStorageTest() {
        // True selects the persistent store, which needs its settings opened first. The in-memory
        // one leaves the settings unopened.
        if (GetParam()) {
            settings.Open(folder);
            store = std::make_unique<PlayerPrefsStorage>(settings);
        } else {
            store = std::make_unique<MemoryStorage>();
        }
    }
    ~ExternalStorageTest() override {
        // Closes before the folder goes, so no file in it is still in use or written again
        // afterwards. This also runs for the in-memory case, where Open was never called.
        settings.Close();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder = FreshFolder("store");
    Engine::StoredSettings settings;
    std::unique_ptr<ExternalStorage> store;
};

TEST_P(ExternalStorageTest, GettersGiveTheDefaultForMissingKeys) {
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
}

TEST_P(ExternalStorageTest, SettersReplaceEarlierValues) {
    store->SetInt("count", 1);
    store->SetInt("count", 2);
    store->SetString("name", "a");
    store->SetString("name", "b");
    EXPECT_EQ(store->GetInt("count", 0), 2);
    EXPECT_EQ(store->GetString("name", ""), "b");
}

TEST_P(ExternalStorageTest, EnumValuesAreStoredByMemberName) {
    // Nothing is stored yet, and the getter takes no default: a missing key reads as the enum's
    // zero value, Device.
    EXPECT_EQ(store->GetEnumValue<LogonMode>("LogonHandler.LogonMode"), LogonMode::Device);
    store->SetEnumValue("LogonHandler.LogonMode", LogonMode::Apple);
    EXPECT_EQ(store->GetString("LogonHandler.LogonMode", ""), "Apple");
    EXPECT_EQ(store->GetEnumValue<LogonMode>("LogonHandler.LogonMode"), LogonMode::Apple);
}

TEST_P(ExternalStorageTest, TextsThatNameNoMemberReadAsTheZeroValue) {
    // A name has to match exactly. Different case, a leading space or the member's number as text
    // all fail and give Device, not an error.
    for (const char* text : {"", "Twitter", "apple", "2", " Apple"}) {
        store->SetString("mode", text);
        EXPECT_EQ(store->GetEnumValue<LogonMode>("mode"), LogonMode::Device) << text;
    }
}

// The name generator replaces the parameter index, so a test is listed as
// Stores/ExternalStorageTest.SettersReplaceEarlierValues/Memory.
INSTANTIATE_TEST_SUITE_P(Stores, ExternalStorageTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PlayerPrefs" : "Memory"; });

class PlayerPrefsStorageTest : public VarkoTest::EngineTest {};

TEST_F(PlayerPrefsStorageTest, WritesOfAFrameReachTheDiskTogetherAtItsEnd) {
    const auto folder = FreshFolder("frame");
    // Opens a second, independent reader on the same folder, so it sees only what has been written
    // to disk and not the writer's pending values. A missing key reads as 0.
    auto onDisk = [&folder](const char* key) {
        Engine::StoredSettings reader;
        EXPECT_TRUE(reader.Open(folder));
        return reader.GetInt(key, 0);
    };
    {
        Engine::StoredSettings settings;
        ASSERT_TRUE(settings.Open(folder));
        // Ties saving to the player's frames. The returned handle is needed to undo this below.
        const auto attached = settings.AttachTo(*player);
        PlayerPrefsStorage store(settings);
        store.SetInt("SfxMute", 1);
        store.SetString("Language", "de");
        // A set only marks the store dirty: no transaction per write.
        EXPECT_TRUE(settings.HasUnsavedChanges());
        EXPECT_EQ(onDisk("SfxMute"), 0);
        Step();
        EXPECT_FALSE(settings.HasUnsavedChanges());
        EXPECT_EQ(onDisk("SfxMute"), 1);

        // What is set after the last frame is saved when the store closes at the quit.
        store.SetInt("ScreenTime", 42);
        // The player outlives this block but the settings do not, so the callback has to go before
        // they are destroyed.
        player->RemoveStageCallback(attached);
    }
    Engine::StoredSettings reopened;
    ASSERT_TRUE(reopened.Open(folder));
    EXPECT_EQ(reopened.GetString("Language", ""), "de");
    EXPECT_EQ(reopened.GetInt("ScreenTime", 0), 42);
    reopened.Close();
    std::filesystem::remove_all(folder);
}

class DeviceInfoTest : public VarkoTest::EngineTest {
protected:
    // DeviceInfo keeps the platform in static state, so the destructor clears it again, or later
    // tests would still use this counting one.
    DeviceInfoTest() { DeviceInfo::SetDevicePlatform(platform); }
    ~DeviceInfoTest() override { DeviceInfo::SetDevicePlatform(nullptr); }

    std::shared_ptr<CountingPlatform> platform = std::make_shared<CountingPlatform>();
    MemoryStorage store;
};

TEST_F(DeviceInfoTest, FirstDeviceIdStoresThePlatformIdAndLaterOnesReadItBack) {
    EXPECT_EQ(DeviceInfo::DeviceId(store), "platform-id");
    EXPECT_EQ(store.GetString(DeviceInfo::DeviceIdKey, ""), "platform-id");
    EXPECT_EQ(DeviceInfo::DeviceId(store), "platform-id");
    // Two reads but one request: the second id came from the store.
    EXPECT_EQ(platform->idRequests, 1);
}

TEST_F(DeviceInfoTest, AnEmptyStoredIdCountsAsMissing) {
    // An empty text is present under the key, yet it must lead to the platform being asked,
    // exactly as a missing key does.
    store.SetString(DeviceInfo::DeviceIdKey, "");
    EXPECT_EQ(DeviceInfo::DeviceId(store), "platform-id");
    EXPECT_EQ(platform->idRequests, 1);
}

TEST_F(DeviceInfoTest, RenewedIdIsThePlatformIdWithARandomFraction) {
    EXPECT_EQ(DeviceInfo::DeviceId(store), "platform-id");
    DeviceInfo::RenewDeviceId(store);
    const std::string id = DeviceInfo::DeviceId(store);
    ASSERT_TRUE(id.starts_with("platform-id-rnd")) << id;
    // Cuts off the fixed prefix and parses the rest. An id such as platform-id-rnd0.25 would give
    // 0.25, which lies in the expected range from 0 up to but not including 1.
    const double fraction = std::stod(id.substr(std::string("platform-id-rnd").size()));
    EXPECT_GE(fraction, 0.0);
    EXPECT_LT(fraction, 1.0);
}

TEST_F(DeviceInfoTest, CustomIdIsStoredUnchanged) {
    DeviceInfo::SetCustomDeviceId(store, "  my id ");
    EXPECT_EQ(DeviceInfo::DeviceId(store), "  my id ");
    // A custom id is stored without the platform being asked, and its surrounding spaces survive.
    EXPECT_EQ(platform->idRequests, 0);
}

TEST_F(DeviceInfoTest, PlatformNamesMapToProtocolPlatforms) {
    // Without a name the result is Android as well.
    EXPECT_EQ(DeviceInfo::PlatformMsg(), Analytics::Android);
    EXPECT_EQ(DeviceInfo::PlatformMsg("android"), Analytics::Android);
    EXPECT_EQ(DeviceInfo::PlatformMsg("huawei"), Analytics::Android);
    EXPECT_EQ(DeviceInfo::PlatformMsg("ios"), Analytics::IOS);
    EXPECT_EQ(DeviceInfo::PlatformMsg("windows"), Analytics::Linux);
}

TEST_F(DeviceInfoTest, MessageDescribesTheDevice) {
    const auto message = DeviceInfo::MsgDeviceInfo();
    EXPECT_EQ(message.device(), "Model X");
    EXPECT_EQ(message.manufacturer(), "Maker");
    EXPECT_EQ(message.platform(), Analytics::Android);
    EXPECT_EQ(message.version(), "14");
}

TEST(DeviceInfo, IdOfTheMachineIsStableAcrossRuns) {
    // This test has no fixture, so it silences the log echo and sets the platform itself.
    Engine::Log::SetEcho(false);
    DeviceInfo::SetDevicePlatform(nullptr);
    const auto folder = FreshFolder("runs");
    std::string first;
    {
        // Leaving this block destroys the store and the settings, which saves the id. No frame
        // runs in this test, so closing is the only thing that writes it.
        Engine::StoredSettings settings;
        ASSERT_TRUE(settings.Open(folder));
        PlayerPrefsStorage store(settings);
        first = DeviceInfo::DeviceId(store);
    }
    // A new process: a new platform bridge and a new store over the same file.
    DeviceInfo::SetDevicePlatform(nullptr);
    Engine::StoredSettings settings;
    ASSERT_TRUE(settings.Open(folder));
    PlayerPrefsStorage store(settings);
    // Needed beside the comparison below, because two empty ids would also be equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(DeviceInfo::DeviceId(store), first);
    settings.Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
