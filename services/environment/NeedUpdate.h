#pragma once

#include <string>

#include "services/environment/IEnvironmentApi.h"

namespace Varko::Services {

struct LoginResponse;

/// This client version must be updated from the store page `AppDownloadUrl`.
class NeedUpdate final : public IEnvironmentApi {
public:
    explicit NeedUpdate(std::string appDownloadUrl) : AppDownloadUrl(std::move(appDownloadUrl)) {}
    /// The reply's `env.links.appDownload` when present, else its top-level `appDownloadUrl`.
    explicit NeedUpdate(const LoginResponse& response);

    std::string AppDownloadUrl;
};

}  // namespace Varko::Services
