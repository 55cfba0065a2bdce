#pragma once
// Rich-text labels: the UI one and the world-space one (drawn by a mesh renderer).

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

/// The text and style of a rich-text label; the markup is parsed when the text is set.
class RichTextContent {
public:
    /// The text as given, tags included.
    [[nodiscard]] const std::string& Text() const { return m_text; }
    /// Copied into the label's own strings, whose storage is reused (see `TextLabel::SetText`).
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    /// What a reader sees (tags removed; see `RichText`). With rich text switched off, the text.
    [[nodiscard]] const std::string& PlainText() const { return m_plainText; }
    [[nodiscard]] bool RichTextEnabled() const { return m_richText; }
    void SetRichTextEnabled(bool enabled);
    [[nodiscard]] float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    [[nodiscard]] TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    /// Counts the text changes that changed the text (a redraw each).
    [[nodiscard]] int TextChangeCount() const { return m_changes; }
    /// The label resizes its text container to fit the text.
    [[nodiscard]] bool AutoSizeTextContainer() const { return m_autoSizeTextContainer; }
    void SetAutoSizeTextContainer(bool value) { m_autoSizeTextContainer = value; }

private:
    void Parse();

    std::string m_text;
    std::string m_plainText;
    bool m_richText = true;
    float m_fontSize = 36.0F;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    int m_changes = 0;
    bool m_autoSizeTextContainer = false;
};

/// The UI rich-text label.
class RichTextLabel : public Graphic, public RichTextContent {
public:
    ENGINE_CLONEABLE(RichTextLabel)
};

/// The world-space rich-text label. Its drawing order is that of the mesh renderer on its object,
/// added when the label wakes up if the object has none.
class WorldRichTextLabel : public Component, public RichTextContent {
public:
    ENGINE_CLONEABLE(WorldRichTextLabel)

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// The mesh renderer of its object (null before it woke up on an object without one).
    [[nodiscard]] MeshRenderer* GetRenderer() const { return GetComponent<MeshRenderer>(); }

protected:
    void Awake() override;

private:
    Color m_color{1, 1, 1, 1};
};

}  // namespace Engine
