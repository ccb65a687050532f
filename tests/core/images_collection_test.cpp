/*
 * Tests name lookup in a single image list, in several joined lists and in a list filled from an
 * asset folder, each with its own rules for letter case and fallback.
 */
#include "core/images/images_collection.h"

#include "engine/reflect/json_mapping.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

class ImageCollections : public WorldTest {
 protected:
  static Handle<ImagesCollection> Collection(String collectionName, std::initializer_list<const char*> names) {
    const auto collection = Spawn<ImagesCollection>();
    collection->collectionName = std::move(collectionName);
    for (const char* name : names) {
      const auto sprite = MakeRef<Sprite>();
      sprite->name = name;
      collection->images.Add(ImageName{.name = name, .sprite = sprite});
    }
    return collection;
  }
};

TEST_F(ImageCollections, ANameFallsBackOnAnotherCaseThenOnTheFirstEntry) {
  const auto flags = Collection("flags", {"neutral", "Web", "WEB"});
  EXPECT_EQ(flags->GetImage("WEB")->name, "WEB");
  EXPECT_EQ(flags->GetImage("web")->name, "Web");
  EXPECT_EQ(flags->GetImage("unknown")->name, "neutral");
  // GetImage prefers the exact "WEB" over the earlier "Web", but GetImageIndex ignores case from
  // the start and returns the first hit, 1 rather than 2.
  EXPECT_EQ(flags->GetImageIndex("WEB"), 1);
  EXPECT_FALSE(flags->GetImageIndex(-1) || flags->GetImageIndex(3));
  EXPECT_FALSE(Collection("empty", {})->GetImage("any"));
}

TEST_F(ImageCollections, JoinedOnesAreOneListWithoutFallback) {
  const auto avatars = Spawn<ImagesMultipleCollection>();
  avatars->imagesCollections = {Collection("default", {"male1", "bot"}), Collection("sale", {"bot", "portrait1"})};
  // Indexes run on across the collections: male1 0, bot 1, the second bot 2, portrait1 3.
  EXPECT_EQ(avatars->GetImageIndex("PORTRAIT1"), 3);
  EXPECT_EQ(avatars->GetImage("bot"), avatars->GetImageIndex(1));
  // GetImage needs the exact case here, unlike GetImageIndex and GetCollectionByName.
  EXPECT_FALSE(avatars->GetImage("Male1"));
  EXPECT_EQ(avatars->GetCollectionByName("SALE"), avatars->imagesCollections[1]);
}

TEST_F(ImageCollections, AFolderFollowsTheListedPicturesOnceAlsoInACopy) {
  LoadSceneSource(R"(
- name: Icons
  components:
    - ImagesCollection:
        folder: inventory/components
        images: [inventory/components/vest, {sprite: inventory/components/scope, name: sight, hidden: true}]
)");
  const auto images = Instantiate(ComponentOn<ImagesCollection>("Icons"))->GetAllImages();
  // The two listed pictures come first, hidden or not; the folder adds eight more and skips vest
  // and scope, the latter recognised by its sprite, since its name is now "sight".
  ASSERT_EQ(images.Count(), 10);
  EXPECT_EQ(images[0]->name, "vest");
  EXPECT_EQ(images[1]->name, "sight");
  EXPECT_EQ(images[2]->name, "barrel");
  EXPECT_THROW(LoadSceneSource("- {name: None, components: [ImagesCollection: {folder: nowhere}]}"), DocumentError);
}

}  // namespace
}  // namespace tarvil
