/*
 * Names device types and keeps the one set of facts, built on first use, that the header's getters
 * read.
 */
#include "engine/SystemInfo.h"

namespace Engine {

const char* ToString(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown: return "Unknown";
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

SystemInfo::Facts& SystemInfo::Current() {
    static Facts facts;
    return facts;
}

void SystemInfo::Reset() { Current() = Facts{}; }

}  // namespace Engine
