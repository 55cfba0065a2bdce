#pragma once
// What a challenge location screen tells its build widgets, and what the widgets tell it.

#include <cstdint>

#include "core/features/FieldItemPosition.h"

namespace Varko::Locations {

/// The slot a widget stands over.
class IFieldItemPositionObserver {
public:
    virtual ~IFieldItemPositionObserver() = default;
    virtual void OnFieldItemPositionChange(FieldItemPosition pos) = 0;
};

/// The price of the slot's next step.
class IBuildCostObserver {
public:
    virtual ~IBuildCostObserver() = default;
    virtual void OnBuildCostChange(std::int64_t cost) = 0;
};

/// The screens that receive a widget's tap ("OnBuildWidgetTrigger" with the slot position).
class IBuildWidgetTriggerObserver {
public:
    virtual ~IBuildWidgetTriggerObserver() = default;
    virtual void OnBuildWidgetTrigger(int pos) = 0;
};

}  // namespace Varko::Locations
