/*
 * Draws one camera's view of the stage. `Draw` picks the surface and goes through a scratch
 * texture when there is a post effect or a reduced scale; `DrawView` clears, collects and draws.
 * `Collect` turns the visible renderers into items, split into solid and blended ones, then sorts
 * them and merges small solid ones, so that `DrawItems` needs few draw calls. The item lists, the
 * gathered corners and `view` are members refilled for each view, so `view` must be set before
 * collecting, and collecting must end before drawing.
 */
#include "engine/render/internal/camera_pass.h"

#include "engine/render/internal/gpu_copies.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {
namespace {

constexpr float kLeastRenderScale = 0.05f;
/// A mesh is gathered when it uses no more corners than this; a larger one is drawn from its own buffer, where its
/// corners need not be placed anew each frame.
constexpr uint32_t kMostGatheredCorners = 2048;

const Light* LightOf(Layer layer) {
  // From the back, so the light last in the list wins when several reach the layer.
  for (const Light* light : Stage::Current().lights | std::views::reverse) {
    if (light->cullingMask.Has(layer)) return light;
  }
  return nullptr;
}

void Clear(const std::optional<Color>& color) {
  // The colour is multiplied by its alpha first, so a transparent background adds no colour.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // A clear obeys the depth mask; if an earlier draw had left it off, the old depth would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void DrawInto(RenderTexture* target) {
  if (target) return GpuTexture::DrawInto(*target);
  // Framebuffer 0 is the window's own.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

CameraPass::CameraPass(FrameStats& stats) : stats(stats) {
  glBindVertexArray(effectArray);
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
  GpuMesh::DescribeVertices();
  glBindVertexArray(gatheredArray);
  glBindBuffer(GL_ARRAY_BUFFER, gatheredVertexBuffer);
  GpuMesh::DescribeVertices();
  // The index buffer's binding belongs to the vertex array, so it must be made while
  // `gatheredArray` is bound. Later draws then only need to bind the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gatheredIndexBuffer);
}

void CameraPass::Draw(const Handle<Camera>& camera, RenderTexture* screen) {
  camera->beforeRender.Invoke();
  Announce(camera);
  // A listener may have destroyed the camera, which is why this works on a handle and checks it
  // again.
  if (!camera) return;

  RenderTexture* target = camera->targetTexture ? camera->targetTexture.Get() : screen;
  Handle<PostEffect> effect = camera->GetComponent<PostEffect>();
  // A disabled effect counts as none, so the camera can still draw straight to its target.
  if (effect && !effect->IsEnabled()) effect = nullptr;
  if (effect || camera->renderScale < 1) {
    DrawThroughTexture(*camera, effect, target);
  } else {
    DrawInto(target);
    DrawView(*camera, camera->PixelRect(), target ? target->Size() : Screen::Size(), false);
  }

  if (!camera->afterRender.HasListeners()) return;
  // This waits for the device and stalls the frame, so it is done only when someone listens.
  glFinish();
  camera->afterRender.Invoke();
}

void CameraPass::Announce(const Handle<Camera>& camera) {
  // By index, since a listener may enable and disable renderers.
  const auto& renderers = Stage::Current().renderers;
  for (size_t i = 0; i < renderers.size() && camera; ++i) {
    if (camera->cullingMask.Has(renderers[i]->sceneObject->layer)) renderers[i]->willRender.Invoke(camera);
  }
}

void CameraPass::DrawThroughTexture(const Camera& camera, const Handle<PostEffect>& effect, RenderTexture* target) {
  // The texture only grows, so a scale that changes with every frame costs no allocation.
  const Rect pixels = camera.PixelRect();
  // Whole pixels, and at least one each way: 1920 x 1080 at a scale of 0.5 uses 960 x 540 of the
  // texture.
  const Vector2 used = glm::max(glm::floor(pixels.size * Clamp(camera.renderScale, kLeastRenderScale, 1.0f)), 1.0f);
  scratch.SetSize(glm::max(scratch.Size(), pixels.size));
  DrawInto(&scratch);
  // The view fills only the corner at the origin; the composite is given `used` so that it knows
  // how much of the texture counts.
  DrawView(camera, {{}, used}, used, true);

  DrawInto(target);
  SetViewport(pixels);
  composite.Draw(scratch, used, effect, camera.clear == CameraClear::Depth);
  stats.CountDraw(3);
}

void CameraPass::DrawView(const Camera& camera, const Rect& pixels, Vector2 surfaceSize, bool ownsSurface) {
  const Handle<Environment> environment = Environment::Current();
  const bool showsSky = environment && camera.clear == CameraClear::Sky;
  std::optional<Color> background;
  if (!showsSky && camera.clear != CameraClear::Depth) background = camera.backgroundColor;
  // The scratch texture still holds an earlier picture. A camera that clears only depth must
  // therefore clear the colour here as well, to transparent, or old pixels would end up over the
  // target.
  if (ownsSurface && camera.clear == CameraClear::Depth) background = Color::Clear();

  SetViewport(pixels);
  SetScissor(pixels);
  // A clear ignores the viewport and obeys only the scissor. Without it, a camera with a part of
  // the surface would wipe the rest.
  SetCapability(GL_SCISSOR_TEST, pixels != Rect{{}, surfaceSize});
  Clear(background);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);

  view = {camera.Projection() * camera.WorldToView(), camera.sceneObject->GetPosition()};
  if (environment && environment->fog) view.haze = environment;
  Collect(camera);
  // Solid things come first, then the sky, and blended things last, since they mix with what is
  // already behind them.
  DrawItems(solid);
  if (showsSky) {
    sky.Draw(camera, *environment);
    stats.CountDraw(3);
  }
  DrawItems(blended);
}

void CameraPass::Collect(const Camera& camera) {
  solid.clear();
  blended.clear();
  effectCorners.clear();
  const Frustum frustum(view.worldToClip);
  for (Renderer* renderer : Stage::Current().renderers) {
    if (!camera.cullingMask.Has(renderer->sceneObject->layer)) continue;
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
      CollectMesh(*meshRenderer, frustum);
    } else if (auto* effect = dynamic_cast<EffectRenderer*>(renderer)) {
      CollectEffect(*effect, camera);
    }
  }
  // One upload after all effects have added their corners; each item knows its own range in the
  // buffer.
  if (!effectCorners.empty()) Stream<MeshVertex>(GL_ARRAY_BUFFER, effectBuffer, effectCorners);
  SortSolid();
  GatherSolid();
  // Farthest first, as blending needs. Items at the same distance go by their first corner, which
  // keeps their order from flickering between frames.
  std::ranges::sort(blended, {}, [](const Item& item) { return std::pair(-item.distance, item.first); });
}

