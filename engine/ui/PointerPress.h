#pragma once
// A control that is pressed and released, as a pointer does.

namespace Engine {

/// A component that reacts to the pointer going down on it and up again (a spin button held for
/// auto-spin); the developer console drives it by name. Main thread only.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;

protected:
    IPointerPressHandler() = default;
    IPointerPressHandler(const IPointerPressHandler&) = default;
    IPointerPressHandler& operator=(const IPointerPressHandler&) = default;
};

}  // namespace Engine
