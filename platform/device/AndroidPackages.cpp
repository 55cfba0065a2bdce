/*
 * Answers launch queries by exact, case-sensitive membership in a set of package names.
 */
#include "platform/device/AndroidPackages.h"

namespace Platform {

AndroidPackages& AndroidPackages::Instance() {
    static AndroidPackages packages;
    return packages;
}

// The set's transparent comparator takes the view directly, without building a string.
bool AndroidPackages::HasLaunchIntent(std::string_view packageName) const { return m_installed.contains(packageName); }

void AndroidPackages::SetInstalled(const std::string& packageName, bool installed) {
    if (installed) {
        m_installed.insert(packageName);
    } else {
        m_installed.erase(packageName);
    }
}

}  // namespace Platform