void CameraPass::SortSolid() {
  // Copies take the distance of the nearest among them, which keeps them together.
  std::ranges::sort(solid, {}, [](const Item& item) { return std::pair(item.Likeness(), item.distance); });
  // Within a run of copies the first is the nearest, and its distance is passed along: copies at
  // 3, 8 and 20 all get 3. The next sort goes from near to far, so that near things can hide far
  // ones before those are shaded.
  for (size_t i = 1; i < solid.size(); ++i) {
    if (solid[i].Likeness() == solid[i - 1].Likeness()) solid[i].distance = solid[i - 1].distance;
  }
  std::ranges::sort(solid, {}, [](const Item& item) { return std::tuple(item.distance, item.first, item.Likeness()); });
}

bool CameraPass::CanGather(size_t index) const {
  const Item& item = solid[index];
  if (!item.mesh || item.count > kMostGatheredCorners) return false;
  const auto isCopy = [&](size_t other) { return other < solid.size() && solid[other].Likeness() == item.Likeness(); };
  // Copies are drawn together in one call anyway. `SortSolid` has put them side by side, so
  // looking at both neighbours is enough.
  if ((index > 0 && isCopy(index - 1)) || isCopy(index + 1)) return false;
  const auto [least, most] = std::ranges::minmax(item.mesh->Indices().subspan(item.first, item.count));
  // `AddGathered` copies every vertex between the least and the greatest index, so a few corners
  // scattered over a large mesh would cost too much.
  return most - least < kMostGatheredCorners;
}

