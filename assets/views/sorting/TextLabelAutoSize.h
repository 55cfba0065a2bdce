#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RichTextContent;
}

namespace Varko::Util {

/// Obsolete: while enabled, switches on the auto-sizing of the text container of the rich-text
/// label on its object, and warns that layout elements should be set up instead. Disabling
/// switches the option off again, only when this component switched it on.
class TextLabelAutoSize final : public Engine::Component {
public:
    ENGINE_CLONEABLE(TextLabelAutoSize)

    /// Where the warning sends the reader.
    static constexpr const char* LAYOUT_GUIDE = "docs/ui/fitting-content-size";

    /// This component switched the label's option on (never cleared).
    [[nodiscard]] bool AutoSizeFlagSet() const { return autoSizeFlagSet; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Engine::RichTextContent* LabelOrNull() const;

    bool autoSizeFlagSet = false;
};

}  // namespace Varko::Util
