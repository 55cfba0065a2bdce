// The world map's towns in the composed client: each town the location registry knows shows that
// location's icon in its sprite renderer.

#include <gtest/gtest.h>

#include "assets/bundles/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config.pb.h"
#include "locations/map/GlobalMap.h"
#include "locations/map/MapObject.h"
#include "locations/model/LocationManager.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

using MapTownsWiringTest = GameTest;

TEST_F(MapTownsWiringTest, EveryKnownTownShowsItsLocationsIcon) {
    StartGame();
    // The location names come with the log-in, before the map is shown.
    ASSERT_TRUE(RunUntil([&] { return !logIns.empty(); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    for (const char* name : {"Harbour", "Jungle", "Volcano"}) shared.add_locations(name);
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::GlobalMap>() != nullptr; })) << Dump();
    for (int i = 0; i < 5; ++i) Frame();

    Varko::Locations::GlobalMap* map = FindLive<Varko::Locations::GlobalMap>();
    const Varko::Locations::LocationManager& locations = Context().LocationManager();
    for (std::int32_t id = 0; id < 3; ++id) {
        Varko::Locations::MapObject* town = map->TownOrNull(id);
        ASSERT_NE(town, nullptr) << id;
        Engine::SpriteRenderer* renderer = town->townSpriteRenderer.Get();
        ASSERT_NE(renderer, nullptr) << town->locationName;
        ASSERT_NE(renderer->GetSprite(), nullptr) << town->locationName << " shows no icon";
        EXPECT_EQ(renderer->GetSprite()->name, locations.GetLocationIcon(id)->name) << town->locationName;
        EXPECT_TRUE(Logged("[MapObject] [SetLocationId] " + town->locationName)) << Dump();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
