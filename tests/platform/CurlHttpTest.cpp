/*
 * Runs the HTTP client against a small local server and checks what it accepts, what it reports as
 * a network error and how long it waits. Every request goes through one helper that polls until
 * the answer arrives.
 */
#include <gmock/gmock.h>

#include "platform/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace simmer {

namespace {

// Nothing happens between calls to Poll, so the loop has to drive the transfer. It waits twice the
// client's own timeout, and `value()` throws if no answer came even then.
HttpResponse Fetch(const std::string& url) {
  CurlHttp http;
  std::optional<HttpResponse> answer;
  http.Get(url, [&](const HttpResponse& response) { answer = response; });
  PollUntil([&] { return http.Poll(), answer.has_value(); }, 2 * CurlHttp::kTimeoutSeconds);
  return answer.value();
}

}  // namespace

TEST(CurlHttpTest, FetchesFromTheWebOnlyAndWithinLimits) {
  LoopbackServer server;
  // A 500 with a body is still an answer, not a network error. The redirect is followed and the
  // final page's status is reported.
  server.Serve("/page", 500, "火锅");
  server.Serve("/moved", 302, server.Url("/page"));
  server.Serve("/trap", 302, "file:///etc/passwd");
  // One byte over the limit.
  server.Serve("/huge", 200, std::string(CurlHttp::kLargestBody + 1, 'x'));

  EXPECT_THAT(Fetch(server.Url("/moved")), testing::FieldsAre(500, "火锅", ""));
  for (const std::string& url :
       {server.Url("/trap"), server.Url("/huge"), std::string("file:///etc/passwd")}) {
    EXPECT_TRUE(Fetch(url).IsNetworkError()) << url;
  }
}

TEST(CurlHttpTest, RefusesACertificateThatNobodyVouchesFor) {
  LoopbackServer server(0, LoopbackServer::Security::SelfSigned);
  server.Serve("/page", 200, "火锅");
  EXPECT_THAT(Fetch(server.Url("/page")), testing::FieldsAre(0, "", testing::HasSubstr("certificate")));
}

TEST(CurlHttpTest, GivesUpOnASilentServerAfterTenSeconds) {
  LoopbackServer server;
  server.Serve("/silence", 0, "");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT(Fetch(server.Url("/silence")).error, testing::HasSubstr("Timeout"));
  // Accepts 9.9 to 12.1 seconds.
  EXPECT_NEAR(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 11, 1.1);
}

}  // namespace simmer
