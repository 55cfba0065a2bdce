#pragma once
// The tutorial's server item: which step is active, moved on by the client's completions.

#include <cstdint>

#include "tools/devserver/DevFeature.h"

#include "tools/devserver/DevMessagesFwd.h"

namespace Varko::DevServer {

/// With `enabled` every log-in sends the tutorial item (class tutorial) at its start step of the
/// `StepCount` steps the start-up bundle lists, unless the tutorial was finished since the dev
/// server started. A completion (`Activate` with the completed step) makes the next step active;
/// a step outside the tutorial is refused and the item sent as it is. The finish (`MarkRead`)
/// removes the item. Main thread only.
class DevTutorial final : public DevFeature {
public:
    static constexpr std::int32_t ItemId = 35;
    static constexpr std::int32_t StepCount = 3;
    /// The last step, the first build, which a purchase completes.
    static constexpr std::int32_t StartStep = 3;

    explicit DevTutorial(bool enabled, std::int32_t startStep = StartStep) : enabled(enabled), startStep(startStep), step(startStep) {}

    /// The tutorial's descriptor (only when enabled).
    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) const;
    void AddInitialState(ItemList& list) override;
    /// A completion or the finish on the tutorial item; false for any other action.
    bool Answer(const ApplyAction& action, ItemList& reply) override;

    [[nodiscard]] std::int32_t Step() const { return step; }
    [[nodiscard]] bool Finished() const { return finished; }

private:
    void AddItem(ItemList& list) const;

    bool enabled;
    std::int32_t startStep;
    std::int32_t step;
    bool finished = false;
};

}  // namespace Varko::DevServer
