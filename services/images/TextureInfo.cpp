#include "services/images/TextureInfo.h"

#include "engine/Log.h"

namespace Varko::Services {

void TextureInfo::UnuseOnce() {
    ++timestampIndex;
    if (useIndex <= 0) {
        useIndex = 0;
        Engine::Log::Error("[TextureInfo][UnuseOnce] index cant be less than 0");
        return;
    }
    --useIndex;
}

void TextureInfo::Destroy() {
    // Only references are dropped: the shared default avatar lives on in the manager.
    textureOrNull.reset();
    spriteOrNull.reset();
    if (onLoadedOrNull) onLoadedOrNull->Clear();
    onLoadedOrNull.reset();
    useIndex = 0;
    timestampIndex = 0;
}

}  // namespace Varko::Services
