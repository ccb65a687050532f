/*
 * Lets a coroutine await a threaded transfer by looking at it once a frame.
 */
#include "engine/platform/http_tasks.h"

#include "engine/async/waits.h"

namespace tarvil::inline engine {

Task<HttpResponse> HttpSend(HttpRequest request, CancellationToken token) {
  HttpTransfer transfer(request);
  do {
    // A cancel throws from here, and unwinding destroys `transfer`, which stops its thread and
    // joins it.
    co_await NextFrame(token);
  } while (!transfer.Poll());
  co_return transfer.Response();
}

Task<HttpResponse> HttpGet(std::string url, CancellationToken token) {
  return HttpSend({std::move(url)}, std::move(token));
}

Task<HttpResponse> HttpPostJson(std::string url, std::string json, CancellationToken token) {
  return HttpSend({.url = std::move(url), .headers = {{"Content-Type", "application/json"}}, .body = std::move(json)},
                  std::move(token));
}

}  // namespace tarvil::inline engine
