#pragma once
// A secret text (service key, app secret, access token) that cannot slip into a log line.

#include <string>
#include <string_view>

namespace Varko::Core {

/// Holds a secret value. It has no stream operator and no formatter, so it cannot be written to
/// a log line or a report by accident; the one way to read it is `Reveal`, meant for the call
/// that hands it to the service it belongs to. The text is wiped when the holder goes away.
class Secret final {
public:
    Secret() = default;
    explicit Secret(std::string value) : m_value(std::move(value)) {}
    Secret(const Secret&) = default;
    Secret(Secret&& other) noexcept : m_value(std::move(other.m_value)) { other.Wipe(); }
    Secret& operator=(const Secret& other) {
        if (this != &other) {
            Wipe();
            m_value = other.m_value;
        }
        return *this;
    }
    Secret& operator=(Secret&& other) noexcept {
        if (this != &other) {
            Wipe();
            m_value = std::move(other.m_value);
            other.Wipe();
        }
        return *this;
    }
    ~Secret() { Wipe(); }

    /// The secret itself: pass it to its service, never to a log line.
    [[nodiscard]] const std::string& Reveal() const { return m_value; }
    [[nodiscard]] bool Empty() const { return m_value.empty(); }

    friend bool operator==(const Secret& a, const Secret& b) { return a.m_value == b.m_value; }

private:
    void Wipe() noexcept {
        volatile char* p = m_value.data();
        for (std::size_t i = 0; i < m_value.size(); ++i) p[i] = 0;
        m_value.clear();
    }

    std::string m_value;
};

}  // namespace Varko::Core
