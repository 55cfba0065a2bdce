#include "core/config/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

/// Closes the descriptor on scope exit.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& reason) {
    throw std::runtime_error("config file " + path.string() + ": " + reason);
}

}  // namespace

Engine::Json::Value ReadConfigFile(const std::filesystem::path& path) {
    // Non-blocking, so that opening a pipe cannot hang before it is refused as not a file.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) Fail(path, std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) Fail(path, std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) Fail(path, "is not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxConfigFileBytes) {
        Fail(path, "has " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                       std::to_string(kMaxConfigFileBytes));
    }

    // One byte more than the size taken, so a file that grew meanwhile is still caught.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(file.Get(), text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(path, std::string("cannot be read: ") + std::strerror(errno));
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > static_cast<std::size_t>(info.st_size)) Fail(path, "changed while it was read");
    text.resize(length);

    Engine::Json::Value value;
    try {
        value = Engine::Json::Parse(text);
    } catch (const Engine::JsonParseException& e) {
        // The parser's own message quotes the text around the error, which may be a secret.
        if (e.Line() == 0) Fail(path, e.what());  // refused whole: too large or too deep
        Fail(path, "is not valid JSON (line " + std::to_string(e.Line()) + ", column " + std::to_string(e.Column()) +
                       ")");
    }
    if (!value.is_object()) Fail(path, "is not a JSON object");
    return value;
}

}  // namespace Varko::Core
