/*
 * Times one ICMP echo without blocking. `Start` sends the request while it builds an `Echo`, and
 * returns a function that looks for the answer at each call and repeats the time once it is known.
 * A failure on the way leaves the result empty, just as an answer still to come does.
 */
#include "engine/platform/outside/pinger.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace tarvil::inline engine {
namespace {

/// One echo request over an unprivileged socket, for which the system fills in the checksum and picks out the answer.
class Echo {
 public:
  explicit Echo(const std::string& address) {
    // Only numeric addresses are taken, so no name look-up can block here. A host name leaves
    // `descriptor` at -1.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST};
    addrinfo* target = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &target) != 0) return;
    Send(*target);
    freeaddrinfo(target);
  }
  Echo(const Echo&) = delete;
  Echo& operator=(const Echo&) = delete;
  ~Echo() {
    if (descriptor >= 0) close(descriptor);
  }

  std::optional<int> Poll() {
    if (!milliseconds && descriptor >= 0) Receive();
    return milliseconds;
  }

 private:
  void Send(const addrinfo& target) {
    const bool isV4 = target.ai_family == AF_INET;
    descriptor =
        socket(target.ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, isV4 ? +IPPROTO_ICMP : +IPPROTO_ICMPV6);
    if (descriptor < 0) return;

    // The answer is stamped on arrival, so the time does not depend on how often it is polled for.
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
    // The echo header of ICMPv6 has the same layout, so one struct serves both.
    icmphdr request{};
    request.type = isV4 ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
    // The wall clock, because the arrival stamp subtracted from it comes from that clock too.
    gettimeofday(&sentAt, nullptr);
    sendto(descriptor, &request, sizeof request, 0, target.ai_addr, target.ai_addrlen);
  }

  void Receive() {
    icmphdr answer{};
    iovec content{&answer, sizeof answer};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timeval))]{};
    msghdr message{.msg_iov = &content, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    if (recvmsg(descriptor, &message, 0) < 0 || !CMSG_FIRSTHDR(&message)) return;

    timeval arrivedAt{};
    timeval taken{};
    std::memcpy(&arrivedAt, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof arrivedAt);
    timersub(&arrivedAt, &sentAt, &taken);
    // 23,700 microseconds give 23. If the clock is set back by 1 ms, `timersub` yields -1 s and
    // 999,000 microseconds, so -1000 + 999 = -1, which becomes 0.
    milliseconds = std::max(0, static_cast<int>(taken.tv_sec * 1000 + taken.tv_usec / 1000));
  }

  int descriptor = -1;
  timeval sentAt{};
  std::optional<int> milliseconds;
};

}  // namespace

Pinger::Ping IcmpPinger::Start(const std::string& address) {
  // `std::function` must be copyable and `Echo` is not, so the copies share one; the last to go
  // closes the socket.
  return [echo = std::make_shared<Echo>(address)] { return echo->Poll(); };
}

}  // namespace tarvil::inline engine
