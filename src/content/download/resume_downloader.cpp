/*
 * Downloads a file on a worker thread, extending whatever part of it is already on disk.
 * StartLoadFile stores the request and starts the worker, which compares the local length with the
 * expected one, asks for the missing bytes and appends them. Run turns an exception from the
 * transfer into part of the completion report, so the caller learns of success and failure through
 * the same action. Since the local length is the only record of progress, a later downloader needs
 * nothing but the same destination.
 */
#include "content/download/resume_downloader.h"

#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include "content/download/download_errors.h"
#include "engine/base/core/log.h"

namespace tarvil::content {
namespace {

int64_t LengthOrZero(const Path& file) {
  std::error_code error;
  const auto length = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<int64_t>(length);
}

/// The most handed to the file in one write. The system gives a larger write its memory in larger runs, which on
/// some machines cost several times as much to make ready: on one, 256 MiB written a block at a time took 0.8 s, in
/// pieces of 256 KiB 0.12 to 0.67 s, and in these 0.15 to 0.18 s.
constexpr size_t kLargestWrite = 64 * 1024;

void ThrowUnlessWritten(const std::ofstream& file, const Path& path) {
  if (!file) throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

// A block of 150,000 bytes goes out as 65,536, 65,536 and 18,928. The flush makes a failed write
// show here, before the caller counts the bytes as received.
void Write(std::ofstream& file, std::span<const char> bytes, const Path& path) {
  for (size_t at = 0; at < bytes.size(); at += kLargestWrite) {
    file.write(bytes.data() + at, static_cast<std::streamsize>(std::min(kLargestWrite, bytes.size() - at)));
  }
  file.flush();
  ThrowUnlessWritten(file, path);
}

}  // namespace

float BaseResumeDownloader::Progress::Fraction() const {
  // Covers an unknown length, given as -1, as well as an empty file, which would otherwise divide
  // by zero.
  if (totalFileSize <= 0) return 0;
  return std::min(static_cast<float>(loadedFileSize) / static_cast<float>(totalFileSize), 1.0f);
}

void BaseResumeDownloader::StartLoadFile(String url, const Path& destination, std::optional<int64_t> fileSize) {
  if (IsRunDownloadFile) return;
  address = std::move(url);
  destinationPath = std::filesystem::absolute(destination);
  knownFileSize = fileSize;
  IsRunDownloadFile = true;
  StartLoadThread();
}

// The worker uses this object's members, so it has to end before they are destroyed. There is no
// worker if nothing was started.
WebClientResume::~WebClientResume() {
  CancelAsync();
  if (worker) worker->Join();
}

void WebClientResume::StartLoadThread() { worker = ThreadsController::StartThread({this, &WebClientResume::Run}); }

void WebClientResume::Run() {
  FileLoadComplete outcome{.UserState = this, .pathToFile = destinationPath};
  try {
    Transfer();
  } catch (...) {
    outcome.exception = std::current_exception();
  }
  DownloadFileCompleted.Invoke(std::move(outcome));
}

// With 1000 bytes expected, a local file of 400 is continued from byte 400, one of 1000 is left as
// it is, and one of 1200 is deleted and fetched from the start.
void WebClientResume::Transfer() {
  const int64_t expected = knownFileSize ? *knownFileSize : GetFileSize(address);
  int64_t received = LengthOrZero(destinationPath);
  if (received == expected) return;
  if (received > expected) {
    // A failed removal can be ignored, because AppendFrom truncates the file when it starts from
    // 0.
    std::error_code ignored;
    std::filesystem::remove(destinationPath, ignored);
    Log::Info("File size in server < file in disk, his deleted");
    received = 0;
  }

  received = AppendFrom(received, expected);
  if (received != expected) throw WrongFileSizeException(fmt::format("Wrong file size - {} - {}", received, expected));
}

int64_t WebClientResume::AppendFrom(int64_t received, int64_t expected) {
  HttpRequest request = RequestFor(address);
  AddRange(request, received);
  HttpStream response(request, [this] { return ShouldStop(); });

  std::ofstream file(destinationPath, std::ios::binary | (received > 0 ? std::ios::app : std::ios::trunc));
  ThrowUnlessWritten(file, destinationPath);
  std::vector<char> buffer(kBufferSize);
  DownloadProgressChanged.Invoke({expected, received});
  try {
    while (const auto count = static_cast<int64_t>(response.Read(buffer))) {
      Write(file, {buffer.data(), static_cast<size_t>(count)}, destinationPath);
      received += count;
      DownloadProgressChanged.Invoke({expected, received});
      // Checked after the write, so the block in hand is kept and counts when the download is
      // resumed.
      if (ShouldStop()) throw Cancelled();
    }
  } catch (const HttpError& error) {
    // A body that ends early shows as a wrong size.
    if (error.kind != HttpError::Kind::Cut) throw;
  }
  return received;
}

// Both ends are inclusive, as HTTP defines them: 0 and 99 give "bytes=0-99", the first 100 bytes.
// A start of 400 with the default end gives "bytes=400-", everything from there on.
void WebClientResume::AddRange(HttpRequest& request, int64_t start, int64_t end) {
  if (start < 0) throw std::out_of_range("Starting byte cannot be less than 0.");
  request.headers.emplace_back("Range", fmt::format("bytes={}-{}", start, end < start ? "" : fmt::to_string(end)));
}

int64_t WebClientResume::GetFileSize(const String& url) const {
  return HttpStream(RequestFor(url), [this] { return ShouldStop(); }).ContentLength();
}

HttpRequest WebClientResume::RequestFor(const String& url) const {
  return {.url = url, .responseTimeout = timeouts.response, .readTimeout = timeouts.read};
}

bool WebClientResume::ShouldStop() const { return cancellation.IsCancelled() || ThreadsController::IsStopRequested(); }

}  // namespace tarvil::content
