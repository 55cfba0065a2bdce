#pragma once
// What avatars need of the downloaded-images cache, and of the user directory.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/render/Sprite.h"

namespace Varko::Services {
class ExternalImagesManager;
}

namespace Varko::Util {

/// The downloaded-images cache keyed by URL (`ExternalImagesManager`; tests give their own).
class IAvatarImages {
public:
    using LoadedEvent = Engine::Event<>;
    virtual ~IAvatarImages() = default;
    [[nodiscard]] virtual Engine::SpritePtr GetSpriteById(const std::string& url) const = 0;
    virtual void SetUsed(const std::string& url) = 0;
    virtual void SetUnused(const std::string& url) = 0;
    /// The loaded event of the entry; none when it has finished loading already.
    virtual std::shared_ptr<LoadedEvent> LoadTextureByUrl(const std::string& url) = 0;
};

/// The cache of the running game behind `IAvatarImages`.
class ExternalImagesAvatarSource final : public IAvatarImages {
public:
    explicit ExternalImagesAvatarSource(Services::ExternalImagesManager& images) : images(images) {}
    [[nodiscard]] Engine::SpritePtr GetSpriteById(const std::string& url) const override;
    void SetUsed(const std::string& url) override;
    void SetUnused(const std::string& url) override;
    std::shared_ptr<LoadedEvent> LoadTextureByUrl(const std::string& url) override;

private:
    Services::ExternalImagesManager& images;
};

/// A user's public record as far as avatars read it.
class IAvatarUser {
public:
    virtual ~IAvatarUser() = default;
    /// Filled from the server.
    [[nodiscard]] virtual bool Available() const = 0;
    /// The avatar URL; may be empty.
    [[nodiscard]] virtual std::string Avatar() const = 0;
    /// The one-shot change notification (raised once after the next fill).
    [[nodiscard]] virtual Engine::Event<>& ChangedOneShot() = 0;
};

/// The user directory: for 0 an empty record that is never filled; never null.
class IAvatarUserDirectory {
public:
    virtual ~IAvatarUserDirectory() = default;
    [[nodiscard]] virtual std::shared_ptr<IAvatarUser> GetUserInfo(std::int64_t userId) = 0;
};

}  // namespace Varko::Util
