/*
 * Digests a file block by block, so memory use does not grow with its size, either on the calling
 * thread or on a worker. On the worker, the callback after each block both reports progress and
 * checks for a stop request, which ends the reading by an exception.
 */
#include "core/hashing/md5_file_hasher.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/base/data/md5.h"

namespace tarvil::inline core {
namespace {

constexpr size_t kBlockSize = 1024 * 1024;

/// Hands `afterBlock` the share that has been read.
String DigestOf(const Path& path, const auto& afterBlock) {
  const auto length = static_cast<float>(std::filesystem::file_size(path));
  std::ifstream file(path, std::ios::binary);
  std::vector<char> block(kBlockSize);
  Md5 md5;
  int64_t total = 0;
  // The last block is usually short, which fails the stream but still counts bytes, so the loop
  // tests the count. A file of 2.5 MiB gives blocks of 1, 1 and 0.5 MiB, and shares of 0.4, 0.8
  // and 1.
  while (file.read(block.data(), kBlockSize).gcount() > 0) {
    md5.Add({block.data(), static_cast<size_t>(file.gcount())});
    total += file.gcount();
    afterBlock(static_cast<float>(total) / length);
  }
  // A file that did not open also ends the loop at once, but without the end-of-file flag.
  if (!file.eof()) throw std::system_error(errno, std::generic_category(), "Cannot read " + path.string());
  return md5.Finish();
}

}  // namespace

String Md5Utils::Md5Sum(std::string_view text) { return Md5::Of(text); }

String Md5Utils::CalculateMD5(const Path& file) {
  return DigestOf(file, [](float) {});
}

Md5FileHasher::~Md5FileHasher() {
  CancelAsync();
  // The worker uses this object's members, so it must end before they are destroyed.
  if (worker) worker->Join();
}

void Md5FileHasher::StartCalculateThread(const Path& filePath) {
  if (IsCalculateRun) return;
  // The last worker may still be posting its outcome.
  if (worker) worker->Join();
  FilePath = filePath;
  IsCalculateRun = true;
  worker = ThreadsController::StartThread({this, &Md5FileHasher::Calculate});
}

void Md5FileHasher::CancelAsync() {
  if (worker) worker->RequestStop();
}

void Md5FileHasher::Calculate() {
  try {
    Hash = DigestOf(FilePath, [this](float progress) {
      ThreadsController::ThrowIfStopped();
      OnProgress.Invoke(progress);
    });
    IsDone = true;
    IsCalculateRun = false;
    // An empty file has no blocks, so this is its one progress report.
    OnProgress.Invoke(1);
    OnComplite.Invoke(Hash);
  } catch (...) {
    IsCalculateRun = false;
    OnError.Invoke(std::current_exception());
  }
}

}  // namespace tarvil::inline core
