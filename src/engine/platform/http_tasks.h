#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/platform/http_client.h"

// Requests from the main thread, moved on once a frame. A failure is told in the response; only a cancel throws.

namespace tarvil::inline engine {

Task<HttpResponse> HttpSend(HttpRequest request, CancellationToken token = {});
Task<HttpResponse> HttpGet(std::string url, CancellationToken token = {});
Task<HttpResponse> HttpPostJson(std::string url, std::string json, CancellationToken token = {});

}  // namespace tarvil::inline engine
