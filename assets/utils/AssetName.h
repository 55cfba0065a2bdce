#pragma once
// Whether a name from the server may become part of an asset path, a bundle name or a stored
// setting.

#include <cstddef>
#include <string_view>

namespace Varko::Util {

/// Names longer than this are refused.
inline constexpr std::size_t MAX_ASSET_NAME_LENGTH = 64;

/// Letters, digits and '_', with '-' and '.' allowed after the first character; not empty and at
/// most `MAX_ASSET_NAME_LENGTH` characters. So no name climbs out of its folder or adds one.
[[nodiscard]] bool IsUsableAssetName(std::string_view name);

}  // namespace Varko::Util
