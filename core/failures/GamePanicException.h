#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Varko {

/// A broken invariant the game cannot go on from (an absent manager, a wrong life-cycle status, a
/// failed asset load with no way forward). Reaching the log, it opens the panic pop-up.
class GamePanicException : public std::runtime_error {
public:
    GamePanicException() : std::runtime_error("Exception of type 'Varko.GamePanicException' was thrown.") {}
    explicit GamePanicException(const std::string& message) : std::runtime_error(message) {}
    GamePanicException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_inner(std::move(inner)) {}

    /// The exception this one wraps, or null.
    [[nodiscard]] const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    std::exception_ptr m_inner;
};

}  // namespace Varko
