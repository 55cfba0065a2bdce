/*
 * Checks how downloaded bytes become a texture, first by handing PNG data straight to DecodePng,
 * then by fetching over HTTP from a loopback server. The loopback tests share a fixture that
 * attaches HTTP to the player; they step frames until the callback hands over a result. That
 * result keeps the HTTP outcome apart from the decoding outcome, and the tests look at both.
 */
#include "engine/http/TextureDownload.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "tests/support/EngineTestFixture.h"
#include "peers/LoopbackHttpServer.h"
#include "tests/support/images/TestPng.h"

namespace {

using Engine::Color;
using Engine::TextureDownload;

TEST(TextureDownload, DecodesPngTopRowToTheTextureTop) {
    // 2 x 2: top row red, green; bottom row blue, half-transparent white.
    const std::string png = VarkoTest::EncodePng(2, 2, {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFF80u});
    std::string error;
    const auto texture = TextureDownload::DecodePng(png, "pic", &error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "pic");
    // GetPixel counts rows upwards from the bottom while a PNG stores its top row first, so with
    // height 2 the first encoded row is read at y = 1. Alpha is the lowest byte of each literal:
    // 0x80 gives 128 / 255.
    EXPECT_EQ(texture->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(texture->GetPixel(1, 0).a, 128.0F / 255.0F);
}

TEST(TextureDownload, RefusesWhatIsNoPictureWithinBounds) {
    const std::string png = VarkoTest::EncodePng(4, 4);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"truncated", png.substr(0, png.size() / 2)},
        {"too wide", VarkoTest::EncodePng(Engine::kMaxTextureSide + 1, 1)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(TextureDownload::DecodePng(c.bytes, {}, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

class TextureDownloadLoopback : public VarkoTest::EngineTest {
protected:
    TextureDownloadLoopback() {
        Engine::Http::AttachTo(*player);
        server.Server().Get("/avatar.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(VarkoTest::EncodePng(3, 5), "image/png");
        });
        server.Server().Get("/broken.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a picture", "image/png");
        });
    }
    // Runs before the server member and the base fixture are destroyed, so open requests are
    // aborted while both still exist.
    ~TextureDownloadLoopback() override { Engine::Http::AbortAll(); }

    Engine::TextureDownloadResult Download(const std::string& url) {
        std::optional<Engine::TextureDownloadResult> result;
        TextureDownload::Send(url, [&](Engine::TextureDownloadResult&& r) { result = std::move(r); });
        // The bound turns a request that is never answered into a failed expectation instead of a
        // hang.
        for (int i = 0; i < 20000 && !result; ++i) Step();
        EXPECT_TRUE(result.has_value());
        return result ? std::move(*result) : Engine::TextureDownloadResult{};
    }

    Varko::Testing::LoopbackHttpServer server;
};

TEST_F(TextureDownloadLoopback, DeliversTheDecodedPicture) {
    const auto result = Download(server.Url("/avatar.png?size=big"));
    ASSERT_NE(result.texture, nullptr) << result.decodeError;
    EXPECT_TRUE(result.http.Ok());
    EXPECT_EQ(result.texture->Width(), 3);
    EXPECT_EQ(result.texture->Height(), 5);
    // The name is the last part of the path without the query: "/avatar.png?size=big" gives
    // "avatar.png".
    EXPECT_EQ(result.texture->Name(), "avatar.png");
}

TEST_F(TextureDownloadLoopback, FailuresGiveNoTexture) {
    const auto missing = Download(server.Url("/missing.png"));
    EXPECT_TRUE(missing.http.IsHttpError());
    EXPECT_EQ(missing.texture, nullptr);

    // An HTTP success with an image content type still gives no texture if the body can't be
    // decoded, so Ok() alone doesn't mean a picture came.
    const auto broken = Download(server.Url("/broken.png"));
    EXPECT_TRUE(broken.http.Ok());
    EXPECT_EQ(broken.texture, nullptr);
    EXPECT_FALSE(broken.decodeError.empty());

    const auto refused =
        Download("http://127.0.0.1:" + std::to_string(Varko::Testing::UnusedLoopbackPort()) + "/a.png");
    EXPECT_TRUE(refused.http.IsNetworkError());
    EXPECT_EQ(refused.texture, nullptr);
}

}  // namespace
