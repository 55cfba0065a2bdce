/*
 * Exercises a cache that maps image URLs to sprites, with real HTTP downloads answered by a
 * loopback server. A load either starts or joins a download and returns an event; stepping frames
 * delivers the answer, fires the event, and from then on the sprite lookup gives the picture or
 * the default avatar. Marking entries used and unused steers which one a later load may drop once
 * the cache is full. The server answers on its own threads, so the hit counters it shares with the
 * tests sit behind a mutex. The tests about trimming depend on exact entry counts and on the order
 * of loads.
 */
#include "services/images/ExternalImagesManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "assets/bundles/IAssetProvider.h"
#include "assets/bundles/Sprite.h"
#include "core/client/ServerClient.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/GameConfig.h"
#include "engine/http/Http.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"
#include "peers/LoopbackHttpServer.h"
#include "tests/support/images/TestPng.h"

namespace {

using Varko::Services::ExternalImagesManager;
using Varko::Services::TextureInfo;

/// Answers the game configuration (when set) and nothing else.
class ConfigAssets final : public Varko::Framework::Bundles::IAssetProvider {
public:
    // The type is matched by address, so a request must pass the very object that
    // GameConfig::Type() returns. While gameConfig is null, a matching request gets the same null
    // as an unknown path, which is how the tests without a configured avatar run.
    std::shared_ptr<Varko::Framework::Bundles::Asset> GetAssetOrNull(
        std::string_view path, const Varko::Framework::Bundles::AssetType& type) override {
        if (path == Varko::Core::ConfigManager::GAME_CONFIG_PATH && &type == &Varko::Core::GameConfig::Type()) {
            return gameConfig;
        }
        return nullptr;
    }
    std::shared_ptr<Varko::Core::GameConfig> gameConfig;
};

class ExternalImagesManagerTest : public VarkoTest::EngineTest {
protected:
    ExternalImagesManagerTest() {
        Engine::Http::AttachTo(*player);
        // "/img/<anything>" is a 2 x 3 picture; "/missing/..." answers 404.
        server.Server().Get(R"(/img/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The handler runs on a server thread while the test thread may read the map
                // through Hits; without the lock an insertion could race with that read.
                const std::lock_guard lock(mutex);
                ++hits[request.path];
            }
            // Width and height differ on purpose in the checks further down: swapped dimensions
            // would show up as 3 x 2.
            response.set_content(VarkoTest::EncodePng(2, 3), "image/png");
        });
        server.Server().Get(R"(/missing/(.*))", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
    }
    // A destructor body runs before the members are destroyed, so the abort happens while the
    // manager and the server still exist.
    ~ExternalImagesManagerTest() override { Engine::Http::AbortAll(); }

    std::string Url(const std::string& path) const { return server.Url(path); }
    // Not const, because operator[] adds a zero for a path that was not requested. Such a path
    // therefore reads as 0 hits instead of failing.
    int Hits(const std::string& path) {
        const std::lock_guard lock(mutex);
        return hits[path];
    }

    /// Steps frames until no download is in flight (loopback answers come on their own threads).
    void StepUntilIdle() {
        // The time limit turns a download that hangs into a failed assertion rather than an
        // endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Engine::Http::InFlightCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A fatal assertion in a helper leaves just the helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_EQ(Engine::Http::InFlightCount(), 0u);
        // One more frame after the count reaches zero, for work that a completion may have left to
        // the next frame.
        Step();
    }

    /// Addresses on a port where nothing listens: their downloads fail at once (default avatar),
    /// which fills the cache with loaded entries quickly.
    std::string Filler(int i) const { return refusedBase + std::to_string(i); }
    // Creates one entry for each index from 0 to count - 1, since every index gives a different
    // URL, and waits until all of them have failed. They then count as loaded and can be trimmed
    // unless marked used.
    void LoadFillers(int count) {
        for (int i = 0; i < count; ++i) images.LoadTextureByUrl(Filler(i));
        StepUntilIdle();
    }

    // Members are built in the order of declaration: the script goes into the client's connection,
    // the client and the assets into configManager, and configManager into images. Moving one
    // above something it is built from would pass on an object that does not exist yet.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    ConfigAssets assets;
    Varko::Core::ConfigManager configManager{assets, client};
    ExternalImagesManager images{configManager};
    Varko::Testing::LoopbackHttpServer server;
    // The port is picked once per test, so Filler(i) gives the same URL on every call and SetUsed
    // can find the entry that LoadFillers made.
    const std::string refusedBase = "http://127.0.0.1:" + std::to_string(Varko::Testing::UnusedLoopbackPort()) + "/p/";
    std::mutex mutex;
    std::map<std::string, int> hits;
};

