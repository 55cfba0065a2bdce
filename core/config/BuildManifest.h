#pragma once
// The source-control identity of the running build.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::BuildSystem {

/// The commit, branch and build target of the running build, written into the application as a
/// JSON text resource by the build ({"scmCommitId", "scmBranch", "cloudBuildTargetName"}).
/// A value that is not given is "Unknown".
class BuildManifest final {
public:
    /// Name of the manifest resource that the build service writes into the application.
    static constexpr std::string_view CLOUD_MANIFEST_FILENAME = "CloudBuildManifest";
    /// Name of the manifest resource of a local build.
    static constexpr std::string_view LOCAL_MANIFEST_FILENAME = "LocalBuildManifest";
    static constexpr std::string_view UNKNOWN = "Unknown";

    /// Reads a built-in text resource of the application by name; nothing when there is none.
    using ResourceLoader = std::function<std::optional<std::string>(std::string_view name)>;

    /// All three values "Unknown".
    BuildManifest();
    /// Each value from its argument; "Unknown" where the argument is absent or blank.
    BuildManifest(std::optional<std::string> commitOrNull, std::optional<std::string> branchOrNull,
                  std::optional<std::string> targetOrNull);

    /// The manifest of the running build: the cloud resource, else the local one, parsed as JSON.
    /// Without either it logs the error "[BuildManifest] Build manifest not found" and gives all
    /// values "Unknown"; a resource that is not a JSON object gives "Unknown" values as well.
    [[nodiscard]] static BuildManifest BuiltinBuildManifest(const ResourceLoader& loadResource);

    /// Parses manifest text; keys that are absent, blank or not text give "Unknown". Throws
    /// Engine::JsonParseException when the text is not JSON.
    [[nodiscard]] static BuildManifest FromJson(std::string_view text);

    [[nodiscard]] const std::string& Commit() const { return scmCommitId; }
    [[nodiscard]] const std::string& Branch() const { return scmBranch; }
    [[nodiscard]] const std::string& Target() const { return cloudBuildTargetName; }

    /// The manifest as JSON text.
    [[nodiscard]] std::string ToString() const;

    /// A build-tool operation; the running game cannot write its manifest and always throws
    /// std::logic_error.
    [[noreturn]] void SaveAsLocalBuildManifest() const;

private:
    std::string scmCommitId;
    std::string scmBranch;
    std::string cloudBuildTargetName;
};

}  // namespace Varko::BuildSystem
