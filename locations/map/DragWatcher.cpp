/*
 * Keeps a short sliding window of drag samples and derives the release speed from it.
 */
#include "locations/map/DragWatcher.h"

namespace Varko::Locations {

void DragWatcher::Tick(float dt, float scrollpos) {
    timeList.emplace_back(dt, scrollpos);
    sumTime += dt;
    // Three ticks of 0.02 s sum to 0.06, so the oldest goes and 0.04 stays.
    while (sumTime > MEASURE_TIME && timeList.size() > 2) {
        sumTime -= timeList.front().first;
        timeList.pop_front();
    }
}

float DragWatcher::GetThrow() const {
    if (timeList.empty() || sumTime <= 0) return 0;
    return (timeList.back().second - timeList.front().second) / sumTime;
}

void DragWatcher::Flush() {
    sumTime = 0;
    timeList.clear();
}

}  // namespace Varko::Locations
