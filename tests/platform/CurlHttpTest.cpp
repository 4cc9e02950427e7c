#include <gmock/gmock.h>

#include "platform/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace simmer {

TEST(CurlHttpTest, FetchesFromTheWebOnlyAndWithinLimits) {
  LoopbackServer server;
  server.Serve("/page", 500, "火锅");
  server.Serve("/moved", 302, server.Url("/page"));
  server.Serve("/trap", 302, "file:///etc/passwd");
  server.Serve("/huge", 200, std::string(CurlHttp::kLargestBody + 1, 'x'));
  CurlHttp http;
  const auto fetch = [&](const std::string& url) {
    std::optional<HttpResponse> answer;
    http.Get(url, [&](const HttpResponse& response) { answer = response; });
    PollUntil([&] { return http.Poll(), answer.has_value(); });
    return answer.value();
  };

  EXPECT_THAT(fetch(server.Url("/moved")), testing::FieldsAre(500, "火锅", ""));
  for (const std::string& url :
       {server.Url("/trap"), server.Url("/huge"), std::string("file:///etc/passwd")}) {
    EXPECT_TRUE(fetch(url).IsNetworkError()) << url;
  }
}

}  // namespace simmer
