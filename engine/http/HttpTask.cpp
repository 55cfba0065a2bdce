// The awaitable form of a request.

#include "engine/http/Http.h"
#include "engine/routines/Task.h"

namespace Engine {

Task<HttpResult> Http::SendAsync(HttpRequest request) {
    TaskCompletionSource<HttpResult> source;
    Send(std::move(request), [source](HttpResult&& result) mutable { source.TrySetResult(std::move(result)); });
    return source.GetTask();
}

}  // namespace Engine
