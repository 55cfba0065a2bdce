#include "engine/http/TextureDownload.h"

#include <png.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

/// The last path segment of an address, without query: a readable texture name.
std::string NameFromUrl(std::string_view url) {
    const std::size_t query = url.find_first_of("?#");
    if (query != std::string_view::npos) url = url.substr(0, query);
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace

std::shared_ptr<Texture2D> TextureDownload::DecodePng(std::string_view bytes, std::string name, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty()) {
        SetError(error, "empty data");
        return nullptr;
    }
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("not a PNG picture: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    // The header is read: refuse sizes before any pixel memory is taken.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxTextureSide) ||
        image.height > static_cast<png_uint_32>(kMaxTextureSide)) {
        SetError(error, "picture size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                            " outside 1.." + std::to_string(kMaxTextureSide));
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        SetError(error, std::string("broken PNG picture: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height, std::move(name));
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // PNG rows run from the top; the texture's from the bottom.
        const png_byte* line = pixels.data() + static_cast<std::size_t>(row) * stride;
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const png_byte* p = line + static_cast<std::size_t>(x) * 4;
            texture->SetPixel(x, y, Color{p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, p[3] / 255.0F});
        }
    }
    texture->Apply();
    return texture;
}

HttpRequestId TextureDownload::Send(std::string url, Callback callback) {
    HttpRequest request = HttpRequest::Get(url);
    request.maxBodyBytes = kMaxTextureBodyBytes;
    return Http::Send(std::move(request),
                      [name = NameFromUrl(url), callback = std::move(callback)](HttpResult&& http) {
                          TextureDownloadResult result;
                          if (http.Ok()) result.texture = DecodePng(http.body, name, &result.decodeError);
                          result.http = std::move(http);
                          if (callback) callback(std::move(result));
                      });
}

}  // namespace Engine
