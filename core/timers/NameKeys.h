#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Varko::Core {

/// Numbers names in the order they are first asked for: the key of a name is its position in the
/// append-only list, kept for the life of the owner (restarts included).
class NameKeys final {
public:
    /// The name's key, assigned on first use.
    std::int64_t KeyOf(std::string_view name) {
        const auto it = m_keys.find(std::string(name));
        if (it != m_keys.end()) return it->second;
        const auto key = static_cast<std::int64_t>(ids.size());
        ids.emplace_back(name);
        m_keys.emplace(ids.back(), key);
        return key;
    }

    /// Every name that has a key, in key order.
    [[nodiscard]] const std::vector<std::string>& Ids() const { return ids; }

private:
    std::vector<std::string> ids;
    std::unordered_map<std::string, std::int64_t> m_keys;
};

}  // namespace Varko::Core
