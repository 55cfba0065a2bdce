/*
 * Swaps in a copy of a template chosen by the name of an item or bonus type. Both views look the
 * template up with FindTemplate and exchange the content with Replace, then keep the component
 * they need from the copy. The bonus view also writes factor and duration texts, after SetType has
 * put the new copy in place.
 */
#include "widgets/typed/ItemUnitTemplateView.h"

#include <string>

#include "assets/bundles/TemplateContainer.h"
#include "assets/text/TextFormatEntity.h"
#include "widgets/WidgetContext.h"
#include "widgets/typed/ConsumableView.h"
#include "widgets/typed/ContentInfo.h"
#include "engine/Log.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util::UI {

namespace {

// A null or empty library, a missing row and a row without a template all end the same way: one
// logged error and a null result.
Engine::GameObject* FindTemplate(const std::shared_ptr<Framework::Bundles::TemplateContainer>& library,
                                 const std::string& name) {
    Engine::GameObject* found = nullptr;
    if (library && library->Count() > 0) {
        if (auto* row = library->FindItem(name)) found = row->Template();
    }
    if (found == nullptr) Engine::Log::Error("No sprite in dictionary for " + name + " ");
    return found;
}

// Destroys the current content and makes a copy of the template (none without a template).
Engine::GameObject* Replace(Engine::Ref<Engine::GameObject>& content, Engine::GameObject* source, Engine::GameObject& parent) {
    // The old content goes before the source is checked, so a missing template leaves the view
    // empty and not showing the previous type.
    if (auto* old = content.Get()) Engine::Object::Destroy(old);
    content = nullptr;
    if (source == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, &parent);
    content = copy;
    return copy;
}

}  // namespace

ConsumableView* ItemUnitTemplateView::CurrenViewOrNull() const { return currenObj.Get(); }

Engine::GameObject* ItemUnitTemplateView::GetTemplate(BrisenKovald::Enums::ItemType itemType) const {
    return FindTemplate(library, BrisenKovald::Enums::ToString(itemType));
}

void ItemUnitTemplateView::SetType(BrisenKovald::Enums::ItemType itemType) {
    // There is no shortcut for an unchanged type: setting the same one again destroys the content
    // and builds a new copy, which loses a count set earlier.
    Engine::GameObject* copy = Replace(currentContent, GetTemplate(itemType), GetGameObject());
    currenObj = copy != nullptr ? copy->GetComponent<ConsumableView>() : nullptr;
    // Recorded even when no template was found, so the id tells what was asked for, not that
    // something is shown.
    currentId = itemType;
}

void ItemUnitTemplateView::SetCount(std::int64_t count) {
    if (auto* view = currenObj.Get()) view->SetCount(count);
}

ContentInfo* BonusTemplateUiView::CurrenViewOrNull() const { return currenObj.Get(); }

Engine::GameObject* BonusTemplateUiView::GetTemplate(BrisenKovald::Enums::BonusType bonusType) const {
    return FindTemplate(library, BrisenKovald::Enums::ToString(bonusType));
}

void BonusTemplateUiView::SetType(BrisenKovald::Enums::BonusType bonusType) {
    Engine::GameObject* copy = Replace(currentContent, GetTemplate(bonusType), GetGameObject());
    currenObj = copy != nullptr ? copy->GetComponent<ContentInfo>() : nullptr;
    // A copy without a ContentInfo is discarded, whereas the item view keeps a copy that lacks its
    // ConsumableView.
    if (copy != nullptr && !currenObj) {
        Engine::Object::Destroy(copy);
        currentContent = nullptr;
    }
    type = bonusType;
}

void BonusTemplateUiView::SetDesc(const BrisenKovald::Server::BonusDesc& desc) {
    using BrisenKovald::Enums::BonusType;
    SetType(desc.Type());
    ContentInfo* content = currenObj.Get();
    // Without content there are no labels to fill, but the type has already been recorded.
    if (content == nullptr) return;
    switch (desc.Type()) {
        case BonusType::BanditCoinsFactor:
        case BonusType::ScoresFactor:
        case BonusType::ShopFactor:
            if (auto* label = content->textFormat1.Get()) {
                label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", Framework::Widgets::FormatNumber(desc.Factor())));
            }
            break;
        // The discount is written as a whole percentage, so 0.5 becomes 50; the cases above write
        // the factor itself, 0.5.
        case BonusType::ShopCost:
            if (auto* label = content->textFormat1.Get()) {
                label->SetFormatItem(Framework::TextFormatItem::FromRawText(
                    "text", Framework::Widgets::FormatNumber(static_cast<std::int64_t>(desc.Factor() * 100.0F), 0)));
            }
            break;
        default:
            // Other bonus types show their template as it is: returning here skips the duration as
            // well as the factor.
            return;
    }
    if (auto* label = content->text2.Get()) {
        label->SetText(Framework::Widgets::FormatShortDelay(static_cast<std::int64_t>(desc.Duration()) * 1000));
    }
}

}  // namespace Varko::Util::UI
