#pragma once
// Texture download: an HTTP GET whose body is decoded as a PNG picture into a `Texture2D`.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/Http.h"

namespace Engine {

class Texture2D;

/// Largest picture a download or `DecodePng` accepts, per side in pixels; a larger one is not
/// decoded (it would take the memory of a whole screen several times over).
inline constexpr int kMaxTextureSide = 4096;
/// Longest body a texture download accepts, in bytes.
inline constexpr std::size_t kMaxTextureBodyBytes = 16u * 1024u * 1024u;

/// Outcome of one texture download.
struct TextureDownloadResult {
    HttpResult http;  ///< the transfer as `Http` reported it
    /// The decoded picture; null after an HTTP or network error, or when the body is no PNG
    /// picture within `kMaxTextureSide` (then `decodeError` says why).
    std::shared_ptr<Texture2D> texture;
    std::string decodeError;
};

/// Downloads and decodes pictures. Same threading and delivery contract as `Http::Send`: the
/// callback runs exactly once, inside a later `Http::Poll`, on the main thread.
class TextureDownload final {
public:
    TextureDownload() = delete;

    using Callback = std::function<void(TextureDownloadResult&&)>;

    /// GET `url`; the body is decoded only when the request succeeded.
    static HttpRequestId Send(std::string url, Callback callback);

    /// Decodes a PNG file into an RGBA texture named `name` (rows from the bottom, as
    /// `Texture2D` keeps them). Null, with the reason in `error` (if given), when the bytes are
    /// no PNG picture or a side is 0 or above `kMaxTextureSide`.
    [[nodiscard]] static std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, std::string name = {},
                                                             std::string* error = nullptr);
};

}  // namespace Engine
