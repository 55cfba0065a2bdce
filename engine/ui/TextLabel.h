#pragma once
// The plain UI text label.

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

/// A UI label showing its text as it stands.
class TextLabel : public Graphic {
public:
    ENGINE_CLONEABLE(TextLabel)

    [[nodiscard]] const std::string& Text() const { return m_text; }
    /// Copied into the label's own string, whose storage is reused: a text set again and again (a
    /// countdown) allocates only when it outgrows what the label held.
    void SetText(const std::string& text) { m_text = text; }
    void SetText(std::string&& text) { m_text = std::move(text); }
    [[nodiscard]] float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    [[nodiscard]] TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }

private:
    std::string m_text;
    float m_fontSize = 14.0F;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