void CameraPass::GatherSolid() {
  gatherable.clear();
  gatheredCorners.clear();
  gatheredIndices.clear();
  for (size_t i = 0; i < solid.size(); ++i) {
    if (CanGather(i)) gatherable.push_back(static_cast<uint32_t>(i));
  }
  // Kin together, each kin in the order of drawing, so that the first of them is where they are all drawn. Solid
  // things cover one another by their depth, so the order among them changes nothing that shows.
  std::ranges::sort(gatherable, {}, [&](uint32_t i) { return std::tuple(solid[i].Kinship(), i); });
  bool gathers = false;
  for (auto kin = gatherable.begin(); kin != gatherable.end();) {
    const auto end =
        std::find_if(kin, gatherable.end(), [&](uint32_t i) { return solid[i].Kinship() != solid[*kin].Kinship(); });
    // A lone item gains nothing from being gathered and keeps its own mesh.
    if (end - kin > 1) {
      // A copy, taken before the loop sets the counts to zero. It keeps the first item's object,
      // material and distance.
      Item gathered = solid[*kin];
      gathered.mesh = nullptr;
      gathered.isGathered = true;
      gathered.first = static_cast<uint32_t>(gatheredIndices.size());
      for (const uint32_t i : std::span(kin, end)) {
        AddGathered(solid[i]);
        // A count of 0 marks the item for removal. With kin at 2, 5 and 9, the gathered item then
        // takes place 2, while 5 and 9 go.
        solid[i].count = 0;
      }
      gathered.count = static_cast<uint32_t>(gatheredIndices.size()) - gathered.first;
      solid[*kin] = gathered;
      gathers = true;
    }
    kin = end;
  }
  if (!gathers) return;
  // Only now, since `gatherable` holds indices into `solid` that erasing would shift.
  std::erase_if(solid, [](const Item& item) { return item.count == 0; });
  // Binding an index buffer changes the bound vertex array, so this one must be bound before the
  // upload, or another mesh's array would lose its indices.
  glBindVertexArray(gatheredArray);
  Stream<MeshVertex>(GL_ARRAY_BUFFER, gatheredVertexBuffer, gatheredCorners);
  Stream<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, gatheredIndexBuffer, gatheredIndices);
}

