/*
 * Reads the parts of a request target and builds URLs that lead back to the host the client named.
 * The target is split at its marks before escapes are decoded, so an escaped "?" or "&" stays part
 * of its value.
 */
#include "standin/transport/http.h"

#include <charconv>
#include <fstream>

namespace tarvil::standin {
namespace {

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned byte = 0;
    const char* digits = text.data() + i + 1;
    // An escape needs two hex digits: "%20" becomes a space, while "%4" at the end or "%zz" is
    // kept as written.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace

std::string Request::Path() const { return Unescape(target.substr(0, target.find('?'))); }

std::optional<std::string> Request::Query(std::string_view name) const {
  const std::string prefix = std::string(name) + "=";
  for (size_t mark = target.find('?'); mark != std::string::npos; mark = target.find('&', mark + 1)) {
    // On the last pair the second find gives npos, and substr stops at the end of the target.
    const std::string_view pair = std::string_view(target).substr(mark + 1, target.find('&', mark + 1) - mark - 1);
    if (pair.starts_with(prefix)) return Unescape(pair.substr(prefix.size()));
  }
  return std::nullopt;
}

std::string Request::HttpUrl(std::string_view path) const {
  return fmt::format("{}://{}{}", secure ? "https" : "http", host, path);
}

std::string Request::SocketUrl(std::string_view path) const {
  return fmt::format("{}://{}{}", secure ? "wss" : "ws", host, path);
}

bool Response::LoadFile() {
  if (!file) return true;
  std::ifstream in(file->path, std::ios::binary);
  std::string bytes(file->length, '\0');
  in.seekg(static_cast<std::streamoff>(file->start));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  // The response changes only after a full read, so a failed one leaves it as it was.
  body = std::move(bytes);
  file.reset();
  return true;
}

}  // namespace tarvil::standin
