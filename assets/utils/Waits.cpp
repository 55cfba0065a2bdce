#include "assets/utils/Waits.h"

namespace Varko::Util {

WaitForCallback::WaitForCallback(const Start& start) {
    // The flag is set before the call, so an action run inside the call is not lost.
    *m_waiting = true;
    start([waiting = m_waiting] { *waiting = false; });
}

WaitForCallback::operator Engine::detail::RoutineWait() const {
    return {Engine::detail::WaitKind::Condition, 0, [waiting = m_waiting] { return *waiting; }};
}

}  // namespace Varko::Util