void CameraPass::AddGathered(const Item& item) {
  const auto indices = item.mesh->Indices().subspan(item.first, item.count);
  const auto [least, most] = std::ranges::minmax(indices);
  const Matrix4 toWorld = item.object->LocalToWorld();
  // As the shader turns the normals of a mesh drawn on its own.
  const glm::mat3 axes(toWorld);
  // The cross products of the axes keep normals square to their surface under uneven scaling, and
  // need no division, so a scale of zero is no trouble. A mirroring transform turns their sign,
  // which the next line undoes. The results are not of unit length.
  glm::mat3 normalToWorld(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
  if (item.isMirrored) normalToWorld = -normalToWorld;
  const auto base = static_cast<uint32_t>(gatheredCorners.size());
  for (const MeshVertex& corner : item.mesh->Vertices().subspan(least, most - least + 1)) {
    gatheredCorners.push_back(
        {Vector3(toWorld * Vector4(corner.position, 1)), normalToWorld * corner.normal, corner.uv, corner.color});
  }
  // Indices are moved from the mesh's vertices to the copied ones: with a base of 100 and a least
  // index of 40, index 42 becomes 102.
  for (const uint32_t index : indices) gatheredIndices.push_back(base + index - least);
}

void CameraPass::CollectMesh(const MeshRenderer& renderer, const Frustum& frustum) {
  const Bounds bounds = renderer.GetBounds();
  if (!frustum.Touches(bounds)) return;
  const SceneObject& object = *renderer.sceneObject;
  Mesh& mesh = *renderer.mesh;
  std::optional<Frustum> localFrustum;
  // Testing clusters pays only when some part is split into several. The frustum is brought into
  // the mesh's space once, so that the clusters' bounds need no transforming.
  if (mesh.Clusters().size() > mesh.Parts().size()) localFrustum.emplace(view.worldToClip * object.LocalToWorld());

  // Ground and other wide things have a near centre but lie behind most else, so the far corner counts.
  const float distance = glm::length(glm::max(glm::abs(bounds.min - view.eye), glm::abs(bounds.max - view.eye)));
  const bool isMirrored = SurfaceShader::IsMirrored(object.LocalToWorld());
  for (const Mesh::Cluster& cluster : mesh.Clusters()) {
    if (localFrustum && !localFrustum->Touches(cluster.bounds)) continue;
    Add({&object, &renderer.MaterialOf(mesh.Parts()[cluster.part]), &mesh, cluster.firstIndex, cluster.indexCount,
         distance, isMirrored});
  }
}

void CameraPass::CollectEffect(EffectRenderer& renderer, const Camera& camera) {
  const auto first = static_cast<uint32_t>(effectCorners.size());
  renderer.AddTriangles(camera, effectCorners);
  // An effect with nothing to show, such as a particle system without particles, makes no item.
  if (effectCorners.size() == first) return;
  const float distance = glm::distance(renderer.sceneObject->GetPosition(), view.eye);
  Add({renderer.sceneObject.Get(), renderer.ShownMaterial().Get(), nullptr, first,
       static_cast<uint32_t>(effectCorners.size()) - first, distance});
}

void CameraPass::Add(const Item& item) {
  // A distance that is not a number has no place in an order and would break the sorts.
  if (std::isnan(item.distance)) return;
  auto& items = item.material->blending == Blending::Opaque ? solid : blended;
  if (!items.empty()) {
    Item& last = items.back();
    const bool isAlike = last.object == item.object && last.material == item.material && last.mesh == item.mesh;
    // Ranges that follow each other become one draw: 300 corners from 0 and 300 from 300 make 600
    // from 0. A culled cluster between them leaves a gap and starts a new item.
    if (isAlike && last.first + last.count == item.first) {
      last.count += item.count;
      return;
    }
  }
  items.push_back(item);
}

void CameraPass::DrawItems(std::span<const Item> items) {
  if (items.empty()) return;
  shader.Begin(view);
  while (!items.empty()) {
    // `places` in `DrawCopies` holds no more than this, so a longer run is split over several
    // calls.
    const size_t most = std::min(items.size(), SurfaceShader::kMostCopies);
    size_t alike = 1;
    while (alike < most && items[alike].Likeness() == items.front().Likeness()) ++alike;
    DrawCopies(items.first(alike));
    items = items.subspan(alike);
  }
}

void CameraPass::DrawCopies(std::span<const Item> copies) {
  using enum SurfaceShader::Subject;
  const Item& item = copies.front();
  std::array<Matrix4, SurfaceShader::kMostCopies> places;
  // Effects and gathered items have their corners in the world already, so they get the identity.
  std::ranges::transform(copies, places.begin(),
                         [](const Item& copy) { return copy.mesh ? copy.object->LocalToWorld() : Matrix4(1); });
  const auto meshSubject = copies.size() > 1 ? Copies : Mesh;
  shader.Apply(*item.material, LightOf(item.object->layer), item.mesh || item.isGathered ? meshSubject : Effect);
  shader.Place(std::span(places).first(copies.size()));
  if (item.mesh) {
    GpuMesh::Bind(*item.mesh);
    // One call draws every copy, each with its own matrix from `places`.
    DrawIndexed(item.first, item.count, copies.size());
  } else if (item.isGathered) {
    // Its corners are in the world already, and turned as their objects turn them.
    if (item.isMirrored) glFrontFace(GL_CCW);
    glBindVertexArray(gatheredArray);
    DrawIndexed(item.first, item.count);
  } else {
    glBindVertexArray(effectArray);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.first), static_cast<GLsizei>(item.count));
  }
  stats.CountDraw(item.count * static_cast<uint32_t>(copies.size()));
}

}  // namespace tarvil::inline engine
