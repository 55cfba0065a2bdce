#include "assets/utils/WebUtil.h"

#include <utility>

#include "engine/http/TextureDownload.h"
#include "engine/render/Sprite.h"

namespace Varko::Util {

Engine::Task<std::shared_ptr<Engine::Texture2D>> WebUtil::DownloadTextureAsync(std::string address) {
    Engine::TaskCompletionSource<std::shared_ptr<Engine::Texture2D>> source;
    Engine::TextureDownload::Send(std::move(address), [source](Engine::TextureDownloadResult&& result) mutable {
        source.TrySetResult(result.http.Ok() ? std::move(result.texture) : nullptr);
    });
    return source.GetTask();
}

}  // namespace Varko::Util
