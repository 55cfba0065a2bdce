/*
 * Enabling turns the label's option on and records that in a flag; disabling reads the flag and
 * turns the option off only if it is still on.
 */
#include "assets/views/sorting/TextLabelAutoSize.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util {

Engine::RichTextContent* TextLabelAutoSize::LabelOrNull() const {
    // A RichTextLabel wins when the object holds both kinds; null means neither, which both
    // callers check.
    if (auto* label = GetComponent<Engine::RichTextLabel>()) return label;
    return GetComponent<Engine::WorldRichTextLabel>();
}

void TextLabelAutoSize::OnEnable() {
    Engine::Log::Warning("[TextLabelAutoSize] " + GetGameObject().Name() +
                         ": this component is obsolete; set up the layout elements instead (" + LAYOUT_GUIDE + ")");
    if (Engine::RichTextContent* label = LabelOrNull()) {
        autoSizeFlagSet = true;
        label->SetAutoSizeTextContainer(true);
    }
}

void TextLabelAutoSize::OnDisable() {
    if (!autoSizeFlagSet) return;
    Engine::RichTextContent* label = LabelOrNull();
    if (label != nullptr && label->AutoSizeTextContainer()) label->SetAutoSizeTextContainer(false);
}

}  // namespace Varko::Util