TEST_F(ExternalImagesManagerTest, ViewsOfOneUrlShareOneDownloadAndItsSprite) {
    const std::string url = Url("/img/a.png");
    const auto first = images.LoadTextureByUrl(url);
    // No frame has run since the first load, so this call meets an entry that is still loading and
    // must return the same event.
    const auto second = images.LoadTextureByUrl(url);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(images.GetSpriteById(url), nullptr);  // still loading
    // The count is already 1 although SetUsed was not called: an entry that is loading reads as in
    // use, which fits the rule that trimming leaves it alone.
    EXPECT_EQ(images.FindOrNull(url)->UseIndex(), 1);

    int fired = 0;
    Engine::SpritePtr seenByListener;
    // Looking up the sprite inside the callback checks the order of completion: the sprite has to
    // be stored before the event fires, or this listener would see null.
    first->Subscribe([&] {
        ++fired;
        seenByListener = images.GetSpriteById(url);
    });
    second->Subscribe([&] { ++fired; });
    StepUntilIdle();

    EXPECT_EQ(Hits("/img/a.png"), 1);
    EXPECT_EQ(fired, 2);
    const auto sprite = images.GetSpriteById(url);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(seenByListener, sprite);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture, images.FindOrNull(url)->textureOrNull);
    EXPECT_EQ(sprite->width, 2);
    EXPECT_EQ(sprite->height, 3);
    // A downloaded picture has its pivot at (0, 1), unlike the built-in avatar with its centred
    // one.
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0, 1}));

    // Loaded: no event any more, and no second download.
    EXPECT_EQ(images.LoadTextureByUrl(url), nullptr);
    StepUntilIdle();
    EXPECT_EQ(Hits("/img/a.png"), 1);
    EXPECT_EQ(images.Count(), 1u);
}

TEST_F(ExternalImagesManagerTest, FailedDownloadsGiveTheDefaultAvatar) {
    const std::string urls[] = {
        Url("/missing/a.png"),  // HTTP error status
        "http://127.0.0.1:" + std::to_string(Varko::Testing::UnusedLoopbackPort()) + "/b.png",  // network error
    };
    int fired = 0;
    for (const auto& url : urls) {
        // The returned event can be used without a null check because no frame runs inside this
        // loop, so neither entry can have finished loading. Two URLs with two views each give the
        // four calls expected below.
        images.LoadTextureByUrl(url)->Subscribe([&] { ++fired; });
        images.LoadTextureByUrl(url)->Subscribe([&] { ++fired; });  // a second view of the same URL
    }
    StepUntilIdle();

    EXPECT_EQ(fired, 4);
    const auto avatar = images.GetDefaultSprite();
    for (const auto& url : urls) {
        // This compares pointers: both failed URLs share one avatar object. The entry itself keeps
        // a null texture, so a failure can still be told from a picture, yet it counts as loaded
        // and a further load returns null.
        EXPECT_EQ(images.GetSpriteById(url), avatar) << url;
        EXPECT_EQ(images.FindOrNull(url)->textureOrNull, nullptr) << url;
        EXPECT_EQ(images.LoadTextureByUrl(url), nullptr) << url;  // not retried
    }
    // Without a configured avatar: 4 x 4 of the plain white texture, pivoted in its centre.
    ASSERT_NE(avatar->texture, nullptr);
    EXPECT_EQ(avatar->width, 4);
    EXPECT_EQ(avatar->height, 4);
    EXPECT_EQ(avatar->pivot, (Engine::Vector2{0.5F, 0.5F}));
    EXPECT_EQ(avatar->texture->GetPixel(2, 2), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(ExternalImagesManagerTest, DefaultAvatarComesFromTheGameConfiguration) {
    auto configured = std::make_shared<Varko::Framework::Bundles::Sprite>();
    configured->name = "DefaultAvatar";
    configured->width = 8;
    configured->height = 8;
    // Size and pivot all differ from the built-in avatar (4 x 4, pivot 0.5 and 0.5), so a fallback
    // to that one could not pass the checks.
    configured->pivotX = 0.25F;
    configured->pivotY = 0.75F;
    configured->png = VarkoTest::EncodePng(8, 8);
    // Set before the first load, so the configuration is in place when the failed download needs
    // an avatar.
    assets.gameConfig = std::make_shared<Varko::Core::GameConfig>();
    assets.gameConfig->DefaultAvatar = configured;

    images.LoadTextureByUrl(Url("/missing/c.png"));
    StepUntilIdle();

    const auto sprite = images.GetSpriteById(Url("/missing/c.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite, images.GetDefaultSprite());
    EXPECT_EQ(sprite->name, "DefaultAvatar");
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0.25F, 0.75F}));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 8);
}

