/*
 * Fills two labels with the scheduler's explanation, joins their texts for the clipboard and
 * removes the window on request. A missing label is skipped or read as empty text.
 */
#include "shop/offers/OffersInfoDebugPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "platform/clipboard/Clipboard.h"

namespace Varko::Offers {

OffersInfoDebugPopup::OffersInfoDebugPopup(const OffersInfoDebugPopup& other)
    : Engine::Component(other), trigger(other.trigger), widgets(other.widgets) {}

// The copy constructor takes over references to the source's labels; mapping them here points the
// clone at its own.
void OffersInfoDebugPopup::OnCloned(const Engine::CloneMap& map) {
    trigger = map.Map(trigger);
    widgets = map.Map(widgets);
}

void OffersInfoDebugPopup::Init(const std::string& triggerText, const std::string& widgetsText) {
    if (Engine::TextLabel* label = trigger.Get()) label->SetText(triggerText);
    // Calling `Init` with "x" and then "y" leaves "xy" here, while the trigger label keeps just
    // the latest text.
    if (Engine::TextLabel* label = widgets.Get()) label->SetText(label->Text() + widgetsText);
}

std::string OffersInfoDebugPopup::ClipboardText() const {
    const Engine::TextLabel* triggerLabel = trigger.Get();
    const Engine::TextLabel* widgetsLabel = widgets.Get();
    return "Trigger:" + (triggerLabel != nullptr ? triggerLabel->Text() : std::string()) + "  Widgets: " +
           (widgetsLabel != nullptr ? widgetsLabel->Text() : std::string());
}

void OffersInfoDebugPopup::OnCopyButton() { Platform::Clipboard::Instance().SetText(ClipboardText()); }

// Destroys the whole game object, not just this component.
void OffersInfoDebugPopup::OnCloseButton() { Engine::Object::Destroy(&GetGameObject()); }

}  // namespace Varko::Offers
