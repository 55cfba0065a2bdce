/*
 * Fills a bonus information window and provides the ways to open it. The configured variants
 * instantiate, bind and paint the window at once through ShowConfigured, while the booster windows
 * go through QueueBundle and are created only when the factory runs the queued action. Binding
 * merely marks the window stale; UpdateState, called from Update or directly, does the painting
 * and passes the bonus on to the template view. As a queued window can open long after the
 * request, its bonus is checked against the registry before it is bound.
 */
#include "slot/bonuses/views/BonusInfoPopup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "slot/bonuses/BonusAspectBase.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonuses/views/BonusTemplateView.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "widgets/WidgetContext.h"

namespace Varko::Bonuses {

namespace {

using Framework::TextFormatItem;

/// The bonus, when the registry still files it (a queued window opens later than it was asked).
BonusAspectBase* StillFiled(BonusAspectBase* aspect) {
    // Without a context or a registry the answer is null as well, so the window opens with no
    // bonus bound.
    IBonusViewContext* context = BonusContextOrNull();
    BonusHolder* holder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
    return holder != nullptr && holder->Holds(aspect) ? aspect : nullptr;
}

void Fill(Framework::TextFormatEntity& text, const std::string& textId, const BonusSimpleAspect* simple, std::int64_t durationMs) {
    text.SetFormatItem(TextFormatItem::FromTextId("text", textId));
    // Only factor bonuses supply these two values; for other kinds, and for no bonus, the
    // placeholders are left unset.
    if (simple != nullptr) {
        const float factor = simple->Factor();
        text.SetFormatItem(TextFormatItem::FromRawText("factor", Framework::Widgets::FormatNumber(factor)));
        text.SetFormatItem(TextFormatItem::FromRawText("percents", Framework::Widgets::FormatNumber(simple->Percents(), 0)));
    }
    text.SetFormatItem(TextFormatItem::FromRawText("duration", Framework::Widgets::FormatDDdHHhMMm(durationMs, 1)));
}

}  // namespace

// The bound bonus and the stale flag are deliberately absent from the list: a clone starts with
// their defaults, unbound and stale, so its first UpdateState paints it.
BonusInfoPopup::BonusInfoPopup(const BonusInfoPopup& other)
    : Framework::GameBehaviour(other),
      bonusTitleFormat(other.bonusTitleFormat),
      bonusTextFormat(other.bonusTextFormat),
      bonusTemplateView(other.bonusTemplateView),
      windowView(other.windowView) {}

void BonusInfoPopup::OnCloned(const Engine::CloneMap& map) {
    bonusTitleFormat = map.Map(bonusTitleFormat);
    bonusTextFormat = map.Map(bonusTextFormat);
    bonusTemplateView = map.Map(bonusTemplateView);
    windowView = map.Map(windowView);
}

// Pointers are compared, so binding the same object again does not repaint. Binding null to a
// fresh window also returns early, yet the window is still painted once because the flag starts
// out true.
void BonusInfoPopup::SetBonusAspect(BonusAspectBase* aspect) {
    if (aspect == bonusAspect) return;
    bonusAspect = aspect;
    invalidState = true;
}

void BonusInfoPopup::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    std::string name;
    if (bonusAspect != nullptr) {
        const char* typeName = BrisenKovald::Enums::NameOrNull(bonusAspect->BonusType());
        // A type without a name falls back to its number, so a nameless type 7 gives the text ids
        // "ui.bonuses.7.title" and "ui.bonuses.7".
        name = typeName != nullptr ? typeName : std::to_string(static_cast<int>(bonusAspect->BonusType()));
        // The lambda takes an unsigned char because tolower is undefined for negative values other
        // than EOF, which a plain char could hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // The cast yields null both for an unbound window and for a bonus of another class, and Fill
    // accepts null.
    const auto* simple = dynamic_cast<const BonusSimpleAspect*>(bonusAspect);
    // Seconds to milliseconds in 64 bits: a 30-day bonus is more than 32 bits of milliseconds.
    const std::int64_t durationMs = bonusAspect != nullptr ? static_cast<std::int64_t>(bonusAspect->DurationSec()) * 1000 : 0;
    if (Framework::TextFormatEntity* title = bonusTitleFormat.Get()) Fill(*title, "ui.bonuses." + name + ".title", simple, durationMs);
    if (Framework::TextFormatEntity* body = bonusTextFormat.Get()) Fill(*body, "ui.bonuses." + name, simple, durationMs);
    // This only marks the template view stale; its widget is rebuilt when that view's own
    // UpdateState runs.
    if (BonusTemplateView* view = bonusTemplateView.Get()) view->SetBonusAspect(bonusAspect);
}

BonusInfoPopup* BonusInfoPopup::ShowConfigured(Core::PopUpFactory& factory, std::string_view tag, std::string_view field,
                                               BonusAspectBase* bonusAspect) {
    Core::PopUpFactory::LogShow(tag);
    const auto config = factory.GetGameConfig();
    // Any field other than CONFIG_FIELD selects the Ex template, so a third variant would need its
    // own branch here.
    const Core::GameConfigTemplate* slot = field == CONFIG_FIELD ? &config->BonusInfoPopup : &config->BonusInfoPopupEx;
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(*slot));
    auto& popup = Core::PopUpFactory::Require<BonusInfoPopup>(object);
    popup.SetBonusAspect(bonusAspect);
    // Painting here rather than waiting for Update means the caller gets a window whose texts are
    // already filled in.
    popup.UpdateState();
    return &popup;
}

