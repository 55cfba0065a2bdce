/*
 * Checks that a BundleManager given a server client picks up the bundles record of the client
 * configuration that the server sends. The fixture creates the manager, connects, and then feeds
 * SharedConfig messages through the scripted connection; ExternalConfig shows what the manager
 * kept.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "assets/bundles/BundleManager.h"
#include "engine/storage/StoredSettings.h"
#include "game/config.pb.h"
#include "tests/support/client/ServerClientFixture.h"

namespace {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using namespace Varko::Framework::Bundles;

class BundleManagerConfigTest : public VarkoTest::ServerClientTest {
protected:
    BundleManagerConfigTest() {
        BundleServices services;
        services.serverClient = &client;
        BundlePlatform platform;
        platform.cachePath = std::filesystem::temp_directory_path() / ("varko-bundle-config-" + std::to_string(::getpid()));
        platform.settings = &settings;
        manager = std::make_unique<BundleManager>(services, BundleConfig{}, platform);
        Connect();
    }
    ~BundleManagerConfigTest() override {
        // The manager goes before its cache folder is removed, and while the client it was given a
        // pointer to still exists.
        manager.reset();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("varko-bundle-config-" + std::to_string(::getpid())));
    }

    void ReceiveClientConfig(std::string text) {
        auto shared = std::make_shared<MsgConfig::SharedConfig>();
        shared->set_client_config(std::move(text));
        // Receive is followed by a frame, so the caller can check the manager as soon as this
        // method returns.
        script->Receive(shared, Now());
        Frame();
    }

    // Declared before the manager, which is given a pointer to it, so that it is destroyed after
    // the manager.
    Engine::StoredSettings settings;
    std::unique_ptr<BundleManager> manager;
};

TEST_F(BundleManagerConfigTest, KeepsTheBundlesRecordOfEachClientConfiguration) {
    EXPECT_FALSE(manager->ExternalConfig().has_value());
    ReceiveClientConfig(R"({"bundles": {"quaityTimings": [5, 10], "maxRetries": 1}})");
    ASSERT_TRUE(manager->ExternalConfig().has_value());
    EXPECT_EQ(manager->ExternalConfig()->maxRetries, 1);
    EXPECT_EQ(manager->ExternalConfig()->quaityTimings, (std::vector<int>{5, 10}));
    // A configuration without a bundles record clears the earlier one; nothing carries over from
    // one message to the next.
    ReceiveClientConfig(R"({"requestTimeGuard": 1})");
    EXPECT_FALSE(manager->ExternalConfig().has_value());
}

}  // namespace
