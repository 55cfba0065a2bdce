/*
 * Points the splash's two text references at the clone's own labels after cloning.
 */
#include "locations/raid/RaidInfoSplash.h"

#include "assets/text/TextFormatEntity.h"

namespace Varko::Locations {

void RaidInfoSplash::OnCloned(const Engine::CloneMap& map) {
    scoreInfo = map.Map(scoreInfo);
    loseInfo = map.Map(loseInfo);
}

}  // namespace Varko::Locations
