/*
 * Pairs file extensions and classes with the functions that load them. Textures and models are
 * read from the request's bytes, while sprites and meshes are drawn from the whole file loaded as
 * a texture or model.
 */
#include "engine/assets/asset_library.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"

namespace tarvil::inline engine {
namespace {

/// The requested file as another class, which is shared with everyone else who loads it so.
template <class T>
Ref<T> WholeFileAs(const AssetRequest& request) {
  return AssetLibrary::Get().Load(request.entry, TypeOf<T>()).template As<T>();
}

Ref<Asset> LoadTexture(const AssetRequest& request) { return Texture::Open(request.Bytes()); }

Ref<Asset> LoadSprite(const AssetRequest& request) { return Sprite::Create(WholeFileAs<Texture>(request), {}); }

// A model is the whole file, so a request that names a part gets null.
Ref<Asset> LoadModel(const AssetRequest& request) {
  return request.part.empty() ? Model::Decode(request.Bytes()) : nullptr;
}

// A mesh needs a part: "hut.glb#Door" looks for the mesh named "Door".
Ref<Asset> LoadMesh(const AssetRequest& request) {
  return request.part.empty() ? nullptr : WholeFileAs<Model>(request)->FindMesh(request.part);
}

const AssetLoader kLoaders[] = {
    {".png", TypeOf<Texture>(), LoadTexture}, {".png", TypeOf<Sprite>(), LoadSprite},
    {".jpg", TypeOf<Texture>(), LoadTexture}, {".jpg", TypeOf<Sprite>(), LoadSprite},
    {".glb", TypeOf<Model>(), LoadModel},     {".glb", TypeOf<Mesh>(), LoadMesh},
};

}  // namespace
}  // namespace tarvil::inline engine
