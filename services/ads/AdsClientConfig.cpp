/*
 * Fills the record from JSON by naming its fields for the macro; a field missing from that list is
 * not read.
 */
#include "services/ads/AdsClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Ads {

void ReadJson(const Engine::Json::Value& object, AdsClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config,
                           becameWatchedDelay, restartDelay, noAdsDelay, waitStartDelay, offerwallEnabledOnIOS,
                           offerwallEnabledOnAndroid);
}

}  // namespace Varko::Ads
