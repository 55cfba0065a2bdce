#pragma once
// A location's configuration over the program's code-built field, as a location's (or a
// challenge style's) bundle carries it.

#include <string>

#include "assets/config/ConfigManager.h"
#include "locations/field/templates/FieldTemplates.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {

/// The configuration of `location`: the program's field, `places` buildings of `levels` levels.
inline void AddFieldConfig(BundlePacker& packer, const std::string& location, int places = 2, int levels = 4) {
    using Varko::Locations::FieldTemplates;
    Json entries = Json::array();
    for (int position = 1; position <= places; ++position) {
        Json levelList = Json::array();
        for (int level = 0; level < levels; ++level) {
            levelList.push_back({{"pawnNormal", FieldTemplates::PawnPath(position, level, false)},
                                 {"pawnDamaged", FieldTemplates::PawnPath(position, level, true)}});
        }
        entries.push_back({{"position", position}, {"levels", levelList}});
    }
    packer.AddDataAsset(Varko::Core::ConfigManager::LocationConfigPath(location),
                        Json{{"$type", "LocationConfig"},
                             {"Field", FieldTemplates::FIELD},
                             {"FieldItemPawnSet", {{"$type", "FieldItemSetAsset"}, {"entries", entries}}},
                             {"SafeGlowColor", {{"r", 0.5}, {"g", 1}, {"b", 1}, {"a", 1}}}}
                            .dump());
}

}  // namespace VarkoTest
