#pragma once

namespace Varko::Util::Components {

/// Something a pool can revive without making it anew.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Expose() = 0;
};

}  // namespace Varko::Util::Components
