/*
 * Checks how an atlas request is answered: from an in-memory asset store holding one atlas, and
 * through the engine-wide handler that `Init` installs. In each case the callback must have run by
 * the time the request returns, with the atlas or with null.
 */
#include "assets/atlases/AtlasLoadRequestHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using Varko::Core::AtlasLoadRequestHandler;
using Varko::Core::SpriteAtlas;

class AtlasLoadRequestHandlerTest : public VarkoTest::EngineTest {
protected:
    // `atlas` and `assets` are declared below but are initialised before this body runs.
    AtlasLoadRequestHandlerTest() { assets.Put("Atlases/Icons.spriteatlas", atlas); }
    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>();
    Varko::Testing::InMemoryAssets assets;
};

TEST_F(AtlasLoadRequestHandlerTest, NamesWithAndWithoutTheExtensionFindTheSameAtlas) {
    for (const char* name : {"Atlases/Icons", "Atlases/Icons.spriteatlas"}) {
        std::shared_ptr<SpriteAtlas> received;
        AtlasLoadRequestHandler::OnAtlasLoadRequest(&assets, name, [&](std::shared_ptr<SpriteAtlas> a) { received = a; });
        // Shared pointers compare by address, so this demands the stored atlas itself, not an
        // equal one.
        EXPECT_EQ(received, atlas) << name;
    }
    // Queued log entries are delivered first, so that the count covers them too.
    Engine::Log::DeliverQueued();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AtlasLoadRequestHandlerTest, MissingAtlasLogsAndCallsBackWithNothing) {
    bool called = false;
    AtlasLoadRequestHandler::OnAtlasLoadRequest(&assets, "Atlases/Missing", [&](std::shared_ptr<SpriteAtlas> a) {
        called = true;
        EXPECT_EQ(a, nullptr);
    });
    EXPECT_TRUE(called);
    const auto errors = log.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "[AtlasLoadRequestHandler] no atlas Atlases/Missing ");
}

TEST_F(AtlasLoadRequestHandlerTest, InitMakesItTheEngineHandler) {
    AtlasLoadRequestHandler::Init([] { return nullptr; });
    ASSERT_TRUE(Varko::Core::SpriteAtlasRequests::HasHandler());
    bool called = false;
    // No bundles yet (no game context): the request is answered with nothing.
    Varko::Core::SpriteAtlasRequests::Request("Atlases/Icons", [&](std::shared_ptr<SpriteAtlas> a) {
        called = true;
        EXPECT_EQ(a, nullptr);
    });
    EXPECT_TRUE(called);
    // The handler is static state that outlives the fixture, so it is cleared for the tests that
    // follow.
    Varko::Core::SpriteAtlasRequests::SetHandler(nullptr);
}

}  // namespace
