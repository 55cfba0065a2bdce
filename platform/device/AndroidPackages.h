#pragma once
// Stand-in of the Android package manager as the current activity reaches it: which installed
// applications can be launched.

#include <set>
#include <string>
#include <string_view>

namespace Platform {

/// The device's launchable packages. None by default (a desktop run has no other applications);
/// tests and tools mark packages installed. Main thread only.
class AndroidPackages final {
public:
    static AndroidPackages& Instance();

    /// Whether the package manager gives a launch intent for the package.
    [[nodiscard]] bool HasLaunchIntent(std::string_view packageName) const;
    void SetInstalled(const std::string& packageName, bool installed);
    /// Nothing installed.
    void Reset() { m_installed.clear(); }

private:
    AndroidPackages() = default;

    std::set<std::string, std::less<>> m_installed;
};

}  // namespace Platform
