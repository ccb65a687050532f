/*
 * Answers one request per connection from files held in memory. A server thread reads the request,
 * then records it and picks its content and fault in one step under the mutex, and builds and
 * writes the answer after the lock is released. The files, the queued faults and the request log
 * are shared between those threads and the test, which may change them while the server runs.
 */
#include "support/test_http_server.h"

#include <cstdio>

#include <fmt/format.h>

namespace tarvil {
namespace {

struct Answer {
  int status = 200;
  std::string headers;
  std::string body;
};

std::string PathOf(const ReceivedRequest& request) { return request.target.substr(0, request.target.find('?')); }

// Without a range that can be read, the whole content goes out with status 200. For ten bytes,
// "bytes=4-" leaves `last` at its maximum, which is then clipped to 9: status 206, "bytes 4-9/10"
// and six bytes.
Answer AnswerRange(const std::string& content, const std::string& range) {
  size_t first = 0;
  size_t last = SIZE_MAX;
  if (std::sscanf(range.c_str(), "bytes=%zu-%zu", &first, &last) < 1) return {.body = content};
  // This also catches empty content, for which `size() - 1` below would wrap around.
  if (first >= content.size()) return {416};
  last = std::min(last, content.size() - 1);
  return {206, fmt::format("Content-Range: bytes {}-{}/{}\r\n", first, last, content.size()),
          content.substr(first, last - first + 1)};
}

// The order sets the precedence: a status beats a redirect, and both beat a missing file, so a
// fault can answer for a path that holds nothing.
Answer AnswerTo(const ReceivedRequest& request, const std::optional<std::string>& content, const HttpFault& fault) {
  if (fault.status) return {*fault.status};
  if (fault.redirectTo) return {302, fmt::format("Location: {}\r\n", *fault.redirectTo)};
  if (!content) return {.status = 404, .body = "Not found"};
  Answer answer = AnswerRange(*content, fault.ignoreRange ? "" : request.Header("Range"));
  if (fault.corrupt) {
    // Flipping the lowest bit changes each byte but not the length, so only a check of the content
    // can notice.
    for (char& byte : answer.body) byte ^= 1;
  }
  return answer;
}

}  // namespace

std::string TestHttpServer::Domain() const { return fmt::format("localhost:{}", Port()); }
std::string TestHttpServer::Url(std::string_view path) const { return fmt::format("http://{}{}", Domain(), path); }

void TestHttpServer::Put(const std::string& path, std::string content) {
  const std::scoped_lock lock(mutex);
  files[path] = std::move(content);
}

void TestHttpServer::Remove(const std::string& path) {
  const std::scoped_lock lock(mutex);
  files.erase(path);
}

void TestHttpServer::Misbehave(const std::string& path, HttpFault fault) {
  const std::scoped_lock lock(mutex);
  faults[path].push_back(std::move(fault));
}

void TestHttpServer::Behave() {
  const std::scoped_lock lock(mutex);
  faults.clear();
}

std::vector<ReceivedRequest> TestHttpServer::Requests() const {
  const std::scoped_lock lock(mutex);
  return requests;
}

std::vector<ReceivedRequest> TestHttpServer::Requests(std::string_view path) const {
  // The other overload takes the lock and returns a copy, so the filtering runs unlocked. Queries
  // are ignored: "/a?x=1" matches "/a".
  std::vector<ReceivedRequest> matching = Requests();
  std::erase_if(matching, [&](const ReceivedRequest& request) { return PathOf(request) != path; });
  return matching;
}

void TestHttpServer::Serve(LoopbackPeer& peer) {
  const auto request = peer.ReadRequest();
  if (!request) return;
  const auto [content, fault] = Record(*request);
  if (fault.neverAnswer) return peer.WaitForEnd();

  Answer answer = AnswerTo(*request, content, fault);
  // The length is that of the full body even when less is sent below, which lets a client see that
  // the body was cut.
  if (!fault.omitLength) answer.headers += fmt::format("Content-Length: {}\r\n", answer.body.size());
  peer.Write(fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\n{}\r\n", answer.status, answer.headers));
  // With both limits set, `cutAfter` decides how much is sent, and the connection still stalls
  // afterwards.
  peer.Write(answer.body.substr(0, fault.cutAfter.value_or(fault.stallAfter.value_or(SIZE_MAX))));
  if (fault.stallAfter) peer.WaitForEnd();
}

TestHttpServer::Plan TestHttpServer::Record(const ReceivedRequest& request) {
  const std::scoped_lock lock(mutex);
  requests.push_back(request);
  Plan plan;
  if (const auto file = files.find(PathOf(request)); file != files.end()) plan.content = file->second;

  std::deque<HttpFault>& waiting = faults[PathOf(request)];
  // Only the front fault is considered. While it waits for a ranged request, a plain one passes
  // unspoiled, even if a later fault in the queue would fit it.
  if (waiting.empty() || (waiting.front().rangedOnly && request.Header("Range").empty())) return plan;
  plan.fault = waiting.front();
  // The plan already has its copy, so the count can drop here: with `times` at 2, two requests are
  // spoiled and the third meets the next fault.
  if (--waiting.front().times <= 0) waiting.pop_front();
  return plan;
}

}  // namespace tarvil
