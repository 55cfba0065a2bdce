#pragma once
// What the navigation asks the slot-machine manager before it shows the slot-machine screen.

#include <string>

namespace Engine {
class GameObject;
}

namespace Varko::Features {

/// The slot-machine manager's look-ups of the current slot location's screen and bundle. The
/// slot-machine manager implements it; the game context holds a stand-in until then.
/// Main thread only.
class IBanditScreens {
public:
    virtual ~IBanditScreens() = default;
    /// The asset bundle of the current slot location ("bandit_" + location name), or an empty
    /// text (with an error line) when no location has one.
    [[nodiscard]] virtual std::string GetBanditBundleForCurrentLocation() = 0;
    /// A new instance of the current slot location's screen template, or null (with an error
    /// line) when no location has one.
    virtual Engine::GameObject* InstantiateBandit() = 0;

protected:
    IBanditScreens() = default;
    IBanditScreens(const IBanditScreens&) = default;
    IBanditScreens& operator=(const IBanditScreens&) = default;
};

}  // namespace Varko::Features
