/*
 * Checks metric printing, address ranking and detection of a closed peer. The ranking runs on a
 * made-up list of interfaces, while the connection check uses a real local socket pair.
 */
#include <sys/socket.h>
#include <unistd.h>

#include "network/diagnostics/client_metrics.h"
#include "network/diagnostics/network_tools.h"

namespace tarvil {
namespace {

TEST(ClientMetrics, PrintsWholeMillisecondsInTheOrderOfFirstUse) {
  ClientMetrics metrics;
  metrics.AddMeasure("shots", 800 * TimeSpan::kTicksPerMillisecond);
  // Merely asking for a metric creates it and fixes its place in the printout. Without a measure
  // its average and bounds print as -1.
  metrics.GetMetric("empty");
  metrics.AddMeasure("shots", 700 * TimeSpan::kTicksPerMillisecond);
  EXPECT_EQ(metrics.ToString(),
            "shots: Avr: 750, Max: 800, Min: 700, TotalSum: 1500, TotalCount: 2\n"
            "empty: Avr: -1, Max: -1, Min: -1, TotalSum: 0, TotalCount: 0");
}

TEST(NetworkTools, RanksTheFirstRoutedInterfaceHighest) {
  const std::vector<NetworkInterface> interfaces = {
      {"lo", {"127.0.0.1"}},
      {"bridge", {"fe80::1", "10.0.0.2"}},
      {"wifi", {"169.254.0.9", "2001:db8::2", "192.168.1.20"}, true},
      {"mobile", {"10.0.0.1", "10.0.0.2"}, true},
  };
  EXPECT_THAT(NetworkTools::GetIPAddresses(interfaces),
              testing::ElementsAre("192.168.1.20", "2001:db8::2", "10.0.0.2", "10.0.0.1", "fe80::1", "127.0.0.1",
                                   "169.254.0.9"));
  EXPECT_THAT(NetworkTools::GetIPAddresses(), testing::Contains("127.0.0.1"));
}

TEST(NetworkTools, SeesThatThePeerHasClosed) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  EXPECT_TRUE(NetworkTools::IsSocketConnected(ends[0]));
  // Only the far end closes; the tested descriptor itself stays open.
  close(ends[1]);
  EXPECT_FALSE(NetworkTools::IsSocketConnected(ends[0]));
  close(ends[0]);
}

}  // namespace

}  // namespace tarvil
