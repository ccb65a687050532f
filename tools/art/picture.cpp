/*
 * Turns a recipe into an image by one of three routes: a painted pattern, a decoded image file or
 * a rendered view of models. A view first gathers its camera, lighting and props, then hands them
 * to Render. All three routes end in Shrink, which is given the recipe's size.
 */
#include "art/picture.h"

#include "art/model_builder.h"
#include "art/rasteriser.h"

namespace tarvil::art {
namespace {

constexpr float kLargestSide = 4096;

Camera ReadCamera(const Value& recipe) {
  recipe.AllowOnly("at turn fov fill");
  Camera camera{Placement::Read(recipe), recipe.Number("fov", 20)};
  // Without `at` the camera has no position of its own, so `fill` is set and Canvas::Frame finds
  // the distance.
  if (!recipe.Find("at")) camera.fill = recipe.Number("fill", 0.92f);
  return camera;
}

/// A key light over the camera's left shoulder.
Lighting StudioLighting(const Camera& camera) {
  return {camera.placement.rotation * FromEuler({42, 35, 0}), {0.68f, 0.65f, 0.6f}, {0.6f, 0.62f, 0.68f}, 1};
}

Lighting OutdoorLighting(const Value& recipe) {
  recipe.AllowOnly("sun sunColor ambient zenith horizon fog");
  return {.sun = FromEuler(recipe["sun"].Triple()),
          .sunColor = recipe["sunColor"].Rgb(),
          .ambient = recipe["ambient"].Rgb(),
          .hasSky = true,
          .zenith = recipe["zenith"].Rgb(),
          .horizon = recipe["horizon"].Rgb(),
          .fog = recipe["fog"].Pair()};
}

std::vector<Prop> ReadProps(const Value& recipe, RecipeFiles& files) {
  std::vector<Prop> props;
  for (const auto& entries : recipe["models"].Items()) {
    entries.AllowOnly("model on at turn scale each repeat with if");
    for (const auto& entry : entries.Copies()) {
      const Value source = entry["model"];
      // A file opens in a fresh scope with just its own definitions, while a map written in place
      // keeps this entry's variables.
      Prop prop{BuildModel(source.IsMap() ? source : files.Open(source)), Placement::Read(entry).Matrix()};
      if (const auto marker = entry.Find("on")) {
        if (props.empty()) marker->Fail("'on' names a node of the first model");
        const auto& [stage, matrix] = props.front();
        // Reads from right to left: the prop's own placement, the node's rest pose, then the first
        // prop's place in the world.
        prop.matrix = matrix * stage.ToModel(stage.NodeIndex(marker->Text(), *marker), stage.rest) * prop.matrix;
      }
      props.push_back(std::move(prop));
    }
  }
  return props;
}

}  // namespace

Image BuildPicture(const Value& recipe, RecipeFiles& files) {
  recipe.AllowOnly("include define file each repeat with if size pattern copy models camera light");
  const Vector2 size = recipe["size"].Pair();
  if (glm::clamp(size, 1.0f, kLargestSide) != size) recipe["size"].Fail("the size is out of range");
  // A pattern of 64 by 64 is painted at 128 by 128, which gives four painted pixels for each final
  // one.
  if (const auto pattern = recipe.Find("pattern")) return Shrink(PaintPattern(*pattern, size * 2.0f), size);
  if (const auto copy = recipe.Find("copy")) return Shrink(DecodeImage(files.Read(copy->Text()), copy->Text()), size);

  const Camera camera = ReadCamera(recipe["camera"]);
  const auto light = recipe.Find("light");
  return Render(ReadProps(recipe, files), camera, light ? OutdoorLighting(*light) : StudioLighting(camera), size);
}

}  // namespace tarvil::art
