#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Varko {

/// A failure of the start-up: a missing platform dependency, a failed bundle load, a module that
/// is not registered.
class GameInitializationException : public std::runtime_error {
public:
    GameInitializationException()
        : std::runtime_error("Exception of type 'Varko.GameInitializationException' was thrown.") {}
    explicit GameInitializationException(const std::string& message) : std::runtime_error(message) {}
    GameInitializationException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_inner(std::move(inner)) {}

    /// The exception this one wraps, or null.
    [[nodiscard]] const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    std::exception_ptr m_inner;
};

}  // namespace Varko
