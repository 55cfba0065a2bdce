#pragma once
// Stand-in of the system clipboard: it holds one text and records every text put on it.

#include <string>
#include <vector>

namespace Platform {

/// The system clipboard of the process. `SetText` replaces the text that `GetText` answers and
/// is kept in `History`, in order, so tests and the developer tools see what the player copied.
/// Main thread only.
class Clipboard final {
public:
    static Clipboard& Instance();

    void SetText(std::string text);
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    [[nodiscard]] const std::vector<std::string>& History() const { return m_history; }

    /// Empty, nothing recorded.
    void Reset();

private:
    Clipboard() = default;

    std::string m_text;
    std::vector<std::string> m_history;
};

}  // namespace Platform
