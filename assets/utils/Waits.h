#pragma once
// Wait conditions of frame-stepped routines: objects with `KeepWaiting`, awaited from a routine
// (`co_await Util::WaitForTask(task)`); the routine resumes on the first frame at which
// `KeepWaiting` reads false.

#include <functional>
#include <memory>

#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"

namespace Varko::Util {

/// Calls the given function at once with a completion action and waits until that action has
/// run. The action may run inside the call; the routine then goes on at its next check. Copies
/// share one flag.
class WaitForCallback {
public:
    using Start = std::function<void(std::function<void()> done)>;

    explicit WaitForCallback(const Start& start);

    [[nodiscard]] bool KeepWaiting() const { return *m_waiting; }
    operator Engine::detail::RoutineWait() const;  // NOLINT: awaited directly

private:
    std::shared_ptr<bool> m_waiting = std::make_shared<bool>(true);
};

/// Waits while the scene object still exists and is active in the hierarchy. A missing object
/// (none given, or already gone) does not wait.
class WaitForDestroyOrDisable {
public:
    explicit WaitForDestroyOrDisable(Engine::GameObject* target) : m_target(target) {}

    [[nodiscard]] bool KeepWaiting() const {
        const Engine::GameObject* target = m_target.Get();
        return target != nullptr && target->ActiveInHierarchy();
    }
    operator Engine::detail::RoutineWait() const {  // NOLINT
        return {Engine::detail::WaitKind::Condition, 0, [target = m_target] {
                    const Engine::GameObject* object = target.Get();
                    return object != nullptr && object->ActiveInHierarchy();
                }};
    }

private:
    Engine::Ref<Engine::GameObject> m_target;
};

/// Waits while the task is present and not completed; without a task it does not wait. It never
/// rethrows the task's failure (awaiting the task itself does).
template <typename T>
class WaitForTask {
public:
    WaitForTask() = default;
    explicit WaitForTask(Engine::Task<T> task) : m_task(std::move(task)) {}

    [[nodiscard]] bool KeepWaiting() const { return m_task.IsValid() && !m_task.IsCompleted(); }
    operator Engine::detail::RoutineWait() const {  // NOLINT
        return {Engine::detail::WaitKind::Condition, 0,
                [task = m_task] { return task.IsValid() && !task.IsCompleted(); }};
    }

private:
    Engine::Task<T> m_task;
};

/// Never ends: parks a routine for good (until it is stopped or its host goes away).
class WaitForever {
public:
    [[nodiscard]] static constexpr bool KeepWaiting() { return true; }
    operator Engine::detail::RoutineWait() const { return Engine::WaitForever(); }  // NOLINT
};

}  // namespace Varko::Util
