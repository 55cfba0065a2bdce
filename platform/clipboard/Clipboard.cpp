/*
 * Holds the current text and a history that grows, repeats included, until `Reset`.
 */
#include "platform/clipboard/Clipboard.h"

namespace Platform {

Clipboard& Clipboard::Instance() {
    static Clipboard clipboard;
    return clipboard;
}

void Clipboard::SetText(std::string text) {
    // Copied before the move below empties `text`.
    m_history.push_back(text);
    m_text = std::move(text);
}

void Clipboard::Reset() {
    m_text.clear();
    m_history.clear();
}

}  // namespace Platform
