#pragma once
// Hosts of routines: every component is one; `RoutineHost` also serves alone.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

/// Runs routines and stops them with itself: a host going away stops its routines at once (their
/// frames are destroyed, locals included). A component host also stops them when its scene object
/// is deactivated, and refuses to start one on an inactive object (error entry, empty handle).
/// Threads: main thread only.
class RoutineHost {
public:
    RoutineHost() = default;
    /// A copy starts with no routines.
    RoutineHost(const RoutineHost&) {}
    RoutineHost& operator=(const RoutineHost&) = delete;
    virtual ~RoutineHost();

    /// Starts the routine at once (it runs up to its first wait inside this call).
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine of this host; other hosts' routines and finished ones are ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    /// Routines of this host that are still running.
    [[nodiscard]] std::size_t RunningRoutineCount() const;

protected:
    /// Whether a routine may start now; `whyNot` receives the log text otherwise.
    virtual bool CanStartRoutines(std::string& whyNot) const;

private:
    friend struct detail::RoutineState;
    std::vector<std::shared_ptr<detail::RoutineState>> m_routines;
};

}  // namespace Engine
