#pragma once
// The player's side of the routines: resuming waiting routines at their stages.

#include <cstddef>

namespace Engine::detail {

/// Resumes every routine whose wait (other than end of frame) is over. Routines stage.
void RunRoutinesStage();
/// Resumes every routine waiting for the end of this frame. End-of-frame stage.
void RunEndOfFrameRoutines();
/// Stops every routine of every host (player shutdown).
void StopEveryRoutine();
/// Routines that are still running, on all hosts.
[[nodiscard]] std::size_t RunningRoutineTotal();

}  // namespace Engine::detail
