/*
 * Draws one step of the build plan: its picture, its card count and the marks for cards or for
 * free building. SetView is the single entry point; it checks each part before use and passes the
 * picture to ShowCardPicture, which replaces the sprite only when it differs.
 */
#include "locations/build/BuildInfoCard.h"

#include <string>

#include "assets/bundles/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Locations {

void ShowCardPicture(Engine::Image& image, const std::shared_ptr<Framework::Bundles::Sprite>& picture) {
    if (!picture) {
        if (image.GetSprite()) image.SetSprite(nullptr);
        return;
    }
    const Engine::SpritePtr& current = image.GetSprite();
    // The size is compared along with the name, so a picture of the same name but other dimensions
    // still replaces the sprite.
    const bool same = current && current->name == picture->name && current->width == static_cast<float>(picture->width) &&
                      current->height == static_cast<float>(picture->height);
    if (!same) image.SetSprite(picture->ViewSprite());
}

void BuildInfoCard::OnCloned(const Engine::CloneMap& map) {
    image = map.Map(image);
    starsText = map.Map(starsText);
    maxStar = map.Map(maxStar);
    stars = map.Map(stars);
    hammer = map.Map(hammer);
}

void BuildInfoCard::SetView(const std::shared_ptr<Framework::Bundles::Sprite>& picture, std::int32_t cardsCount,
                            bool cardsNeedToRepair, bool isMaxCards) {
    if (Engine::GameObject* top = maxStar.Get()) top->SetActive(cardsNeedToRepair && isMaxCards);
    // Without a picture the previous sprite, size and stored picture stay; only the count and the
    // marks are redrawn.
    if (picture) {
        shown = picture;
        if (Engine::Image* shownImage = image.Get()) ShowCardPicture(*shownImage, picture);
        if (auto* rect = image ? image->GetRectTransform() : nullptr) {
            rect->SetSizeDelta({static_cast<float>(picture->width), static_cast<float>(picture->height)});
        }
    }
    if (Engine::TextLabel* label = starsText.Get()) label->SetText(std::to_string(cardsCount));
    // Stars and hammer exclude each other: the stars show when building costs cards, the hammer
    // when it does not.
    if (Engine::GameObject* shownStars = stars.Get()) shownStars->SetActive(cardsNeedToRepair);
    if (Engine::GameObject* shownHammer = hammer.Get()) shownHammer->SetActive(!cardsNeedToRepair);
}

}  // namespace Varko::Locations
