/*
 * Turns a bundle result into text: the flags by name, then the details, or "null" when none are
 * attached. The two member functions differ only in which text they ask of the details.
 */
#include "assets/bundles/BundleManagerResult.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/Format.h"

namespace Varko::Framework::Bundles {

std::string ToString(BundleManangerResultFlags flags) {
    const auto value = static_cast<std::uint8_t>(flags);
    if (value == 0) return "NONE";
    // Largest named values first, as flag enumerations print; names then read in ascending order.
    static constexpr std::array<std::pair<std::uint8_t, const char*>, 5> kNames = {
        {{32, "Retry"}, {14, "ERROR_MASK"}, {8, "HttpError"}, {4, "NetworkError"}, {2, "InternalError"}}};
    std::uint8_t rest = value;
    std::vector<const char*> names;
    for (const auto& [bits, name] : kNames) {
        // A name needs all its bits, and matched bits are cleared so that ERROR_MASK hides its
        // parts: 14 gives "ERROR_MASK", 12 gives "NetworkError, HttpError".
        if ((rest & bits) == bits) {
            names.insert(names.begin(), name);
            rest = static_cast<std::uint8_t>(rest & ~bits);
        }
    }
    // One unnamed bit discards the names already found: 3 prints "3", not "InternalError".
    if (rest != 0) return std::to_string(value);
    std::string out;
    for (const char* name : names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

std::string BundleManagerResult::ToString() const {
    return Engine::Format("FLAGS {0} DETAILS {1}", Bundles::ToString(Flags),
                          DetailsOrNull ? DetailsOrNull->ToString() : std::string("null"));
}

std::string BundleManagerResult::ToDebugString() const {
    return Engine::Format("FLAGS {0} DETAILS {1}", Bundles::ToString(Flags),
                          DetailsOrNull ? DetailsOrNull->ToDebugString() : std::string("null"));
}

}  // namespace Varko::Framework::Bundles
