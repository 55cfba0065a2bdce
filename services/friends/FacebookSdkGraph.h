#pragma once
// Graph API calls through the Facebook SDK stand-in.

#include "services/friends/IFacebookGraph.h"

namespace Platform {
class FacebookSdk;
}

namespace Varko::Services {

/// Serves "/me/friends" from the SDK's friends pages, as the Graph API's JSON: {"data": [{"name",
/// "id"}], "paging": {"cursors": {"before", "after"}, "next"}}, or {"error": {...}} with the
/// SDK's error text. Other paths answer a Graph API error.
class FacebookSdkGraph final : public IFacebookGraph {
public:
    explicit FacebookSdkGraph(Platform::FacebookSdk& sdk) : sdk(sdk) {}

    [[nodiscard]] bool IsLoggedIn() const override;
    void Get(const std::string& path, const std::map<std::string, std::string>& parameters,
             Callback callback) override;

    static constexpr const char* FriendsPath = "/me/friends";

private:
    Platform::FacebookSdk& sdk;
};

}  // namespace Varko::Services
