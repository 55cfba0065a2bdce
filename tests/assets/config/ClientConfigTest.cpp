/*
 * Covers the path of configuration from text to the objects that serve it. The first tests parse
 * client config text straight into a record and read sections out of it. The fixture tests then
 * send the same kind of text through a scripted server connection and look at what ConfigManager
 * hands out, while the game config comes from an in-memory asset store. The last test follows a
 * peer's permissions over the same connection. Messages take effect in a frame, so each Receive is
 * followed by Frame() before the result is checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bundles/AssetNotFoundException.h"
#include "core/client.pb.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "assets/config/ConfigManager.h"
#include "core/config/PeerInfo.h"
#include "assets/config/GameConfig.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "game/config.pb.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

using Varko::Client::ClientConfig;
using Varko::Core::ConfigManager;
using Varko::Core::GameConfig;
namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
namespace Bundles = Varko::Framework::Bundles;

// A feature's section record, as the features define theirs.
struct AdsSection {
    // These initialisers are the fallback: ReadJson overwrites a field when its key is present and
    // fits, so 30 survives a section without becameWatchedDelay.
    int becameWatchedDelay = 30;
    bool offerwallEnabledOnAndroid = false;
};
void ReadJson(const Engine::Json::Value& object, AdsSection& section) {
    Engine::Json::Read(object, "becameWatchedDelay", section.becameWatchedDelay);
    Engine::Json::Read(object, "offerwallEnabledOnAndroid", section.offerwallEnabledOnAndroid);
}

// Each row names the text and the three values expected from it, so a key that is missing or
// unusable can be seen to leave its neighbours alone. Empty text counts as a config with no keys,
// not as a parse error.
TEST(ClientConfig, ReadsKeysAndKeepsDefaultsForAbsentOrUnfittingOnes) {
    struct Case {
        const char* text;
        double justWokeUpInterval;
        double requestTimeGuard;
        std::int32_t attackFriendWeight;
    };
    const Case cases[] = {
        {"", 5.0, 0.5, -1},
        {"{}", 5.0, 0.5, -1},
        {R"({"justWokeUpInterval": 0})", 0.0, 0.5, -1},
        {R"({"justWokeUpInterval": "soon", "requestTimeGuard": 2.25})", 5.0, 2.25, -1},
        {R"({"matchingAttackFriendWeight": 7, "unknownKey": [1, 2]})", 5.0, 0.5, 7},
        {R"({"matchingAttackFriendWeight": 99999999999})", 5.0, 0.5, -1},
    };
    // The text is streamed into each expectation because a failure inside the loop would not
    // otherwise tell which row it came from.
    for (const Case& c : cases) {
        const ClientConfig config = ClientConfig::FromJsonText(c.text);
        EXPECT_DOUBLE_EQ(config.justWokeUpInterval, c.justWokeUpInterval) << c.text;
        EXPECT_DOUBLE_EQ(config.requestTimeGuard, c.requestTimeGuard) << c.text;
        EXPECT_EQ(config.matchingAttackFriendWeight, c.attackFriendWeight) << c.text;
    }
    EXPECT_DOUBLE_EQ(ClientConfig::DEFAULT.justWokeUpInterval, 5.0);
    EXPECT_DOUBLE_EQ(ClientConfig::DEFAULT.requestTimeGuard, 0.5);
    EXPECT_THROW((void)ClientConfig::FromJsonText("{not json"), Engine::JsonParseException);
    // Valid JSON is not enough: the top level must be an object, and an array throws the same
    // exception as broken text.
    EXPECT_THROW((void)ClientConfig::FromJsonText("[1, 2]"), Engine::JsonParseException);
}

TEST(ClientConfig, EverySectionReadYieldsARecord) {
    const ClientConfig config = ClientConfig::FromJsonText(
        R"({"ads": {"offerwallEnabledOnAndroid": true}, "bundles": {"quaityTimings": [5, 10], "maxRetries": 2}})");
    const auto ads = Varko::Client::Section<AdsSection>(config, ClientConfig::kAds);
    EXPECT_TRUE(ads.offerwallEnabledOnAndroid);
    EXPECT_EQ(ads.becameWatchedDelay, 30) << "keys absent from the section keep the record's defaults";
    // The parrot section is absent from the text and DEFAULT holds no sections, yet both reads
    // give a default record instead of failing. HasSection is how a caller tells the two
    // situations apart.
    EXPECT_EQ(Varko::Client::Section<AdsSection>(config, ClientConfig::kParrot).becameWatchedDelay, 30);
    EXPECT_EQ(Varko::Client::Section<AdsSection>(ClientConfig::DEFAULT, ClientConfig::kAds).becameWatchedDelay, 30);
    EXPECT_TRUE(config.HasSection(ClientConfig::kAds));
    EXPECT_FALSE(config.HasSection(ClientConfig::kParrot));
    ASSERT_TRUE(config.bundles.has_value());
    EXPECT_EQ(config.bundles->quaityTimings, (std::vector<int>{5, 10}));
    EXPECT_EQ(config.bundles->maxRetries, 2);
    // Unlike Section, which yields a record regardless, bundles is an optional and stays empty
    // when the text has no such key.
    EXPECT_FALSE(ClientConfig::DEFAULT.bundles.has_value());
}

class ConfigManagerTest : public ServerClientTest {
protected:
    // The manager is built from the store and the client before Connect() runs, so it already
    // exists when the first server message can arrive.
    ConfigManagerTest() : manager(assets, client) { Connect(); }

    void ReceiveClientConfig(std::string text) {
        auto shared = std::make_shared<MsgConfig::SharedConfig>();
        shared->set_client_config(std::move(text));
        script->Receive(shared, Now());
        Frame();
    }

    // Must stay declared above manager: members are initialised in declaration order, and the
    // manager's constructor is given this store.
    Varko::Testing::InMemoryAssets assets;
    ConfigManager manager;
};

TEST_F(ConfigManagerTest, UnparsableClientConfigLeavesTheRecordInForce) {
    // Before any config has arrived the getters answer from the default record.
    EXPECT_EQ(manager.UserReportsFilter(), "-----");
    EXPECT_FALSE(manager.UserReportsEnabled());

    int handled = 0;
    client.RegisterClientConfigHandler([&](const std::shared_ptr<const ClientConfig>&) { ++handled; });
    // The object is cut off after the colon, so parsing fails; the handler must not run and the
    // values must stay at their defaults.
    ReceiveClientConfig("{\"justWokeUpInterval\": ");
    EXPECT_DOUBLE_EQ(manager.GetClientConfig().justWokeUpInterval, 5.0);
    EXPECT_DOUBLE_EQ(manager.GetClientConfig().requestTimeGuard, 0.5);
    EXPECT_EQ(handled, 0);
    const auto errors = log.OfType(Engine::LogType::Error);
    // An assertion that stops the test, since errors[0] below would be out of range on an empty
    // list.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test and leaves the
    // parser's own wording after the line break open.
    EXPECT_EQ(errors[0].message.rfind("[ServerClient] Failed to parse client config\n", 0), 0u);

    ReceiveClientConfig(R"({"justWokeUpInterval": 0, "userReportsEnabled": true, "userReportsFilter": "crash"})");
    EXPECT_DOUBLE_EQ(manager.GetClientConfig().justWokeUpInterval, 0.0);
    EXPECT_EQ(manager.UserReportsFilter(), "crash");
    EXPECT_TRUE(manager.UserReportsEnabled());

    ReceiveClientConfig("not json at all");
    EXPECT_DOUBLE_EQ(manager.GetClientConfig().justWokeUpInterval, 0.0) << "the previous record stays";

    // justWokeUpInterval was 0 and the filter was "crash"; neither is named here, so both fall
    // back to defaults instead of being carried over.
    ReceiveClientConfig(R"({"requestTimeGuard": 1})");
    EXPECT_DOUBLE_EQ(manager.GetClientConfig().justWokeUpInterval, 5.0) << "a new record replaces the old whole";
    EXPECT_EQ(manager.UserReportsFilter(), "-----");
    // Four texts were received and two of them parsed, so the handler ran twice.
    EXPECT_EQ(handled, 2);
}

// A load context that resolves one known path, and that only when a Sprite is asked for; anything
// else comes back null. Json() hands out the member itself, so a test sets json before passing the
// context to FromJson.
class FixedLoadContext final : public Bundles::AssetLoadContext {
public:
    std::string_view Path() const override { return ConfigManager::GAME_CONFIG_PATH; }
    std::string_view Data() const override { return {}; }
    const nlohmann::json& Json() override { return json; }
    std::shared_ptr<Bundles::Asset> Resolve(std::string_view path, const Bundles::AssetType& type) override {
        return path == "Assets/Art/avatar.png" && type.name == Bundles::Sprite::Type().name ? sprite : nullptr;
    }
    nlohmann::json json;
    std::shared_ptr<Bundles::Sprite> sprite = std::make_shared<Bundles::Sprite>();
};

TEST_F(ConfigManagerTest, GameConfigIsLoadedOnceAndAgainAfterReset) {
    // Nothing has been put in the store yet. The later calls succeed, so this failure is not
    // remembered.
    EXPECT_THROW((void)manager.GetGameConfig(), Bundles::AssetNotFoundException);

    FixedLoadContext context;
    context.json = {{"YesNoPopup", "Assets/Varko/Popups/YesNo.prefab"},
                    {"DefaultAvatar", "Assets/Art/avatar.png"},
                    {"LevelUpPopup", 12}};
    auto first = GameConfig::FromJson(context.json, context);
    EXPECT_EQ(first->YesNoPopup.templatePath, "Assets/Varko/Popups/YesNo.prefab");
    EXPECT_EQ(first->LevelUpPopup.templatePath, "") << "a field of the wrong type stays empty";
    EXPECT_EQ(first->LevelUpPopup.Template(), nullptr);
    EXPECT_EQ(first->DefaultAvatar, context.sprite);
    // An array as the root is refused outright, in contrast to a single field of the wrong type,
    // which is merely left empty.
    EXPECT_THROW((void)GameConfig::FromJson(nlohmann::json::array(), context), std::invalid_argument);

    assets.Put(std::string(ConfigManager::GAME_CONFIG_PATH), first);
    EXPECT_EQ(manager.GetGameConfig(), first);
    auto second = std::make_shared<GameConfig>();
    assets.Put(std::string(ConfigManager::GAME_CONFIG_PATH), second);
    // The store already holds second at this path, so getting first shows that the manager answers
    // from its own reference until Reset() drops it.
    EXPECT_EQ(manager.GetGameConfig(), first) << "held after the first use";
    manager.Reset();
    EXPECT_EQ(manager.GetGameConfig(), second);

    EXPECT_EQ(ConfigManager::LocationConfigPath("Harbour"), "Assets/Configs/Locations/Harbour.asset");
    EXPECT_THROW((void)manager.GetRateAppConfig<GameConfig>(), Bundles::AssetNotFoundException);
}

TEST_F(ServerClientTest, PeerInfoFollowsEveryPermissionsMessage) {
    Varko::Core::PeerInfo peer(client);
    Connect();
    EXPECT_FALSE(peer.CheatsAllowed());
    auto allow = std::make_shared<MsgClient::PeerPermissions>();
    allow->set_cheats(true);
    script->Receive(allow, Now());
    Frame();
    EXPECT_TRUE(peer.CheatsAllowed());
    script->Receive(std::make_shared<MsgClient::LoginReply>(), Now());
    Frame();
    EXPECT_TRUE(peer.CheatsAllowed()) << "other messages are ignored";
    // A new PeerPermissions message has cheats at its protobuf default of false, so it withdraws
    // the permission granted earlier.
    script->Receive(std::make_shared<MsgClient::PeerPermissions>(), Now());
    Frame();
    EXPECT_FALSE(peer.CheatsAllowed());
}

}  // namespace
}  // namespace VarkoTest
