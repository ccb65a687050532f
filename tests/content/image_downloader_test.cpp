/*
 * Checks how pictures travel from the server through a disk cache and a memory cache to the views
 * that asked for them. A view and its method together identify a request, both for the answer and
 * for withdrawing it. The tests count server requests, look at cache files and compare sprite
 * objects to tell which source served a picture.
 */
#include "content/cache/image_downloader_service.h"
#include "content/content_test.h"

namespace tarvil::content {
namespace {

struct View : Tracked {
  void Show(const Ref<Sprite>& loaded, bool isOk) {
    sprite = loaded;
    answer = isOk;
  }

  Ref<Sprite> sprite;
  // Stays empty until the callback runs, so a withdrawn request can be told from a failed one.
  std::optional<bool> answer;
};

class Pictures : public ContentTest {
 protected:
  void Serve(const std::string& path, int width, int height) { server.Put(path, Bitmap(width, height).EncodePng()); }
  void Ask(const std::string& path, View& view) { service->LoadImage(server.Url(path), {&view, &View::Show}); }

  Ref<Sprite> Load(const std::string& path) {
    View view;
    Ask(path, view);
    EXPECT_TRUE(StepUntil([&] { return view.answer.has_value(); }));
    EXPECT_EQ(view.answer, view.sprite != nullptr);
    return view.sprite;
  }

  // The new service starts with nothing in memory, while the files on the device remain.
  void Relaunch() {
    service->sceneObject->DestroyNow();
    service = ImageDownloaderService::Create();
  }
  Path CacheFile(const std::string& path) const { return OnDevice("FileCache/" + Md5::Of(server.Url(path))); }

  TestHttpServer server;
  Handle<ImageDownloaderService> service = ImageDownloaderService::Create();
};

TEST_F(Pictures, AreFetchedOnceAndThenComeFromMemoryOrTheDisk) {
  Serve("/gold.png", 8, 4);
  View first, withdrawn, late;
  Ask("/gold.png", first);
  Ask("/gold.png", withdrawn);
  EXPECT_TRUE(service->RemoveTask({&withdrawn, &View::Show}));
  EXPECT_EQ(Load("/gold.png")->texture->Width(), 8);
  EXPECT_TRUE(first.sprite && !withdrawn.answer);

  service->ForceClearCache();
  Ask("/gold.png", late);
  // No step runs between the request and this check, so the answer has to come within the call
  // itself.
  EXPECT_TRUE(late.sprite);

  Relaunch();
  EXPECT_TRUE(Load("/gold.png"));
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(Pictures, ThatFailOrDoNotDecodeAreKeptNowhere) {
  EXPECT_FALSE(Load("/gold.png"));
  server.Put("/gold.png", "<html>Please sign in</html>");
  EXPECT_FALSE(Load("/gold.png"));
  EXPECT_FALSE(std::filesystem::exists(CacheFile("/gold.png")));

  Serve("/gold.png", 8, 8);
  // A PNG signature and header chunk take 33 bytes, so these 30 cannot be decoded. The first load
  // fails on the damaged cache file, and the second succeeds because that file no longer counts.
  ReplaceFile(CacheFile("/gold.png"), Bitmap(8, 8).EncodePng().substr(0, 30));
  EXPECT_FALSE(Load("/gold.png"));
  EXPECT_TRUE(Load("/gold.png"));
}

TEST_F(Pictures, TravelTenAtATime) {
  std::array<View, 12> views;
  for (size_t i = 0; i < views.size(); ++i) {
    const std::string path = fmt::format("/{}.png", i);
    Serve(path, 2, 2);
    // Pictures 0 to 9 fill the ten places and never finish, so 10 and 11 have to wait. Withdrawing
    // a single one is enough for both, as they can use its place in turn.
    if (i < 10) server.Misbehave(path, {.neverAnswer = true});
    Ask(path, views[i]);
  }
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() >= 10; }));
  EXPECT_FALSE(log.Contains("/10.png"));

  service->RemoveTask({&views[0], &View::Show});
  EXPECT_TRUE(StepUntil([&] { return views[10].sprite && views[11].sprite; }));
  EXPECT_FALSE(views[0].answer);
}

TEST_F(Pictures, OverTheBudgetLoseOnlyTheLargeOnes) {
  Serve("/large.png", 300, 300);
  Serve("/narrow.png", 256, 512);
  View first, second;
  Ask("/large.png", first);
  Ask("/large.png", second);
  EXPECT_TRUE(StepUntil([&] { return first.sprite && second.sprite; }));
  EXPECT_EQ(first.sprite, second.sprite) << "One picture is decoded once, however many wait for it.";
  // Without the bytes in memory the picture is read and decoded again, so the cached sprite
  // becomes a different object.
  service->fileLoader->memory->Clear();
  service->LoadImage(server.Url("/large.png"), nullptr);
  EXPECT_TRUE(StepUntil([&] { return service->GetFromCache(server.Url("/large.png")) != first.sprite; }));
  // 300 * 300 pixels * 8 / 1,000,000 gives 0.72, and counting the picture twice would give 1.44.
  EXPECT_FLOAT_EQ(service->memoryUsingMd, 0.72f) << "A picture read again replaces itself in the estimate.";
  Load("/narrow.png");
  service->StartClearCacheIfMax();
  EXPECT_TRUE(service->GetFromCache(server.Url("/large.png")));

  service->maxMemoryUsingMd = 1;
  service->StartClearCacheIfMax();
  EXPECT_FALSE(service->GetFromCache(server.Url("/large.png")));
  // The narrow picture stays although it has more pixels, 131,072 against 90,000, so the pixel
  // count alone does not decide what goes.
  EXPECT_TRUE(service->GetFromCache(server.Url("/narrow.png")));
}

TEST_F(Pictures, BytesOverTheBudgetLoseTheOlderHalfAtTheNextSave) {
  const auto memory = service->fileLoader->memory;
  memory->maxSizeMegabyte = 1;
  const auto save = [&](const char* url, size_t size) {
    memory->SaveItem(url, std::make_shared<std::string>(size, 'x'));
  };
  save("a", 1'000'000);
  // The key is already taken, so the first million bytes stay and these five are not stored.
  save("a", 5);
  save("b", 56'784);
  save("c", 1);
  // The limit for one megabyte is 1028 * 1028 = 1,056,784 bytes. "a" and "b" meet it exactly, so
  // saving "c" removes nothing and ends one byte over.
  EXPECT_EQ(memory->GetChacheSize(), 1028 * 1028 + 1);
  save("d", 10);
  // The excess is noticed at this save: of the three older items, half rounded down is one, so "a"
  // goes and "b", "c" and "d" remain.
  EXPECT_EQ(memory->GetChacheSize(), 56'784 + 1 + 10);
}

}  // namespace
}  // namespace tarvil::content
