#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

/// `[1, 2, 3]`, or one number for every part.
template <class Vector>
bool ReadVector(Vector& vector, const Json& json, JsonReader& reader) {
  if (json.IsNumber()) vector = Vector(reader.Read<float>(json));
  if (json.Items().size() != Vector::length()) return json.IsNumber();
  for (int i = 0; i < Vector::length(); ++i) reader.ReadInto(vector[i], json.Items()[i]);
  return true;
}

/// `[pitch, yaw, roll]`
bool ReadRotation(Quaternion& rotation, const Json& json, JsonReader& reader) {
  if (json.IsArray()) rotation = FromEuler(reader.Read<Vector3>(json));
  return json.IsArray();
}

bool ReadColor(Color& color, const Json& json, JsonReader&) {
  const auto parsed = Color::Parse(json.TextOr(""));
  if (parsed) color = *parsed;
  return parsed.has_value();
}

/// `[x, y, width, height]`
bool ReadRect(Rect& rect, const Json& json, JsonReader& reader) {
  if (!json.IsArray()) return false;
  const auto parts = reader.Read<Vector4>(json);
  rect = {{parts.x, parts.y}, {parts.z, parts.w}};
  return true;
}

bool ReadVerbatim(Json& target, const Json& json, JsonReader&) {
  target = json;
  return true;
}

Json WriteVerbatim(const Json& json) { return json; }

}  // namespace

TARVIL_REFLECT(Record) {}
TARVIL_REFLECT(Tracked) {}

TARVIL_REFLECT(Json) {
  type.ReadWith<ReadVerbatim>();
  type.WriteWith<WriteVerbatim>();
}

TARVIL_REFLECT(Vector2) {
  TARVIL_FIELDS(x, y);
  type.ReadWith<ReadVector<Vector2>>();
}

TARVIL_REFLECT(Vector3) {
  TARVIL_FIELDS(x, y, z);
  type.ReadWith<ReadVector<Vector3>>();
}

TARVIL_REFLECT(Vector4) {
  TARVIL_FIELDS(x, y, z, w);
  type.ReadWith<ReadVector<Vector4>>();
}

TARVIL_REFLECT(Quaternion) {
  TARVIL_FIELDS(x, y, z, w);
  type.ReadWith<ReadRotation>();
}

TARVIL_REFLECT(Color) {
  TARVIL_FIELDS(r, g, b, a);
  type.ReadWith<ReadColor>();
}

TARVIL_REFLECT(Rect) {
  TARVIL_FIELDS(min, size);
  type.ReadWith<ReadRect>();
}

}  // namespace tarvil::inline engine
