#pragma once
// Marks an object of a building's view as a decoration that the building's decor mask shows.

#include <cstdint>

#include "engine/scene/Component.h"

namespace Varko::Locations {

enum class DecorGroupIncludeMode : std::int32_t { Any = 0, All = 1 };

/// Decides from the building's decor mask whether its object shows. The record's older form
/// named one decoration group (`decorGroup`); it is upgraded to the mask form when the template
/// is stored (`OnAfterLoad`), so copies always carry the current form.
class Decor final : public Engine::Component {
public:
    ENGINE_CLONEABLE(Decor)

    struct DecorGroup {
        std::int32_t value = 0;
    };

    /// Version of the stored record; 1 is the current form.
    std::int32_t dataspec = 1;
    /// The older form: a decoration group number.
    DecorGroup decorGroup;
    DecorGroupIncludeMode groupIncludeMode = DecorGroupIncludeMode::Any;
    /// Bits that make the object visible; 0 = no condition.
    std::int32_t groupIncludeMask = 0;
    /// Bits that hide the object; 0 = no condition.
    std::int32_t groupExcludeMask = 0;

    [[nodiscard]] DecorGroupIncludeMode GroupIncludeMode() const { return groupIncludeMode; }
    [[nodiscard]] std::int32_t GroupIncludeMask() const { return groupIncludeMask; }
    [[nodiscard]] std::int32_t GroupExcludeMask() const { return groupExcludeMask; }

    /// Whether the decoration shows for the decor mask `groups`: the include test (`All`: every
    /// include bit present; `Any`: one of them; another mode value tests nothing), then the
    /// exclude test, which wins.
    [[nodiscard]] bool CheckVisible(std::int32_t groups) const;
    /// The editing reset: current form, both masks 0 (the mode stays).
    void Reset();
    /// The record upgrade: a record of version 0 becomes version 1; a group of 1 or more becomes
    /// the include mask with only bit 31 set.
    void OnAfterLoad() override;
};

}  // namespace Varko::Locations
