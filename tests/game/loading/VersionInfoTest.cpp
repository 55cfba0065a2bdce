/*
 * Checks the id and text pairs that VersionInfo builds from a version string and a BuildManifest.
 * Their order matters to the tests, which read the commit at index 1 and the branch at index 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/BuildManifest.h"
#include "game/loading/VersionInfo.h"

namespace Varko::Core {
namespace {

using BuildSystem::BuildManifest;

TEST(VersionInfo, CutsTheCommitToItsMaximumLength) {
    VersionInfo label;
    const BuildManifest longCommit(std::string(40, 'a'), "main", "android");
    const auto items = label.LabelItems("1.4.0b", longCommit);
    EXPECT_EQ(items, (std::vector<VersionInfo::LabelItem>{
                         {"version", "1.4.0b"}, {"commit", "aaaaaaa"}, {"branch", "main"}, {"target", "android"}}));
    // Five characters are below the default maximum of seven, so the commit stays whole and is not
    // padded.
    EXPECT_EQ(label.LabelItems("1", BuildManifest("abcde", "", "")).at(1).second, "abcde");
    EXPECT_EQ(label.LabelItems("1", BuildManifest("abcde", "", "")).at(2).second, "Unknown") << "a blank branch";
    label.MaxCommitHashLength = 10;
    EXPECT_EQ(label.LabelItems("1", longCommit).at(1).second, std::string(10, 'a'));
}

}  // namespace
}  // namespace Varko::Core
