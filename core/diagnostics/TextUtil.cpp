/*
 * Trims and measures text by its bytes, without using the locale, and turns exceptions into one
 * descriptive text. The pointer form rethrows to recover the exception object and then relies on
 * the reference form.
 */
#include "core/diagnostics/TextUtil.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace Varko::Core {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

}  // namespace

std::string_view TextUtil::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(begin, end - begin);
}

bool TextUtil::IsBlank(std::string_view text) { return Trim(text).empty(); }

std::int64_t TextUtil::CharacterCount(std::string_view utf8) {
    std::int64_t count = 0;
    for (const char c : utf8) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
    }
    return count;
}

std::string TextUtil::DescribeException(const std::exception& exception) {
    return Demangle(typeid(exception).name()) + ": " + exception.what();
}

std::string TextUtil::DescribeException(const std::exception_ptr& exception) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!exception) return "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Varko::Core
