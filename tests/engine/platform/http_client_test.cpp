/*
 * Runs the HTTP client against a local server that can be told to redirect, stall, cut off or
 * refuse. HttpStream is read in blocks and throws HttpError when it fails, while HttpTransfer is
 * polled and puts failures into its response. The task and crash report tests go through the
 * world's steps, since their results arrive there.
 */
#include "engine/platform/http_client.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/core/errors.h"
#include "engine/platform/http_tasks.h"
#include "engine/platform/outside/crash_reporter.h"
#include "support/test_http_server.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using namespace std::chrono_literals;

// The tiny block forces several reads even for ten bytes. Bytes go straight to the caller's
// string, so those read before an exception are kept.
void ReadInto(std::string& bytes, HttpStream& stream) {
  char block[4];
  while (const size_t count = stream.Read(block)) bytes.append(block, count);
}

// Polls until the transfer reports its end; the response is taken after that.
HttpResponse Fetch(const HttpRequest& request) {
  HttpTransfer transfer(request);
  EXPECT_TRUE(Eventually([&] { return transfer.Poll(); }));
  return transfer.Response();
}

struct Http : WorldTest {
  Http() { server.Put("/file", "0123456789"); }

  TestHttpServer server;
};

TEST_F(Http, StreamsARangeThroughARedirectAndPastAProxy) {
  // Points at a port where no proxy is expected, so a client that obeyed the variable would fail.
  // Clearing no_proxy keeps it from exempting the host.
  setenv("http_proxy", "http://localhost:1", 1);
  unsetenv("no_proxy");
  server.Misbehave("/old", {.redirectTo = "/file"});
  HttpStream stream({.url = "http://cdn." + server.Domain() + "/old", .headers = {{"Range", "bytes=3-"}}});
  // The Range header has to survive the redirect: from offset 3, ten bytes leave seven.
  EXPECT_EQ(stream.Status(), 206);
  EXPECT_EQ(stream.ContentLength(), 7);
  std::string bytes;
  ReadInto(bytes, stream);
  EXPECT_EQ(bytes, "3456789");
}

TEST_F(Http, AStreamHandsOutALongBodyWholeInBlocksOfAnySize) {
  std::string body(3'000'017, '\0');
  // The pattern repeats after 251 bytes, a prime, so blocks swapped or lost at round sizes show up
  // as a difference.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7919 % 251);
  server.Put("/long", body);
  for (const size_t block : {size_t{1000}, size_t{65'536}, body.size() + 1}) {
    HttpStream stream({.url = server.Url("/long")});
    std::string bytes;
    std::vector<char> buffer(block);
    while (const size_t count = stream.Read(buffer)) bytes.append(buffer.data(), count);
    EXPECT_EQ(bytes.size(), body.size()) << block;
    // Compared inside EXPECT_TRUE so that a failure does not print three million bytes.
    EXPECT_TRUE(bytes == body) << block;
  }
}

TEST_F(Http, AStreamHandsOutWhatCameBeforeItFails) {
  using enum HttpError::Kind;
  const struct {
    HttpFault fault;
    HttpError::Kind kind;
    const char* bytes;
  } cases[] = {
      {{.cutAfter = 6}, Cut, "012345"},
      {{.stallAfter = 0}, Timeout, ""},
      {{.neverAnswer = true}, Timeout, ""},
      {{.status = 503}, Status, ""},
      {{.redirectTo = "file:///etc/passwd"}, Network, ""},
  };
  for (const auto& [fault, kind, expected] : cases) {
    server.Behave();
    server.Misbehave("/file", fault);
    std::string bytes;
    try {
      // A server that never answers meets a 50 ms response timeout, while the read timeout stays
      // at a minute and cannot be the one that fires.
      HttpStream stream({.url = server.Url("/file"),
                         .responseTimeout = fault.neverAnswer ? 50ms : 60s,
                         .readTimeout = fault.stallAfter ? 50ms : 60s});
      ReadInto(bytes, stream);
      ADD_FAILURE() << "no failure after " << bytes;
    } catch (const HttpError& error) {
      EXPECT_EQ(error.kind, kind) << error.what();
    }
    EXPECT_EQ(bytes, expected);
  }
}

TEST_F(Http, ACancelWakesABlockedStream) {
  server.Misbehave("/file", {.neverAnswer = true});
  // The cancel turns true once the server has seen the request, so the stream is already waiting
  // for an answer.
  EXPECT_THROW(HttpStream({server.Url("/file")}, [&] { return !server.Requests().empty(); }), Cancelled);
}

TEST_F(Http, ATransferTellsRefusalsFromNetworkErrors) {
  EXPECT_EQ(Fetch({.url = server.Url("/file"), .body = "report"}).body, "0123456789");
  EXPECT_EQ(server.Requests().at(0).body, "report");
  EXPECT_TRUE(Fetch({server.Url("/missing")}).IsHttpError());

  server.Misbehave("/file", {.cutAfter = 3});
  for (const std::string& url :
       {server.Url("/file"), std::string("file:///etc/passwd"), std::string("http://localhost:1"), std::string()}) {
    const HttpResponse response = Fetch({url});
    EXPECT_TRUE(response.IsNetworkError()) << url;
    // Unlike a stream, a transfer drops the part that came before the cut.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Http, TasksEndWithAnAnswerOrACancel) {
  server.Misbehave("/slow", {.neverAnswer = true});
  CancellationSource source;
  const auto slow = HttpGet(server.Url("/slow"), source.Token());
  const auto file = HttpGet(server.Url("/file"));
  ASSERT_TRUE(StepUntil([&] { return file.IsDone(); }));
  EXPECT_EQ(file.Result().body, "0123456789");
  source.Cancel();
  // The cancel reaches the task in the next step.
  Step();
  EXPECT_TRUE(slow.WasCancelled());
}

TEST_F(Http, CrashReportsLeaveOnlyOnceAnEndpointIsSet) {
  CrashReporter::Get().Send({.text = "kept"});
  CrashReporter::Get().SetEndpoint(server.Url("/file"));
  CrashReporter::Get().Send({.text = "posted"});
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  // The first request carries "posted", so the report sent before the endpoint was set did not go
  // out.
  EXPECT_EQ(Json::Parse(server.Requests().at(0).body)["text"], Json("posted"));
}

}  // namespace
}  // namespace tarvil
