/*
 * Keeps the entries of a package in memory and writes them as a zip file only when they have
 * changed. Write sums up all content, compares the sum with the comment of the existing file, and
 * stores it as the comment of the new one. A missing or unreadable file has no comment to match
 * and is written.
 */
#include "pack/package.h"

#include <zip.h>

#include "engine/base/core/errors.h"
#include "engine/base/data/md5.h"

namespace tarvil::pack {
namespace {

// libzip would otherwise stamp the entries with the time of the run.
constexpr time_t kFixedTime = 1'700'000'000;
constexpr zip_uint32_t kFastCompression = 1;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// A package's comment is the sum of its content.
std::string CommentOf(const Path& file) {
  const Zip zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
  return comment ? comment : "";
}

bool AddEntry(zip_t* zip, const std::string& name, const std::string& bytes) {
  // The 0 leaves the bytes with the caller: libzip does not copy them, so they must live until
  // zip_close.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // Only a successful zip_file_add takes over the source.
  if (index < 0) zip_source_free(source);
  const bool isCompressed = name.ends_with(".png");
  return index >= 0 && zip_file_set_mtime(zip, index, kFixedTime, 0) == 0 &&
         zip_set_file_compression(zip, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kFastCompression) == 0;
}

}  // namespace

void Package::Add(const std::string& entry, const std::string& source, std::variant<std::string, Json> content) {
  // The first content under a name stays; a repeated name changes nothing.
  if (files.try_emplace(entry, File{source, std::move(content)}).second) entries.push_back(entry);
}

std::string Package::Read(const std::string& entry) const {
  const auto& content = files.at(entry).content;
  return std::holds_alternative<Json>(content) ? std::get<Json>(content).Dump() : std::get<std::string>(content);
}

Json Package::ReadDocument(const std::string& entry) const {
  const auto* document = std::get_if<Json>(&files.at(entry).content);
  return document ? *document : Archive::ReadDocument(entry);
}

void Package::Write(const Path& file) const {
  std::map<std::string, std::string> contents;
  Md5 sum;
  for (const std::string& entry : entries) {
    const std::string& bytes = contents[entry] = Read(entry);
    // Name and size go in first, so that bytes moved from one entry to the next change the sum.
    sum.Add(fmt::format("{} {}\n", entry, bytes.size()));
    sum.Add(bytes);
  }
  const std::string comment = sum.Finish();
  if (CommentOf(file) == comment) return;

  std::filesystem::create_directories(file.parent_path());
  Zip zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  const bool written =
      zip &&
      std::ranges::all_of(contents, [&](auto& entry) { return AddEntry(zip.get(), entry.first, entry.second); }) &&
      zip_set_archive_comment(zip.get(), comment.data(), comment.size()) == 0 && zip_close(zip.get()) == 0;
  if (!written) throw std::runtime_error("Cannot write " + file.string());
  // A successful zip_close has already freed the archive, so the deleter must not run again. After
  // a failure it still has to.
  std::ignore = zip.release();
}

}  // namespace tarvil::pack
