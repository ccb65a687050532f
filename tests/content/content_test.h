/*
 * Gives the content tests a world they can step, a device folder to inspect and a download service
 * that talks to a local HTTP server. A test publishes files with their sizes and MD5 sums, may
 * spoil the server's answers, steps a download to its end, and then compares the device folder,
 * the collected errors and the ranges the server was asked for. Publishing again rewrites the
 * configuration and the list, so it decides what the next run sees.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/download/download_assets_service.h"
#include "core/game_state/network_values.h"
#include "core/services/services.h"
#include "engine/base/data/md5.h"
#include "engine/platform/folders.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"
#include "support/world_test.h"

namespace tarvil::content {

class ContentTest : public WorldTest {
 protected:
  template <class T>
  T Await(const Task<T>& task) {
    // Waiting means stepping the world until the task ends. Result throws again what made a task
    // fail, so a test can wrap Await in EXPECT_THROW.
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  static Path OnDevice(const std::string& name) { return Folders::Persistent() / name; }

  /// Puts the game's real bundles on the device, as a first start would.
  static void InstallBundles() {
    std::filesystem::create_directories(Folders::Persistent());
    std::filesystem::copy(ProgramFolder() / "server-content/Android/1", Folders::Persistent());
  }

  LogCapture log;
};

/// The download service against a real HTTP server with made-up bundles.
class DownloadTest : public ContentTest {
 protected:
  static constexpr const char* kConfiguration = "/assets/AssetsConfiguration.json.txt";
  static constexpr const char* kList = "InfoAssetBundle.json.txt";

  DownloadTest() {
    NetworkValues::Get().SetWorkServerDomain(server.Domain());
    service->OnErrorLoad.Subscribe([this](const std::exception_ptr& error) { errors.push_back(error); });
    Publish({}, {});
  }

  static std::string PathOf(const std::string& name) { return "/assets/live/Android/1/" + name; }

  /// No two stretches of it are alike, so a misplaced one shows.
  static std::string Bytes(size_t count, int seed = 0) {
    std::string bytes;
    while (bytes.size() < count) bytes += fmt::format("{},", seed++);
    // Bytes(5) gives "0,1,2" and Bytes(5, 7) gives "7,8,9". With one seed a shorter result is a
    // prefix of a longer one, so a half-finished file can be compared with Bytes(300).
    return bytes.substr(0, count);
  }

  void Publish(const std::map<std::string, std::string>& files, const std::vector<std::string>& atStart) {
    server.Put(kConfiguration, R"({"configurations": [{"configurationName": "Default", "pathToRootAssets": "live/"}],
                                   "bundleId": "ignored"})");
    // This entry is in the list but has no file on the server, as its storage is the application
    // itself.
    Json::Array all{{{"fileName", "shipped"}, {"storage", "InApplication"}}};
    for (const auto& [name, bytes] : files) {
      server.Put(PathOf(name), bytes);
      all.push_back(
          {{"fileName", name}, {"fileSizeBytes", bytes.size()}, {"hashMd5", Md5::Of(bytes)}, {"storage", "server"}});
    }
    const Json::Array names(atStart.begin(), atStart.end());
    server.Put(PathOf(kList), Json{{"allAssets", all}, {"assetsLoadingWhenStartApplication", names}}.Dump());
  }

  bool Download(List<String> names = {}) { return Await(service->LoadAssetsAsync(names)); }

  /// The ranges asked of a file so far, without the requests for its size.
  std::vector<std::string> Ranges(const std::string& name) const {
    std::vector<std::string> ranges;
    for (const ReceivedRequest& request : server.Requests(PathOf(name))) {
      if (!request.Header("Range").empty()) ranges.push_back(request.Header("Range"));
    }
    return ranges;
  }

  // Members are built in this order, so the server and the error list exist before the service
  // does, and the constructor body can use all three.
  TestHttpServer server;
  std::vector<std::exception_ptr> errors;
  const Handle<DownloadAssetsService> service = Services::Add(DownloadAssetsService::Create());
};

}  // namespace tarvil::content
