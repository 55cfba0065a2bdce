/*
 * Holds one process-wide gyroscope, reset by assigning a freshly built one.
 */
#include "platform/gyroscope/Gyroscope.h"

namespace Platform {

Gyroscope& Gyroscope::Instance() {
    static Gyroscope gyroscope;
    return gyroscope;
}

void Gyroscope::Reset() { *this = Gyroscope(); }

}  // namespace Platform
