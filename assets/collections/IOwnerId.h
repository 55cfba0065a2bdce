#pragma once

namespace Varko::Framework {

/// A row that carries its own id (rows of the keyed tables).
template <typename TId>
class IOwnerId {
public:
    virtual ~IOwnerId() = default;
    [[nodiscard]] virtual const TId& Id() const = 0;
    virtual void SetId(TId id) = 0;
};

}  // namespace Varko::Framework
