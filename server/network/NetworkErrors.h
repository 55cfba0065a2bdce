#pragma once
// Exception types of the network layer. The names mirror the argument and state errors the
// session code reports: a missing argument, an argument out of range, a cryptographic failure and
// use of a disposed transform. Each keeps the name of the offending parameter where there is one.

#include <stdexcept>
#include <string>

namespace BrisenKovald::Network {

/// A required argument was not given. `what()` names the parameter.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          m_paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const noexcept { return m_paramName; }

private:
    std::string m_paramName;
};

/// An argument lies outside its legal range.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message = "Specified argument was out of the range of valid values.")
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), m_paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const noexcept { return m_paramName; }

private:
    std::string m_paramName;
};

/// A key, IV or cipher operation was refused.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object was disposed; `what()` names its class.
class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'.") {}
};

}  // namespace BrisenKovald::Network
