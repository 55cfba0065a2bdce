/*
 * Fills the competition settings from a JSON object; a field added to the struct must be listed
 * here too, or it keeps its default.
 */
#include "challenges/competition/CompetitionClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Competition {

void ReadJson(const Engine::Json::Value& object, CompetitionClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config,
                           offerStartMaxScore, maxDeltaScore, minProgress, maxDeltaScoreForSpiral, maxIdleTimeToOffer,
                           minTimeToOffer);
}

}  // namespace Varko::Competition
