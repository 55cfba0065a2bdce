#pragma once
// The speed of a drag, measured over its last 0.05 s.

#include <deque>
#include <utility>

namespace Varko::Locations {

/// Keeps (frame time, scroll value) samples covering at most `MEASURE_TIME` seconds, never fewer
/// than two once two have come. Plain value type.
class DragWatcher final {
public:
    static constexpr float MEASURE_TIME = 0.05F;

    void Tick(float dt, float scrollpos);
    /// Scroll units per second between the oldest and newest sample; 0 without samples.
    [[nodiscard]] float GetThrow() const;
    void Flush();
    [[nodiscard]] std::size_t Samples() const { return timeList.size(); }
    [[nodiscard]] float SumTime() const { return sumTime; }

private:
    std::deque<std::pair<float, float>> timeList;
    float sumTime = 0;
};

}  // namespace Varko::Locations
