/*
 * Checks that views which load pictures in the background show the right one, whatever order the
 * loads end in. Pictures come from the installed bundles, from a local test server or from tasks
 * that the test completes by hand. Shown reads what the Image component holds at that moment, and
 * the tests compare sprites by name or by identity.
 */
#include "content/cache/image_downloader_service.h"
#include "content/content_test.h"
#include "engine/base/data/files.h"
#include "scene_support/scene_source.h"
#include "ui/images/async_sprite_data_set.h"
#include "ui/images/flag_view.h"
#include "ui/images/image_downloaded.h"
#include "ui/images/item_views.h"

namespace tarvil::ui {
namespace {

using ImageViews = content::ContentTest;

// Each name has its own pending task, made by the first lookup in the map, so a test can finish
// the loads in the order it likes.
struct SlowView : AbstractAsyncImageView {
  Task<Ref<Sprite>> LoadSpriteAsync(String name) override { return loads[name].GetTask(); }
  std::map<String, TaskSource<Ref<Sprite>>> loads;
};

Ref<Sprite> Shown(std::string_view name) { return ComponentOn<Image>(name)->GetSprite(); }

TEST_F(ImageViews, EachItemViewFindsItsPictureInTheBundles) {
  InstallBundles();
  LoadSceneSource(R"(
- {name: kestrel, components: [Image, RifleView]}
- {name: gun_oil, components: [Image, RifleAddonView]}
- {name: warden, components: [Image, ArmorView]}
- {name: stim, components: [Image, ArmorAddonView]})");
  // Each object carries the name of its item, so one word serves to find the view, to request the
  // picture and to check it.
  for (const char* item : {"kestrel", "gun_oil", "warden", "stim"}) {
    Await(ComponentOn<AbstractAsyncImageView>(item)->LoadImageAsync(item, {}));
    EXPECT_EQ(Shown(item)->name, item);
  }
}

TEST_F(ImageViews, AnItemViewShowsOnlyTheLatestRequest) {
  const auto view = Spawn<SlowView>("View");
  view->sceneObject->AddComponent<Image>();
  const auto latest = MakeRef<Sprite>();
  view->LoadImage("old");
  view->LoadImage("new");
  view->loads["new"].SetResult(latest);
  // This load ends last but was overtaken by "new", so its sprite must not replace the one shown.
  view->loads["old"].SetResult(MakeRef<Sprite>());
  view->LoadImage("unknown");
  // A load that ends without a sprite leaves the previous picture in place, even though it is the
  // latest request.
  view->loads["unknown"].SetResult(nullptr);
  EXPECT_EQ(Shown("View"), latest);
}

TEST_F(ImageViews, AFlagViewShowsItsDefaultAndThenOnlyTheLatestFlag) {
  InstallBundles();
  LoadSceneSource(R"(
- {name: Flag, components: [Image, {ui::FlagView: {defaultSprite: app/title, onSpriteChange: "@:Image.sprite"}}]})");
  const auto view = ComponentOn<FlagView>("Flag");
  // The load of the first flag is shared by the third request, which therefore ends before the second.
  view->SetFlag("de");
  // The task is kept so that the test can wait for the overtaken request to end; checking earlier
  // would not show whether "us" replaces "de".
  const Task<> overtaken = view->LoadImagesAsync("us");
  view->SetFlag("de");
  EXPECT_EQ(Shown("Flag"), view->defaultSprite);
  Await(overtaken);
  EXPECT_EQ(Shown("Flag")->name, "de");
}

TEST_F(ImageViews, ADownloadedPictureShowsOnlyIfItIsStillWanted) {
  TestHttpServer server;
  // The address has to be set before the view builds a URL or asks for a picture.
  NetworkValues::Get().SetWorkServerDomain(server.Domain());
  const std::string picture = ReadFile(ProgramFolder() / "server-content/Images/Shop/gold_1.png").value();
  // The three files have the same content, so the checks tell them apart by the identity of the
  // sprite.
  for (const char* name : {"a", "b", "c"}) server.Put(fmt::format("/assets/Images/Shop/{}.png", name), picture);
  const auto downloader = Services::Add(content::ImageDownloaderService::Create());
  LoadSceneSource("- {name: Offer, components: [{Image: {sprite: app/title}}, ImageDownloaded]}");
  const auto view = ComponentOn<ImageDownloaded>("Offer");
  // Runs frames until the picture is in the cache. If it does not arrive, the expectation fails
  // and an empty sprite is returned.
  const auto downloaded = [&](const String& url) {
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(downloader->GetFromCache(url)); }));
    return downloader->GetFromCache(url);
  };

  view->SetImage("a");
  // The old picture stays up until the download is complete.
  EXPECT_EQ(Shown("Offer")->name, "title");
  const Ref<Sprite> first = downloaded(view->GetUrl("a"));
  EXPECT_EQ(Shown("Offer"), first);

  view->SetImage("b");
  view->SetImage("a");
  // Waiting for b proves that it did arrive and was ignored, because a is wanted again.
  downloaded(view->GetUrl("b"));
  EXPECT_EQ(Shown("Offer"), first);

  // The URL is taken now, because the view is destroyed before the download ends.
  const String last = view->GetUrl("c");
  view->SetImage("c");
  view->sceneObject->DestroyNow();
  // Leaves just the lines written after the view was destroyed, when the download arrives with
  // nobody to show it.
  log.Clear();
  downloaded(last);
  EXPECT_THAT(log.Lines(LogLevel::Exception), testing::IsEmpty());
}

TEST_F(ImageViews, ASpriteSetAnswersByExactNameThroughItsProxy) {
  const auto set = MakeRef<AsyncSpriteDataSetArray>();
  set->sprites.Add(MakeRef<Sprite>())->name = "gold";
  AsyncSpriteDataSetProxy proxy;
  // A proxy without a set answers with an empty sprite in a finished task and does not throw.
  EXPECT_FALSE(proxy.LoadSpriteByNameAsync("gold").Result());
  proxy.proxy = set;
  EXPECT_EQ(proxy.LoadSpriteByNameAsync("gold").Result(), set->sprites[0]);
  EXPECT_FALSE(proxy.LoadSpriteByNameAsync("Gold").Result());
}

}  // namespace
}  // namespace tarvil::ui
