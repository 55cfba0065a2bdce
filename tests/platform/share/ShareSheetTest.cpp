/*
 * Checks that the ShareSheet singleton keeps requests in call order and drops them on
 * ClearRequests.
 */
#include <gtest/gtest.h>

#include "platform/share/ShareSheet.h"

namespace Platform {
namespace {

TEST(ShareSheet, RecordsEveryRequestInOrder) {
    ShareSheet& sheet = ShareSheet::Instance();
    // The instance is shared, so earlier requests would spoil the count of two.
    sheet.ClearRequests();
    sheet.Share(ShareRequest{"Report", "", "", {ShareFile{"/tmp/r.txt", "text/plain"}}});
    sheet.Share(ShareRequest{"Invite", "Join me", "Invite friends", {}});
    ASSERT_EQ(ShareSheet::Instance().Requests().size(), 2u);
    EXPECT_EQ(sheet.Requests()[0].files.at(0).mimeType, "text/plain");
    EXPECT_EQ(sheet.Requests()[1].title, "Invite friends");
    sheet.ClearRequests();
    EXPECT_TRUE(sheet.Requests().empty());
}

}  // namespace
}  // namespace Platform
