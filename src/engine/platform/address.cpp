/*
 * Takes web addresses apart with libcurl's URL parser, and tells whether a host is this machine
 * and which IP addresses it has. Names under "localhost" go through one shared test, so the
 * loopback check and the resolver agree on them without a system look-up. Nothing is kept between
 * calls.
 */
#include "engine/platform/address.h"

#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>

#include "engine/base/text/numbers.h"
#include "engine/base/text/text.h"

namespace tarvil::inline engine {
namespace {

// A part that the address lacks leaves `text` null and comes back as an empty string. curl
// allocates the text, so it is freed with `curl_free` once it has been copied.
std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
  return text ? text : "";
}

// The added dot lets one suffix test serve both forms: "localhost" becomes ".localhost" and
// matches, while "notlocalhost" does not.
bool IsLocalName(std::string_view host) { return ("." + ToLower(host)).ends_with(".localhost"); }

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;

  const std::string host = PartOf(url.get(), CURLUPART_HOST);
  const std::string port = PartOf(url.get(), CURLUPART_PORT);
  const std::string query = PartOf(url.get(), CURLUPART_QUERY);
  return Url{.scheme = ToLower(PartOf(url.get(), CURLUPART_SCHEME)),
             .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
             .authority = port.empty() ? host : host + ":" + port,
             .port = ParseInt(port),
             .target = PartOf(url.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "::1" || IsLocalName(host);
}

std::vector<std::string> ResolveHost(const std::string& host) {
  if (IsLocalName(host)) return {"127.0.0.1", "::1"};

  // Without a socket type the system would list the same address once for each type.
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  const int error = getaddrinfo(host.c_str(), nullptr, &hints, &first);
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, &freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST];
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text);
    }
  }
  if (addresses.empty()) throw std::runtime_error(fmt::format("Cannot resolve '{}': {}", host, gai_strerror(error)));
  return addresses;
}

}  // namespace tarvil::inline engine
