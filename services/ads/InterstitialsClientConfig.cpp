/*
 * Fills the `interstitials` records from JSON by field name. Whether a `placements` list was read
 * is kept apart, so a missing list can be told from an empty one.
 */
#include "services/ads/InterstitialsClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Ads {

void ReadJson(const Engine::Json::Value& object, InterstitialsPlacementConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, placement, counter);
}

void ReadJson(const Engine::Json::Value& object, InterstitialsClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, reloadDelay, waitLoadDelay, waitStartDelay);
    config.hasPlacements = Engine::Json::Read(object, "placements", config.placements);
}

}  // namespace Varko::Ads
