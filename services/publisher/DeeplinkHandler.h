#pragma once
// The attribution deep link of the attribution tracker, kept in the stored settings and
// forwarded to the web back end.

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {
class StoredSettings;
}
namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::KVOL {

/// The tracker may report a link on any thread: the report is moved to the main thread before
/// it touches the handler, the stored settings or the web API. The stored link is never cleared,
/// so it is reported again at every `Init`.
///
/// Made once per run by the start-up after the consent step and kept by `Game`; it keeps its
/// environment across restarts until the next `Init`. Main thread only, except the tracker's
/// listener.
class DeeplinkHandler final {
public:
    static constexpr const char* PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY = "PREFS_QUELLON_ATTIRUBTION_DEEPLINK";
    /// Longer links are outside input gone wrong: they are dropped with a warning.
    static constexpr std::size_t kMaxDeeplinkBytes = 8 * 1024;

    /// Reads the stored link and registers the listener; `settings` outlives the handler.
    explicit DeeplinkHandler(Engine::StoredSettings& settings);
    ~DeeplinkHandler();
    DeeplinkHandler(const DeeplinkHandler&) = delete;
    DeeplinkHandler& operator=(const DeeplinkHandler&) = delete;

    /// Keeps the environment and reports the known link.
    void Init(std::shared_ptr<const Services::MobileEnvironmentApi> env);

    [[nodiscard]] const std::string& QuellonAttributionDeeplink() const { return quellonAttributionDeeplink; }

private:
    void OnDeeplink(const std::string& deeplink);
    void TryReport();

    Engine::StoredSettings& settings;
    std::shared_ptr<const Services::MobileEnvironmentApi> env;
    std::string quellonAttributionDeeplink;
    std::shared_ptr<DeeplinkHandler*> self;
};

}  // namespace Varko::KVOL
