/*
 * Reads picture collections from scene files and finds their pictures by name or position.
 * Look-ups by name go through a dictionary built from GetAllImages, which the joined collection
 * overrides so that the inherited look-ups cover its parts. The dictionary and the joined list are
 * built on first use and not rebuilt afterwards.
 */
#include "core/images/images_collection.h"

#include "engine/assets/asset_library.h"
#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {
namespace {

bool ReadImageName(ImageName& image, const Json& json, JsonReader& reader) {
  if (json.IsText()) {
    reader.ReadInto(image.sprite, json);
  } else if (json.IsObject()) {
    reader.ReadMembers(ViewOf(image), json);
  } else {
    return false;
  }
  // Runs for both forms, so a bare sprite path also gets a name, and a name given in an object is
  // kept.
  if (image.name.IsNull() && image.sprite) image.name = image.sprite->name;
  return true;
}

List<Ref<Sprite>> PicturesIn(std::string_view folder) {
  return AssetLibrary::Get().PathsIn(folder).Select(LoadAsset<Sprite>).Where([](const Ref<Sprite>& sprite) {
    return sprite != nullptr;
  });
}

bool ReadCollection(ImagesCollection& collection, const Json& json, JsonReader& reader) {
  if (!json.IsObject()) return false;
  reader.ReadMembers(ViewOf(collection), json);
  if (collection.folder.empty()) return true;

  const auto pictures = PicturesIn(collection.folder);
  // A folder that is named but yields no pictures is an error in the document, not an empty
  // collection.
  if (pictures.empty()) throw DocumentError(json["folder"], "there are no pictures in " + collection.folder.str());
  for (const Ref<Sprite>& sprite : pictures) {
    // Compared by sprite, not by name, so an entry that renames or hides a picture is not joined
    // by a second, plain one. With a hidden "a" listed and a, b and c in the folder, the result is
    // hidden a, b, c.
    const bool isListed = collection.images.Any([&](const Ref<ImageName>& image) { return image->sprite == sprite; });
    if (!isListed) collection.images.Add(ImageName{.name = sprite->name, .sprite = sprite});
  }
  return true;
}

}  // namespace

TARVIL_REFLECT(ImageName) {
  TARVIL_FIELDS(hidden, name, sprite);
  type.ReadWith<ReadImageName>();
}

TARVIL_REFLECT(ImagesCollection, Component) {
  TARVIL_FIELDS(collectionName, images, folder);
  TARVIL_METHODS(GetImage, GetImageName);
  // The name is overloaded, so each overload is picked by its parameter type and registered
  // separately.
  type.Method<Overload<const String&>(&Self::GetImageIndex)>("GetImageIndex");
  type.Method<Overload<int>(&Self::GetImageIndex)>("GetImageIndex");
  type.ReadWith<ReadCollection>();
}

TARVIL_REFLECT(ImagesMultipleCollection, ImagesCollection) { TARVIL_FIELDS(imagesCollections); }

const ImagesCollection::Dictionary& ImagesCollection::GetDictionary() const {
  if (imageDictionary) return *imageDictionary;
  Dictionary byName;
  for (const Ref<ImageName>& image : GetAllImages()) {
    // Without this check a later duplicate would replace the first entry.
    if (!byName.Contains(image->name)) byName[image->name] = image;
  }
  return imageDictionary.emplace(std::move(byName));
}

Ref<ImageName> ImagesCollection::GetImageName(const String& name) const {
  Ref<ImageName> found;
  Guarded([&] {
    found = GetDictionary().Get(name);
    // With entries "blue" and "red", "Red" misses the dictionary but has index 1, while "green"
    // has -1, raised to 0, and gives "blue". The index counts in GetAllImages, which here is the
    // same list as images; a subclass that overrides that needs its own GetImageName.
    if (!found && !images.empty()) found = images[std::max(GetImageIndex(name), 0)];
  });
  return found;
}

Ref<Sprite> ImagesCollection::GetImage(const String& name) const {
  // The call is virtual, so in a joined collection an unknown name gives null, not the first
  // picture.
  const Ref<ImageName> image = GetImageName(name);
  return image ? image->sprite : nullptr;
}

int ImagesCollection::GetImageIndex(const String& name) const {
  return GetAllImages().FindIndex([&](const Ref<ImageName>& image) { return EqualsIgnoreCase(image->name, name); });
}

Ref<Sprite> ImagesCollection::GetImageIndex(int index) const {
  const auto all = GetAllImages();
  return all.HasIndex(index) ? all[index]->sprite : nullptr;
}

Handle<ImagesCollection> ImagesMultipleCollection::GetCollectionByName(const String& name) const {
  return imagesCollections.Find(
      [&](const Handle<ImagesCollection>& collection) { return EqualsIgnoreCase(collection->collectionName, name); });
}

List<Ref<ImageName>> ImagesMultipleCollection::GetAllImages() const {
  // Null, not empty, means that the parts have not been joined yet.
  if (!allImages.IsNull()) return allImages;
  auto joined = List<Ref<ImageName>>::Empty();
  for (const Handle<ImagesCollection>& collection : imagesCollections) joined.AddRange(collection->GetAllImages());
  return allImages = joined;
}

}  // namespace tarvil::inline core
