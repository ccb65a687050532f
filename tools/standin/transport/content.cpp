/*
 * Answers requests for downloadable content with JSON documents built on the spot or with files
 * from the content directory. ServeContent lets ServeWhole choose the complete answer by path,
 * then cuts it down if the client asked to resume at an offset. That order keeps ranges out of the
 * code that produces the content, since ApplyRange works alike on bytes in memory and on a file
 * that is only referred to.
 */
#include "standin/transport/content.h"

#include <charconv>

#include "engine/base/data/md5.h"
#include "standin/lobby/shop.h"

namespace tarvil::standin {
namespace {

constexpr std::string_view kAssets = "/assets/";
constexpr std::string_view kBundleRoot = "release/";
constexpr std::string_view kProductsPath = "/resources/shop_products.json";

Response NotFound() { return {.status = 404, .body = "Not found.", .contentType = "text/plain"}; }

Json AssetsConfiguration() {
  const Json configuration = {{"configurationName", "Default"}, {"pathToRootAssets", kBundleRoot}};
  return {{"configurations", Json::Array{configuration}}};
}

Json Manifest(const World& world, const Request& request) {
  // Hash and size describe the text of this dump, so it must be made the same way as the one
  // served at kProductsPath, or a client comparing them would find a mismatch.
  const std::string products = ShopProducts(world).Dump();
  const Json entry = {{"name", "shop_products"},
                      {"hash", Md5::Of(products)},
                      {"size", products.size()},
                      {"url", request.HttpUrl(kProductsPath)}};
  return {{"entries", Json::Array{entry}}};
}

/// Files up to this size are read whole; larger ones are sent from the disk as they are read.
constexpr uint64_t kLargestHeldFile = 4 << 20;

Response ServeFile(Path file, std::string_view relative) {
  if (relative.starts_with(kBundleRoot)) relative.remove_prefix(kBundleRoot.size());
  // Names are checked one by one before any lookup on disk, and the first that is not plain ends
  // in a 404.
  for (const std::string& name : Split(relative, '/')) {
    if (!IsPlainFileName(name)) return NotFound();
    file /= name;
  }
  std::error_code error;
  const bool isFile = std::filesystem::is_regular_file(file, error);
  const uint64_t size = isFile ? std::filesystem::file_size(file, error) : 0;
  if (!isFile || error) return NotFound();
  Response response{.contentType = file.extension() == ".png" ? "image/png" : "application/octet-stream"};
  if (size > kLargestHeldFile) {
    response.file = FileBody{.path = std::move(file), .length = size};
  } else if (auto bytes = ReadFile(file)) {
    response.body = std::move(*bytes);
  } else {
    return NotFound();
  }
  return response;
}

/// The N of "bytes=N-". Any other range is ignored, as HTTP allows.
std::optional<size_t> RangeStart(std::string_view range) {
  constexpr std::string_view kUnit = "bytes=";
  // "bytes=500-" gives 500, while "bytes=0-99" fails here for want of the final dash.
  if (!range.starts_with(kUnit) || !range.ends_with('-')) return std::nullopt;
  size_t start = 0;
  const auto [end, error] = std::from_chars(range.data() + kUnit.size(), &range.back(), start);
  // The digits must reach exactly to that dash: "bytes=-" has none and "bytes=1-2-" stops early,
  // so both give nothing.
  return error == std::errc() && end == &range.back() ? std::optional(start) : std::nullopt;
}

void ApplyRange(Response& response, size_t start) {
  const size_t size = response.BodySize();
  if (start >= size) {
    response = {.status = 416, .contentRange = fmt::format("bytes */{}", size)};
    return;
  }
  // For a size of 100 and a start of 40 the header says "bytes 40-99/100", and 60 bytes are left
  // to send.
  response.status = 206;
  response.contentRange = fmt::format("bytes {}-{}/{}", start, size - 1, size);
  if (response.file) {
    response.file->start += start;
    response.file->length -= start;
  } else {
    response.body.erase(0, start);
  }
}

Response ServeWhole(const Realm& realm, const Request& request) {
  const std::string path = request.Path();
  if (path == "/resources/manifest.json") return {.body = Manifest(realm.world, request).Dump()};
  if (path == kProductsPath) return {.body = ShopProducts(realm.world).Dump()};
  if (path == "/assets/AssetsConfiguration.json.txt") return {.body = AssetsConfiguration().Dump()};
  if (path.starts_with(kAssets)) return ServeFile(realm.options.contentDir, path.substr(kAssets.size()));
  return NotFound();
}

}  // namespace

Response ServeContent(const Realm& realm, const Request& request) {
  Response response = ServeWhole(realm, request);
  const auto start = RangeStart(request.range);
  // An empty body is left at 200, because even "bytes=0-" would get a 416 from it.
  if (start && response.status == 200 && response.BodySize() > 0) ApplyRange(response, *start);
  return response;
}

}  // namespace tarvil::standin