TEST_F(ExternalImagesManagerTest, TrimmingRemovesTheUnusedEntryWithTheLowestTimestamp) {
    LoadFillers(98);
    // Used once and not released, the 98 fillers are ruled out for trimming. That leaves the three
    // pictures as the candidates.
    for (int i = 0; i < 98; ++i) images.SetUsed(Filler(i));
    for (const char* name : {"/img/0", "/img/1", "/img/2"}) images.LoadTextureByUrl(Url(name));
    StepUntilIdle();
    ASSERT_EQ(images.Count(), 101u);
    // The three unused ones: 0 released twice, 1 never, 2 once.
    for (int i = 0; i < 2; ++i) {
        images.SetUsed(Url("/img/0"));
        images.SetUnused(Url("/img/0"));
    }
    images.SetUsed(Url("/img/2"));
    images.SetUnused(Url("/img/2"));
    // Two releases have brought the timestamp to 2. Entry 1 was not released and so ranks lowest,
    // with entry 2 between them.
    ASSERT_EQ(images.FindOrNull(Url("/img/0"))->timestampIndex, 2);

    // The cache held 98 + 3 = 101 entries, and this load adds one more and sets off a trim. No
    // frame is stepped before the checks, so the trim must happen inside the call itself: 101 + 1
    // - 1 leaves 101.
    images.LoadTextureByUrl(Url("/img/new"));

    EXPECT_EQ(images.FindOrNull(Url("/img/1")), nullptr);
    EXPECT_NE(images.FindOrNull(Url("/img/0")), nullptr);
    EXPECT_NE(images.FindOrNull(Url("/img/2")), nullptr);
    EXPECT_NE(images.FindOrNull(Url("/img/new")), nullptr);
    EXPECT_EQ(images.Count(), 101u);
    // Read before the next frames run, so that no later log line can take the last place.
    EXPECT_EQ(log.entries.back().message, "[ExternalImagesManager][TryClear] removed 1");
    StepUntilIdle();

    // A trimmed URL downloads again when asked for.
    images.LoadTextureByUrl(Url("/img/1"));
    StepUntilIdle();
    // One hit from the first load and one from the reload; a trimmed entry leaves nothing behind
    // that would block a new download.
    EXPECT_EQ(Hits("/img/1"), 2);
    EXPECT_NE(images.GetSpriteById(Url("/img/1")), nullptr);
}

TEST_F(ExternalImagesManagerTest, EntriesInUseOrLoadingAreNeverTrimmed) {
    LoadFillers(100);
    // With 100 fillers in use and loading-1 still in flight, the trim set off by the second load
    // finds no candidate. The cache then grows to 102 entries instead of dropping one that is
    // needed.
    for (int i = 0; i < 100; ++i) images.SetUsed(Filler(i));
    images.LoadTextureByUrl(Url("/img/loading-1"));  // 101 entries: no trim yet
    images.LoadTextureByUrl(Url("/img/loading-2"));  // 102: every other entry in use or loading

    EXPECT_EQ(images.Count(), 102u);
    EXPECT_EQ(log.entries.back().message, "[ExternalImagesManager][TryClear] removed 0");
    StepUntilIdle();
    EXPECT_NE(images.GetSpriteById(Url("/img/loading-2")), nullptr);
}

TEST_F(ExternalImagesManagerTest, ReleasingMoreThanUsedLogsAndStaysAtZero) {
    const std::string url = Url("/img/0");
    images.LoadTextureByUrl(url);
    StepUntilIdle();
    images.SetUsed(url);
    images.SetUnused(url);
    // One release too many: the use count stays at 0 and an error is logged, but the timestamp
    // still advances, which is why it reads 2 after a single SetUsed.
    images.SetUnused(url);

    const TextureInfo* info = images.FindOrNull(url);
    EXPECT_EQ(info->useIndex, 0);
    EXPECT_EQ(info->timestampIndex, 2);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message, "[TextureInfo][UnuseOnce] index cant be less than 0");

    // Unknown URLs change nothing.
    images.SetUsed(Url("/img/unknown"));
    images.SetUnused(Url("/img/unknown"));
    // Marking an unknown URL creates no entry; just the one loaded above is counted.
    EXPECT_EQ(images.Count(), 1u);
}

TEST_F(ExternalImagesManagerTest, CompletionAfterTheManagerIsGoneDoesNothing) {
    {
        // Destroyed at the end of the block with its download still in flight, so the answer
        // arrives when the manager no longer exists. The completion must notice this and leave the
        // object alone.
        ExternalImagesManager shortLived{configManager};
        shortLived.LoadTextureByUrl(Url("/img/gone"));
    }
    StepUntilIdle();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

}  // namespace
