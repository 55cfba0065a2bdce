/*
 * Fills a list row with an article and drives its appearance through two animator flags. The row
 * stays hidden until the pop-up above it shows it, or until it finds on start or enabling that the
 * pop-up has already begun showing rows. The wanted state is held in actualVisibility beside the
 * animator's own flag, so it can be put back when the two differ. A tap is passed up to the pop-up
 * with the article's id.
 */
#include "progression/news/view/NewsItemListWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "progression/news/view/NewsListPopup.h"
#include "engine/ui/Image.h"
#include "widgets/avatars/AvatarLoader.h"

namespace Varko::News {

using Framework::TextFormatItem;

// The copy constructor takes over the other row's references, so they are exchanged here for those
// of the copy.
void NewsItemListWidget::OnCloned(const Engine::CloneMap& map) {
    previewImage = map.Map(previewImage);
    animator = map.Map(animator);
}

void NewsItemListWidget::Awake() {
    for (auto* label : GetGameObject().GetComponentsInChildren<Framework::TextFormatEntity>(true)) labels.emplace_back(label);
}

void NewsItemListWidget::Start() {
    SetForcing(true);
    // Also clears actualVisibility, so a row that OnEnable has already shown passes the check in
    // ShowIfRowsAppeared again.
    SetVisibility(false);
    ShowIfRowsAppeared();
}

void NewsItemListWidget::OnEnable() {
    // A row hidden with its parent comes back as it was.
    Engine::Animator* shown = animator.Get();
    if (shown != nullptr && shown->GetBool("Visibility") != actualVisibility) {
        SetForcing(true);
        SetVisibility(actualVisibility);
    }
    ShowIfRowsAppeared();
}

void NewsItemListWidget::ShowIfRowsAppeared() {
    // The appearance reaches only the rows the list had when it ran: a row the list builds or hands
    // out again later, as the player scrolls, lands shown at once.
    if (actualVisibility) return;
    const auto* popup = GetGameObject().GetComponentInParent<NewsListPopup>();
    if (popup == nullptr || !popup->RowsAppearing()) return;
    SetForcing(true);
    SetVisibility(true);
}

bool NewsItemListWidget::Visibility() const {
    const Engine::Animator* shown = animator.Get();
    return shown != nullptr && shown->GetBool("Visibility");
}

void NewsItemListWidget::SetVisibility(bool value) {
    Engine::Animator* shown = animator.Get();
    // Without an animator actualVisibility stays unchanged, so the row is not recorded as shown.
    if (shown == nullptr) return;
    shown->SetBool("Visibility", value);
    actualVisibility = value;
}

bool NewsItemListWidget::Forcing() const {
    const Engine::Animator* shown = animator.Get();
    return shown != nullptr && shown->GetBool("Forcing");
}

void NewsItemListWidget::SetForcing(bool value) {
    if (Engine::Animator* shown = animator.Get()) shown->SetBool("Forcing", value);
}

bool NewsItemListWidget::Set(const Services::NewsItem& article) {
    newsItem = article;
    hasItem = true;
    // Every label gets both items, so a text can sit in whichever label of the row uses it.
    for (const auto& held : labels) {
        if (auto* label = held.Get()) {
            label->SetFormatItem(TextFormatItem::FromRawText("heading", article.content.heading));
            label->SetFormatItem(TextFormatItem::FromRawText("preview", article.content.previewText));
        }
    }
    if (auto* image = previewImage.Get()) image->RefreshByUrl(article.content.previewImage);
    return true;
}

void NewsItemListWidget::Click() {
    Engine::Log::Info("[NewsItemListWidget] [Click]");
    auto* popup = GetGameObject().GetComponentInParent<NewsListPopup>();
    if (popup == nullptr) {
        Engine::Log::Error("[NewsItemListWidget] [Click] no news pop-up above the row");
        return;
    }
    // Only the id is handed over; the pop-up looks the article up in the cache itself.
    popup->NewsItemClick(hasItem ? newsItem.id : std::string());
}

}  // namespace Varko::News
