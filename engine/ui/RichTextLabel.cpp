#include "engine/ui/RichTextLabel.h"

#include "engine/ui/RichText.h"

namespace Engine {

void RichTextContent::SetText(const std::string& text) {
    if (text == m_text && m_changes > 0) return;
    m_text = text;
    ++m_changes;
    Parse();
}

void RichTextContent::SetText(std::string&& text) {
    if (text == m_text && m_changes > 0) return;
    m_text = std::move(text);
    ++m_changes;
    Parse();
}

void RichTextContent::SetRichTextEnabled(bool enabled) {
    m_richText = enabled;
    Parse();
}

void RichTextContent::Parse() {
    if (m_richText) {
        RichText::PlainText(m_text, m_plainText);
    } else {
        m_plainText = m_text;
    }
}

void WorldRichTextLabel::Awake() {
    if (!GetComponent<MeshRenderer>()) GetGameObject().AddComponent<MeshRenderer>();
}

}  // namespace Engine
