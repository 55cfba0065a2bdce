#pragma once
// The "hashes.json" list the resource server gives for the external bundles: a JSON object of
// bundle name -> version hash (32 hexadecimal digits, read with `Hash128::Parse` when used).
// Outside input: any text may arrive, and what does not fit is skipped or refused, never trusted.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Framework::Bundles {

class BundleHashList final {
public:
    using Table = std::map<std::string, std::string>;

    /// The string members of a JSON object (members of other types are skipped); none when the
    /// text is JSON but not an object. Text that is not JSON throws the parser's exception.
    [[nodiscard]] static std::optional<Table> Parse(std::string_view text);
};

}  // namespace Varko::Framework::Bundles