BonusInfoPopup* BonusInfoPopup::ShowBonusInfoPopup(Core::PopUpFactory& factory, BonusAspectBase* bonusAspect) {
    return ShowConfigured(factory, "ShowBonusInfoPopup", CONFIG_FIELD, bonusAspect);
}

BonusInfoPopup* BonusInfoPopup::ShowBonusInfoPopupEx(Core::PopUpFactory& factory, BonusAspectBase* bonusAspect) {
    return ShowConfigured(factory, "ShowBonusInfoPopupEx", CONFIG_FIELD_EX, bonusAspect);
}

void BonusInfoPopup::QueueBundle(Core::PopUpFactory& factory, std::string_view tag, std::string_view path, BonusAspectBase* aspect) {
    Core::PopUpFactory::LogShow(tag);
    // The action outlives this call, so the path is copied into a string instead of keeping the
    // view. The factory is captured by reference and must still exist when the action runs.
    factory.EnqueuePopUp(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [&factory, relative = std::string(path), aspect] {
        Engine::GameObject* original = factory.GetBundleTemplateOrNull(relative);
        if (original == nullptr) {
            Engine::Log::ErrorF("[PopUpFactory] No template {0}", relative);
            return;
        }
        Engine::GameObject& object = Core::PopUpFactory::Instantiate(*original);
        // The raw pointer captured earlier may no longer belong to a registered bonus, hence the
        // lookup at opening time. No explicit paint follows: the new window is stale and fills
        // itself in its first Update.
        Core::PopUpFactory::Require<BonusInfoPopup>(object).SetBonusAspect(StillFiled(aspect));
    });
}

void BonusInfoPopup::ShowCoinsBoosterInfo(Core::PopUpFactory& factory, BonusAspectBase* aspect) {
    QueueBundle(factory, "ShowCoinsBoosterInfo", COINS_BOOSTER_INFO, aspect);
}

void BonusInfoPopup::ShowScoresBoosterInfo(Core::PopUpFactory& factory, BonusAspectBase* aspect) {
    QueueBundle(factory, "ShowCoinsBoosterInfo", SCORES_BOOSTER_INFO, aspect);
}

void BonusInfoPopup::ShowBonusInfo(Core::PopUpFactory& factory, std::string_view popupTemplate) {
    Core::PopUpFactory::LogShow("ShowBonusInfo");
    // An empty path queues nothing, although the call has already been logged.
    if (popupTemplate.empty()) return;
    factory.EnqueuePopUp(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [path = std::string(popupTemplate)] {
        Engine::GameObject* original = Engine::Templates::Find(path);
        if (original == nullptr) {
            Engine::Log::ErrorF("[PopUpFactory] No template {0}", path);
            return;
        }
        Core::PopUpFactory::Instantiate(*original);
    });
}

// Assembles the window in code. The window view goes on the root beside the popup, and the
// references are set to objects under that root, which lets OnCloned map them to their
// counterparts in an instance.
void BonusInfoPopup::BuildTemplate(Engine::GameObject& root) {
    using Engine::GameObject;
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    auto* popup = root.AddComponent<BonusInfoPopup>();
    popup->windowView = window;
    popup->bonusTitleFormat =
        Core::PopUpTemplates::Label(root, "Title", "").GetGameObject().AddComponent<Framework::TextFormatEntity>();
    popup->bonusTextFormat =
        Core::PopUpTemplates::Label(root, "Text", "").GetGameObject().AddComponent<Framework::TextFormatEntity>();
    GameObject* widget = GameObject::Create("Bonus", &root);
    widget->AddComponent<Engine::RectTransform>();
    popup->bonusTemplateView = widget->AddComponent<BonusTemplateView>();
    GameObject* close = GameObject::Create("ButtonClose", &root);
    close->AddComponent<Engine::RectTransform>();
    close->AddComponent<Engine::Button>();
    // The handler reaches the popup through the clicked object's parents. A captured popup pointer
    // would still refer to this template after cloning, and the button would close the wrong
    // window.
    close->AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<BonusInfoPopup>()) {
            if (Core::WindowBaseView* view = owner->windowView.Get()) view->HideAndDestroy();
        }
    });
    Core::PopUpTemplates::Label(*close, "Caption", "Close");
}

}  // namespace Varko::Bonuses
