/*
 * Registers the base value types for reflection and gives many of them a compact JSON form. Each
 * reader returns whether it recognised the form of the JSON, and the TARVIL_REFLECT blocks below
 * attach it to its type through ReadWith. The readers build on each other through JsonReader: a
 * curve reads its keys, and keys, rects and rotations read plain vectors.
 */
#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/base/math/math.h"
#include "engine/base/time/date_time.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

/// `[1, 2, 3]`, or one number for every part.
template <class Vector>
bool ReadVector(Vector& vector, const Json& json, JsonReader& reader) {
  // For a Vector3, the number 2 gives (2, 2, 2), and the size check below then returns true. An
  // array of the wrong length, such as `[1, 2]`, returns false there and leaves the vector
  // untouched.
  if (json.IsNumber()) vector = Vector(reader.Read<float>(json));
  if (json.Items().size() != Vector::length()) return json.IsNumber();
  for (int i = 0; i < Vector::length(); ++i) reader.ReadInto(vector[i], json.Items()[i]);
  return true;
}

/// `[pitch, yaw, roll]`
bool ReadRotation(Quaternion& rotation, const Json& json, JsonReader& reader) {
  // The array holds three Euler angles, not the four components x, y, z and w that are registered
  // as fields. A single number is refused, although Vector3 itself would take one.
  if (json.IsArray()) rotation = FromEuler(reader.Read<Vector3>(json));
  return json.IsArray();
}

bool ReadColor(Color& color, const Json& json, JsonReader&) {
  const auto parsed = Color::Parse(json.TextOr(""));
  // Assigned only after parsing succeeds, so text that is not a colour keeps the former value.
  if (parsed) color = *parsed;
  return parsed.has_value();
}

/// `[x, y, width, height]`
bool ReadRect(Rect& rect, const Json& json, JsonReader& reader) {
  // Without this check a lone number would pass as a Vector4, and 5 would become a rect at (5, 5)
  // of size (5, 5).
  if (!json.IsArray()) return false;
  const auto parts = reader.Read<Vector4>(json);
  // The last two numbers are a size, not the opposite corner: `[10, 20, 300, 40]` reaches from
  // (10, 20) to (310, 60).
  rect = {{parts.x, parts.y}, {parts.z, parts.w}};
  return true;
}

/// `[time, value]` or `[time, value, inTangent, outTangent]`
bool ReadCurveKey(CurveKey& key, const Json& json, JsonReader& reader) {
  if (!json.IsArray()) return false;
  // The short form gets flat tangents: `[0.5, 1]` becomes time 0.5, value 1 and both tangents 0.
  const Vector4 parts =
      json.Items().size() == 2 ? Vector4(reader.Read<Vector2>(json), 0, 0) : reader.Read<Vector4>(json);
  key = {parts.x, parts.y, parts.z, parts.w};
  return true;
}

/// A list of keys, or `linear` or `ease` from (0, 0) to (1, 1).
bool ReadCurve(Curve& curve, const Json& json, JsonReader& reader) {
  if (json.IsArray()) {
    reader.ReadInto(curve.keys, json);
  } else if (json == Json("linear")) {
    curve = Curve::Linear();
  } else if (json == Json("ease")) {
    curve = Curve::EaseInOut();
  } else {
    // Any other JSON leaves the curve as it was.
    return false;
  }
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

// A field of this type keeps its JSON as it stands, in both directions, so its content needs no
// reflected type.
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

TARVIL_REFLECT(CurveKey) {
  TARVIL_FIELDS(time, value, inTangent, outTangent);
  type.ReadWith<ReadCurveKey>();
}

TARVIL_REFLECT(Curve) {
  TARVIL_FIELDS(keys);
  type.ReadWith<ReadCurve>();
}

// Gradients and their keys have no compact form here and register only their fields.
TARVIL_REFLECT(GradientKey) { TARVIL_FIELDS(time, color); }
TARVIL_REFLECT(Gradient) { TARVIL_FIELDS(keys); }
TARVIL_REFLECT(DateTime) { TARVIL_METHODS(UnixSeconds); }
TARVIL_REFLECT(TimeSpan) { TARVIL_METHODS(TotalSeconds); }

TARVIL_REFLECT(Rect) {
  TARVIL_FIELDS(min, size);
  type.ReadWith<ReadRect>();
}

}  // namespace tarvil::inline engine
