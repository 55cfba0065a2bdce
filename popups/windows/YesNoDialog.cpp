#include "popups/windows/YesNoDialog.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"

namespace Varko::Core {

namespace {
void SetTextItem(const Engine::Ref<Framework::TextFormatEntity>& textFormat, const std::string& textId) {
    if (Framework::TextFormatEntity* label = textFormat.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", textId));
    }
}
}  // namespace

void YesNoDialog::OnCloned(const Engine::CloneMap& map) { textFormat = map.Map(textFormat); }

void WaitingPopup::OnCloned(const Engine::CloneMap& map) { textFormat = map.Map(textFormat); }

void YesNoDialog::SetTextId(const std::string& textId) { SetTextItem(textFormat, textId); }

void YesNoDialog::SetVisibilityChecker(Engine::Event<>* changeEvent, std::function<bool()> checker) {
    DisposeVisibilityChecker();
    evVisibilityChanged = changeEvent;
    visibilityChecker = std::move(checker);
    if (evVisibilityChanged != nullptr) {
        // The caller's event may outlive the dialog (a scene load destroys it without hiding): the
        // handler holds a weak reference, so it never reaches a deleted window, and it removes
        // itself from the event the first time it finds the window gone.
        Engine::Ref<YesNoDialog> self(this);
        auto id = std::make_shared<Engine::SubscriptionId>(0);
        Engine::Event<>* event = evVisibilityChanged;
        *id = evVisibilityChanged->Subscribe([self, id, event] {
            if (YesNoDialog* dialog = self.Get()) {
                dialog->CheckVisibility();
            } else {
                event->Unsubscribe(*id);
            }
        });
        visibilitySubscription = *id;
    }
}

void YesNoDialog::CheckVisibility() {
    if (visibilityChecker && !visibilityChecker()) {
        dialogState = DialogCompleteState::CLOSE;
        HideAndDestroy();
    }
}

void YesNoDialog::DisposeVisibilityChecker() {
    if (evVisibilityChanged != nullptr) {
        evVisibilityChanged->Unsubscribe(visibilitySubscription);
        evVisibilityChanged = nullptr;
        visibilitySubscription = 0;
    }
    visibilityChecker = nullptr;
}

void YesNoDialog::Hide() {
    DisposeVisibilityChecker();
    DialogWindowView::Hide();
}

void WaitingPopup::SetText(const std::string& textId) { SetTextItem(textFormat, textId); }

}  // namespace Varko::Core
