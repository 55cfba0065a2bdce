#pragma once
// What the three capture components share: the base path and the writing of numbered frames.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace Varko::Util {

/// Development components that step an effect at a fixed time step and write every step as a
/// numbered image file: base path + frame number + ".png".
///
/// The base path is the working directory joined with `filaname`, both taken with the platform's
/// separator (every "/" of the prefix becomes the separator). This engine draws no pixels: each
/// file holds an opaque black RGBA image of the screen's size times `supersampling`, so the
/// numbering, timing and file set are what a real capture would produce.
class CaptureBase : public Engine::Component {
public:
    std::string filaname = "Screenshots/anim_";
    std::int32_t supersampling = 1;
    float deltaTime = 1.0F / 60.0F;

    /// Writes the next file; answers its path.
    std::filesystem::path CaptureScreenshot(const std::filesystem::path& basepath);
    [[nodiscard]] std::int32_t FrameNumber() const { return frameNumber; }
    [[nodiscard]] const std::filesystem::path& BasePath() const { return basePath; }
    /// The working directory joined with the prefix, in the platform's separators.
    [[nodiscard]] static std::filesystem::path MakeBasePath(const std::filesystem::path& workingDirectory,
                                                            const std::string& prefix);

protected:
    CaptureBase() = default;
    CaptureBase(const CaptureBase&) = default;
    /// The common set-up: false (nothing to capture) when the prefix is empty.
    bool SetUp();

    std::int32_t frameNumber = 1;
    std::filesystem::path basePath;
};

}  // namespace Varko::Util
