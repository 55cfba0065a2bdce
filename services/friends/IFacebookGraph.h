#pragma once
// The part of the Facebook SDK the friends list uses: the log-in state and Graph API GETs.

#include <functional>
#include <map>
#include <string>

namespace Varko::Services {

/// The SDK's result of one Graph API call.
struct FacebookGraphResult {
    std::string Error;      ///< the SDK's error text; empty unless failed
    std::string RawResult;  ///< the Graph API's JSON reply (an error reply carries "error")
};

class IFacebookGraph {
public:
    using Callback = std::function<void(const FacebookGraphResult&)>;

    virtual ~IFacebookGraph() = default;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    /// A GET of `path` with `parameters`; the callback runs once, in a later frame, on the main
    /// thread. May throw when the call cannot be made at all.
    virtual void Get(const std::string& path, const std::map<std::string, std::string>& parameters,
                     Callback callback) = 0;
};

}  // namespace Varko::Services
