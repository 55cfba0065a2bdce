#pragma once
// Stand-in of the native share-sheet plug-in: it opens nothing, it records what it was given.

#include <string>
#include <vector>

namespace Platform {

/// A file handed to the share sheet.
struct ShareFile {
    std::string path;
    std::string mimeType;
};

/// One request to open the share sheet.
struct ShareRequest {
    std::string subject;
    std::string text;
    std::string title;
    std::vector<ShareFile> files;
};

/// The platform's share sheet. Every `Share` is kept in `Requests`, in order, so that tests and
/// the developer tools can see what the player would have been offered. Main thread only.
class ShareSheet final {
public:
    /// The one share sheet of the process.
    static ShareSheet& Instance();

    void Share(ShareRequest request);

    [[nodiscard]] const std::vector<ShareRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    std::vector<ShareRequest> m_requests;
};

}  // namespace Platform
