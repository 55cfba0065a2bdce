/*
 * Forwards each call unchanged to the game's image manager, so avatar code needs only the small
 * interface. The manager is held by reference and has to outlive this object.
 */
#include "widgets/avatars/IAvatarImages.h"

#include "services/images/ExternalImagesManager.h"

namespace Varko::Util {

Engine::SpritePtr ExternalImagesAvatarSource::GetSpriteById(const std::string& url) const {
    return images.GetSpriteById(url);
}

void ExternalImagesAvatarSource::SetUsed(const std::string& url) { images.SetUsed(url); }

void ExternalImagesAvatarSource::SetUnused(const std::string& url) { images.SetUnused(url); }

std::shared_ptr<IAvatarImages::LoadedEvent> ExternalImagesAvatarSource::LoadTextureByUrl(const std::string& url) {
    return images.LoadTextureByUrl(url);
}

}  // namespace Varko::Util
