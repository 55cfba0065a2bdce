#pragma once
// Downloads of pictures from an address, as tasks.

#include <memory>
#include <string>

#include "engine/routines/Task.h"

namespace Engine {
class Texture2D;
}

namespace Varko::Util {

class WebUtil final {
public:
    WebUtil() = delete;

    /// Downloads the picture at `address`. The task completes on the main thread with the
    /// texture, or with none after an HTTP or network error or a body that is no picture; it
    /// never fails.
    [[nodiscard]] static Engine::Task<std::shared_ptr<Engine::Texture2D>> DownloadTextureAsync(std::string address);
};

}  // namespace Varko::Util
