/*
 * Answers friends requests by fetching one page from the SDK and writing it out again as Graph API
 * JSON. `Get` turns the "after" parameter into the SDK's cursor, and the reply carries the
 * following cursor back for the next call. Failures take the same callback, through `ErrorResult`.
 */
#include "services/friends/FacebookSdkGraph.h"

#include <memory>
#include <utility>

#include "engine/json/Json.h"
#include "engine/routines/MainThread.h"
#include "platform/social/FacebookSdk.h"

namespace Varko::Services {

namespace {

// The text goes both into `Error` and into the JSON, so a caller may check either one.
FacebookGraphResult ErrorResult(const std::string& error) {
    Engine::Json::Value reply;
    reply["error"] = {{"message", error}, {"type", "GraphMethodException"}, {"code", 100}};
    return FacebookGraphResult{error, Engine::Json::Dump(reply)};
}

}  // namespace

bool FacebookSdkGraph::IsLoggedIn() const { return sdk.IsLoggedIn(); }

void FacebookSdkGraph::Get(const std::string& path, const std::map<std::string, std::string>& parameters,
                           Callback callback) {
    if (path != FriendsPath) {
        // Like every answer of the SDK: never inside the call.
        Engine::MainThread::Post([path, callback = std::move(callback)] {
            if (callback) callback(ErrorResult("Unsupported path " + path));
        });
        return;
    }
    const auto after = parameters.find("after");
    // Without an "after" parameter the cursor is an empty string.
    sdk.GetFriendsPage(after == parameters.end() ? std::string() : after->second,
                       [callback = std::move(callback)](const Platform::FacebookFriendsPage& page) {
                           if (!callback) return;
                           if (!page.Error.empty()) return callback(ErrorResult(page.Error));
                           Engine::Json::Value reply;
                           // Set before the loop, so a page without friends still has a "data"
                           // list, an empty one.
                           reply["data"] = Engine::Json::Value::array();
                           for (const auto& person : page.Friends) {
                               reply["data"].push_back({{"name", person.Name}, {"id", person.Id}});
                           }
                           Engine::Json::Value paging;
                           paging["cursors"] = {{"before", ""}, {"after", page.NextCursor}};
                           // Cursor "abc" gives after "abc" and next "/me/friends?after=abc"; on
                           // the last page "after" is empty and "next" is left out.
                           if (!page.NextCursor.empty()) paging["next"] = "/me/friends?after=" + page.NextCursor;
                           reply["paging"] = std::move(paging);
                           callback(FacebookGraphResult{{}, Engine::Json::Dump(reply)});
                       });
}

}  // namespace Varko::Services
