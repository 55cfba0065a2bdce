#pragma once
// What the shield win effect asks of the HUD's shields bar.

#include "engine/Math.h"

namespace Varko::Effects {

/// The HUD shields bar (on the object tagged "Varko/UI/ShieldsBar") implements it. Main thread
/// only.
class IShieldIcons {
public:
    static constexpr const char* TAG = "Varko/UI/ShieldsBar";

    virtual ~IShieldIcons() = default;
    /// World position of the icon at `index`.
    [[nodiscard]] virtual Engine::Vector3 GetGlobalPos(int index) const = 0;
    /// The number of lit icons: the index of the next free one.
    [[nodiscard]] virtual int PaintedShields() const = 0;

protected:
    IShieldIcons() = default;
    IShieldIcons(const IShieldIcons&) = default;
    IShieldIcons& operator=(const IShieldIcons&) = default;
};

}  // namespace Varko::Effects
