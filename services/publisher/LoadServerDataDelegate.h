#pragma once
// The server-data callback object handed to the publisher SDK at its initialisation.

#include <string>

namespace Varko::KVOL {

class LoadServerDataDelegate final {
public:
    /// Adds "Received server data: " and the text to the SDK's own log.
    void OnServerData(const std::string& json) const;
};

}  // namespace Varko::KVOL
