/*
 * Fetches pictures from a test resource server and checks that a failed download arrives as a null
 * texture from a task that still completed successfully.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/utils/WebUtil.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Task.h"
#include "peers/resources/ResourceServer.h"
#include "tests/support/images/TestPng.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using Varko::Util::WebUtil;

class WebUtilTest : public VarkoTest::WebTest {
protected:
    std::shared_ptr<Engine::Texture2D> Download(const std::string& path) {
        Engine::Task<std::shared_ptr<Engine::Texture2D>> task = WebUtil::DownloadTextureAsync(resources.BaseUrl() + path);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "a failed download is no failed task";
        // The expectations above do not leave the helper, so the result is read only if the task
        // succeeded.
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }

    Varko::Testing::ResourceServer resources;
};

TEST_F(WebUtilTest, DownloadGivesThePictureOrNoneAfterAnHttpError) {
    resources.PutFile("/avatar.png", VarkoTest::EncodePng(3, 2));
    // Served without an HTTP error but not decodable as a picture, unlike the missing path, which
    // has no file at all.
    resources.PutFile("/broken.png", "not a picture");
    const auto texture = Download("/avatar.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(Download("/missing.png"), nullptr);
    EXPECT_EQ(Download("/broken.png"), nullptr);
}

}  // namespace
