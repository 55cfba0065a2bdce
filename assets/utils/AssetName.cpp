/*
 * Checks a name character by character against a fixed ASCII set, independent of the locale, and
 * stops at the first misfit.
 */
#include "assets/utils/AssetName.h"

namespace Varko::Util {

namespace {
bool IsNameChar(char c, bool first) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit || c == '_') return true;
    // "a.b" passes, while "..", ".a" and "-a" fail on their first character.
    return !first && (c == '-' || c == '.');
}
}  // namespace

bool IsUsableAssetName(std::string_view name) {
    if (name.empty() || name.size() > MAX_ASSET_NAME_LENGTH) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!IsNameChar(name[i], i == 0)) return false;
    }
    return true;
}

}  // namespace Varko::Util
