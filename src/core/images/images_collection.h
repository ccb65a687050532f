#pragma once

#include <optional>

#include "engine/base/data/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// One picture of a collection. A scene file may give just the sprite's path; the name is the sprite's unless set.
struct ImageName {
  /// Left out by screens that list every picture.
  bool hidden = false;
  String name;
  Ref<Sprite> sprite;
};

/// Pictures that are found by name or by position. Fill it before the first look-up.
///
///     ImagesCollection: {folder: ./flags, images: [./flags/neutral, {sprite: ./flags/test, hidden: true}]}
class ImagesCollection : public Component {
 public:
  using Dictionary = OrderedMap<String, Ref<ImageName>>;

  String collectionName;
  List<Ref<ImageName>> images;
  /// When the scene file is read, the folder's pictures that `images` does not list are added in the order of their
  /// names.
  String folder;

  virtual List<Ref<ImageName>> GetAllImages() const { return images; }
  /// Of entries with the same name, it has the first.
  const Dictionary& GetDictionary() const;

  /// By the exact name, or else ignoring case, or else the first entry.
  virtual Ref<ImageName> GetImageName(const String& name) const;
  Ref<Sprite> GetImage(const String& name) const;
  /// The position of a name, ignoring case, or -1.
  int GetImageIndex(const String& name) const;
  /// The picture at a position; absent outside the list.
  Ref<Sprite> GetImageIndex(int index) const;

 private:
  mutable std::optional<Dictionary> imageDictionary;
};

/// Several collections, searched as one list.
class ImagesMultipleCollection : public ImagesCollection {
 public:
  List<Handle<ImagesCollection>> imagesCollections;

  /// Ignores case.
  Handle<ImagesCollection> GetCollectionByName(const String& name) const;

  List<Ref<ImageName>> GetAllImages() const override;
  /// By the exact name only.
  Ref<ImageName> GetImageName(const String& name) const override { return GetDictionary().Get(name); }

 private:
  mutable List<Ref<ImageName>> allImages;
};

}  // namespace tarvil::inline core
