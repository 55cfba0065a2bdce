#pragma once
// Install-attribution (conversion) data of the attribution SDK, forwarded to the web back end.

#include <memory>
#include <optional>

#include "platform/publisher/Kvol.h"

namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::KVOL {

/// Keeps the last conversion data (it waits in memory until an environment exists) and sends it
/// through "utilRegisterMobileAttribution" whenever both are there: at every `Initialize` and at
/// every new report. Sends without waiting for the outcome.
///
/// Made once per run by the start-up after the consent step and kept by `Game`; every start-up
/// calls `Initialize`, a restart `Deinit`. Main thread only.
class AttributionTracker final {
public:
    /// Registers the conversion-data delegate with the SDK.
    AttributionTracker();
    ~AttributionTracker();
    AttributionTracker(const AttributionTracker&) = delete;
    AttributionTracker& operator=(const AttributionTracker&) = delete;

    void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    /// Forgets the environment; data that arrives later waits for the next `Initialize`.
    void Deinit();
    /// The same as `Deinit` (the game context's restart).
    void Reset() { Deinit(); }

    [[nodiscard]] bool HasConversionInfo() const { return conversionInfo.has_value(); }

private:
    void OnConversionDataSuccess(const Platform::Publisher::SdkMap& data);
    void TrySend();

    std::optional<Platform::Publisher::SdkMap> conversionInfo;
    std::shared_ptr<const Services::MobileEnvironmentApi> env;
    std::shared_ptr<AttributionTracker*> self;
};

}  // namespace Varko::KVOL
