/*
 * Writes a defence reward as one line of text; without extras the brackets stay empty, so the line
 * ends in "+ []".
 */
#include "locations/model/LocationReward.h"

#include "engine/Format.h"

namespace Varko::Locations {

std::string LocationReward::ToString() const {
    std::string extras;
    for (const auto& reward : random) {
        if (!extras.empty()) extras += ", ";
        extras += reward.ToString();
    }
    return Engine::Format("Lid={0} => {1} + [{2}]", LocationId, main.ToString(), extras);
}

}  // namespace Varko::Locations
