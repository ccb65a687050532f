/*
 * Builds small models and pictures in memory, decodes them and checks both the result and the
 * refusal of damaged input. TriangleDocument gives the JSON part of a model and Glb packs it with
 * matching binary data, so a test can change one value in the JSON and leave the rest intact. The
 * decoder mirrors x, which is why expected positions, rotations and clip values have the opposite
 * sign to the file's.
 */
#include "engine/base/data/json.h"
#include "engine/render/model.h"

namespace tarvil {
namespace {

std::string BytesOf(const auto& items) {
  return {reinterpret_cast<const char*>(std::data(items)), std::span(items).size_bytes()};
}

/// One triangle that faces +z, on a turned child of "Arm", and a clip that moves "Arm" along x.
Json TriangleDocument() {
  // The 80 bytes hold three positions at 0, two key times at 36, two key values at 44 and three
  // indices at 68. These offsets must match the order in which Glb writes its numbers. The child
  // comes before its parent in the list, so the decoder has to reorder the nodes.
  return Json::Parse(R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}], "buffers": [{"byteLength": 80}],
    "nodes": [{"name": "Hand", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]},
              {"name": "Arm", "translation": [1, 2, 3], "children": [0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"name": "camo"}],
    "bufferViews": [{"buffer": 0, "byteLength": 80}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 68, "componentType": 5125, "type": "SCALAR", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC3", "count": 2}],
    "animations": [{"name": "wave", "samplers": [{"input": 2, "output": 3}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]})");
}

std::string Glb(const Json& document) {
  std::string text = document.Dump();
  // Chunks must have a length that is a multiple of 4, and JSON is padded with spaces: 61 bytes
  // become 64.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1.5f, 0, 0, 0, 4, 0, 0};
  const std::string data = BytesOf(numbers) + BytesOf(std::array<uint32_t, 3>{0, 1, 2});
  const auto word = [](size_t value) { return BytesOf(std::array{static_cast<uint32_t>(value)}); };
  // A length of 4 takes in the literal's closing zero, which is part of the chunk's type.
  const std::string chunks = word(text.size()) + "JSON" + text + word(data.size()) + std::string("BIN", 4) + data;
  // The total length counts the 12 bytes of this header too.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(ModelDecoding, TurnsTheFileIntoTheGamesAxes) {
  const Ref<Model> model = Model::Decode(Glb(TriangleDocument()));

  ASSERT_EQ(model->nodes.size(), 2u);
  // Parents come first in the model, so "Arm", node 1 in the file, is node 0 here, and the clip's
  // channel below must follow it.
  EXPECT_EQ(model->nodes[0].position, Vector3(-1, 2, 3));
  EXPECT_EQ(model->nodes[1].path, "Arm/Hand");
  EXPECT_NEAR((model->nodes[1].rotation * kForward).x, -1, 1e-5f);

  const Ref<Mesh> mesh = model->FindMesh("Hand");
  const auto corner = [&](int index) { return mesh->Vertices()[mesh->Indices()[index]].position; };
  EXPECT_EQ(mesh->GetBounds().min, Vector3(-1, 0, 0));
  // Mirroring x alone would turn the triangle to face -z, so the order of its corners has to be
  // reversed as well.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  EXPECT_EQ(mesh->Parts().front().material->name, "camo");

  const Model::Clip* clip = model->FindClip("wave");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->duration, 1.5f);
  EXPECT_EQ(clip->channels.at(0).node, 0);
  EXPECT_EQ(clip->channels.at(0).values.at(1), Vector4(-4, 0, 0, 0));
}

TEST(ModelDecoding, ReportsDamage) {
  // One wrong value per case: ranges that run past the 80 bytes, an index 2 with only two
  // vertices, views and meshes that do not exist, fewer key values than times, two nodes that are
  // each other's child, and a buffer that names a file.
  const struct {
    const char* list;
    int index;
    const char* key;
    Json value;
  } cases[] = {
      {"accessors", 0, "count", 1000},
      {"accessors", 0, "count", 2},
      {"accessors", 0, "byteOffset", 60},
      {"accessors", 0, "bufferView", 7},
      {"accessors", 3, "count", 1},
      {"bufferViews", 0, "byteOffset", 1000},
      {"nodes", 0, "mesh", 5},
      {"nodes", 0, "children", Json::Array{1}},
      {"buffers", 0, "uri", "/etc/passwd"},
  };
  for (const auto& [list, index, key, value] : cases) {
    SCOPED_TRACE(fmt::format("{}[{}].{}", list, index, key));
    Json document = TriangleDocument();
    // Adds the key where the document lacks it, such as the byteOffset of the first accessor.
    document[list].EditItems()[index][key] = value;
    EXPECT_THROW(Model::Decode(Glb(document)), FormatError);
  }

  const std::string whole = Glb(TriangleDocument());
  for (size_t size = 0; size < whole.size(); size += 7) EXPECT_THROW(Model::Decode(whole.substr(0, size)), FormatError);
}

TEST(PictureDecoding, KeepsEveryPixelAndReportsDamage) {
  // An odd width and height: rows without padding are turned over in place, around a middle row that stays.
  Bitmap picture(3, 3);
  // The diagonal differs from row to row and the channels from one another, so a flipped picture
  // or swapped channels would show.
  for (int y = 0; y < 3; ++y) picture.At(y, y) = {10, static_cast<uint8_t>(20 * y), 30, 40};
  const std::string png = picture.EncodePng();

  const Bitmap decoded = Bitmap::Decode(png);
  EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), picture.Pixels()));
  // A copy has pixels of its own, apart from the decoder's memory that the decoded picture keeps.
  Bitmap copy = decoded;
  copy.At(0, 0) = {};
  EXPECT_EQ(decoded.At(0, 0), picture.At(0, 0));
  const Bitmap moved = std::move(copy);
  EXPECT_TRUE(copy.Pixels().empty());
  EXPECT_EQ(moved.At(0, 0), Color32{});
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
    EXPECT_THROW(Texture::Decode(bytes), FormatError);
  }
}

TEST(PictureDecoding, ReadsTheSizeFromTheHeaderAlone) {
  const std::string png = Bitmap(300, 2).EncodePng();
  // The start of a JPEG file up to its frame header, which gives the height before the width.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xFF\xC2\x00\x11\x08\x00\x02\x01\x2C\x03", 19);
  // 24 bytes are just enough for a PNG: 8 of signature, 8 of chunk length and type, then 4 each
  // for width and height.
  for (const std::string& bytes : {png, png.substr(0, 24), jpeg})
    EXPECT_EQ(Bitmap::ReadSize(bytes), glm::ivec2(300, 2));

  std::string huge = png;
  // Byte 16 is the highest of the width, which now exceeds two billion.
  huge[16] = '\x7F';
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 20), jpeg.substr(0, 12), huge}) {
    EXPECT_THROW(Bitmap::ReadSize(bytes), FormatError);
    EXPECT_THROW(Texture::Open(bytes), FormatError);
  }
  const Ref<Texture> opened = Texture::Open(png);
  EXPECT_EQ(opened->Size(), Vector2(300, 2));
  // Opening has read only the size, and no pixels are decoded yet.
  EXPECT_TRUE(opened->Pixels().Pixels().empty());
}

}  // namespace
}  // namespace tarvil
