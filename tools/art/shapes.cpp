/*
 * Turns the shape keys of a node into a triangle mesh. MakeShape goes by the first shape key it
 * finds and hands the numbers to the matching builder. Most builders describe a stack of rings,
 * which Skin walls, caps and turns outwards, so they may run their rings either way round but must
 * give one stack rings of equal length. Terrain is an open sheet and lays its own triangles. A
 * ring may collapse to a point, because AddTriangle drops what has no area.
 */
#include "art/shapes.h"

namespace tarvil::art {
namespace {

using Outline = std::vector<Vector2>;
using Ring = std::vector<Vector3>;

constexpr float kTinyArea = 1e-10f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

void AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
  if (glm::length(glm::cross(b - a, c - a)) > kTinyArea) mesh.push_back({{a, b, c}});
}

/// Fills a ring that may be concave, by cutting off one ear after another.
void AddCap(Mesh& mesh, Ring ring) {
  // The fan's cross products add up along the ring's normal even where the ring is concave, as
  // reversed triangles subtract. A ring collapsed to a point gives zero, so no corner passes
  // isLeft and no cap is made.
  Vector3 normal(0);
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
  const auto isLeft = [&](Vector3 from, Vector3 to, Vector3 point) {
    return glm::dot(glm::cross(to - from, point - from), normal) > 0;
  };
  // Counts refusals in a row: after a whole lap without an ear the loop gives up instead of
  // circling for ever.
  std::size_t misses = 0;
  for (std::size_t i = 0; ring.size() >= 3 && misses < ring.size(); i = (i + 1) % ring.size()) {
    const Vector3 a = ring[(i + ring.size() - 1) % ring.size()];
    const Vector3 b = ring[i];
    const Vector3 c = ring[(i + 1) % ring.size()];
    const auto isInside = [&](Vector3 p) {
      return p != a && p != b && p != c && !isLeft(b, a, p) && !isLeft(c, b, p) && !isLeft(a, c, p);
    };
    if (!isLeft(a, b, c) || std::ranges::any_of(ring, isInside)) {
      ++misses;
      continue;
    }
    AddTriangle(mesh, a, b, c);
    // The next corner slides into place i and is stepped past, so a square loses its corners 0 and
    // 2 and becomes two triangles.
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
}

/// The closed skin over rings of equal length, facing outwards whichever way they run.
Mesh Skin(const std::vector<Ring>& rings) {
  Mesh mesh;
  for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
    const Ring& low = rings[level];
    const Ring& high = rings[level + 1];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      AddTriangle(mesh, low[i], low[next], high[next]);
      AddTriangle(mesh, low[i], high[next], high[i]);
    }
  }
  // Walls run forwards along the first ring, so its cap must run backwards for both to face the
  // same way.
  AddCap(mesh, Ring(rings.front().rbegin(), rings.front().rend()));
  AddCap(mesh, rings.back());

  // Six times the signed volume, negative when the faces look inwards. Measuring from a corner of
  // the shape keeps the terms small when it lies far from zero.
  float volume = 0;
  const Vector3 origin = rings.front().front();
  for (const auto& face : mesh) {
    volume += glm::dot(face.corners[0] - origin, glm::cross(face.corners[1] - origin, face.corners[2] - origin));
  }
  if (volume < 0) {
    for (auto& face : mesh) std::swap(face.corners[1], face.corners[2]);
  }
  return mesh;
}

Mesh Turned(Mesh mesh, const Matrix4& matrix) {
  for (auto& face : mesh) face = face.Transformed(matrix);
  return mesh;
}

/// A level rectangle with its corners cut off.
Ring Rectangle(Vector3 center, Vector2 size, float cut) {
  // Lists half of the corners; the rest are these negated about the centre. Size (4, 2) with cut
  // 0.5 gives (2, 0.5), (1.5, 1), (-1.5, 1), (-2, 0.5) first. A cut above zero makes eight corners
  // instead of four, so one skin cannot mix the two.
  const Vector2 half = size * 0.5f;
  const Vector2 inner = half - cut;
  const Outline corners = cut > 0
                              ? Outline{{half.x, inner.y}, {inner.x, half.y}, {-inner.x, half.y}, {-half.x, inner.y}}
                              : Outline{half, {-half.x, half.y}};
  Ring ring;
  for (const float side : {1.0f, -1.0f}) {
    for (const Vector2& corner : corners) ring.push_back(center + side * Vector3(corner.x, 0, corner.y));
  }
  return ring;
}

Mesh Box(Vector3 size, float bevel, Vector2 taper) {
  const Vector2 bottom(size.x, size.z);
  const Vector2 top = bottom * taper;
  const Vector3 up = kUp * size.y * 0.5f;
  if (bevel <= 0) return Skin({Rectangle(-up, bottom, 0), Rectangle(up, top, 0)});
  const float capCut = bevel * 0.4f;
  // The ends are drawn in by the bevel on each side: a height of 2 with bevel 0.1 has rings at -1,
  // -0.9, 0.9 and 1.
  return Skin({Rectangle(-up, bottom - 2 * bevel, capCut), Rectangle(kUp * bevel - up, bottom, bevel),
               Rectangle(up - kUp * bevel, top, bevel), Rectangle(up, top - 2 * bevel, capCut)});
}

std::vector<Value> AtLeast(std::size_t count, const Value& list) {
  auto items = list.Items();
  if (items.size() < count) list.Fail(fmt::format("expected a list of {} or more", count));
  return items;
}

/// Sections of [y, width, depth, z, x].
Mesh Loft(const Value& sections, float round) {
  std::vector<Ring> rings;
  for (const auto& section : AtLeast(2, sections)) {
    auto numbers = section.Numbers(3);
    numbers.resize(5);
    // The floor keeps the cut above zero for a section without width or depth, which would
    // otherwise have four corners among rings of eight.
    const float cut = round * std::max(std::min(numbers[1], numbers[2]), 1e-4f);
    rings.push_back(Rectangle({numbers[4], numbers[0], numbers[3]}, {numbers[1], numbers[2]}, cut));
  }
  return Skin(rings);
}

/// Sections of [y, radius]. Roughness runs mostly in upright ribs, as on a cliff.
Mesh Lathe(const Value& sections, const Value& node) {
  const int sides = std::max(3, static_cast<int>(node.Number("sides", 8)));
  const float rough = node.Number("rough", 0);
  const auto roll = [&] { return rough > 0 ? node.Random().Between(-rough, rough) : 0; };
  // One draw per side, shared by all sections, makes the ribs, and a smaller fresh draw is added
  // at each corner. With rough 0.1 a radius stays within 13% of the profile's, and a radius of 0
  // stays 0, so tips stay closed.
  std::vector<float> ribs(sides);
  std::ranges::generate(ribs, roll);

  std::vector<Ring> rings;
  for (const auto& section : AtLeast(2, sections)) {
    const Vector2 profile = section.Pair();
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const float angle = glm::two_pi<float>() * (side + 0.5f) / sides;
      const float radius = profile.y * (1 + ribs[side] + roll() * 0.3f);
      ring.emplace_back(std::sin(angle) * radius, profile.x, std::cos(angle) * radius);
    }
  }
  return Skin(rings);
}

Mesh Beams(const Value& points, float width) {
  Mesh mesh;
  std::optional<Vector3> from;
  for (const auto& point : AtLeast(2, points)) {
    const Vector3 to = point.Triple();
    if (from) {
      const Vector3 span = to - *from;
      // An up direction along the span would leave the roll undefined, so a beam within about 8
      // degrees of upright uses another.
      const Vector3 up = std::abs(glm::normalize(span).y) > 0.99f ? kForward : kUp;
      const Placement middle{*from + span * 0.5f, LookRotation(span, up)};
      std::ranges::copy(Turned(Box({width, width, glm::length(span)}, 0, {1, 1}), middle.Matrix()),
                        std::back_inserter(mesh));
    }
    from = to;
  }
  return mesh;
}

Outline Inset(const Outline& outline, float distance) {
  const std::size_t count = outline.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  Outline inner;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vector2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
    // The left normals of both edges, scaled so that each edge moves by the distance. At (0, 0) of
    // a counter-clockwise unit square this is (1, 1), so 0.1 moves the corner to (0.1, 0.1); a
    // clockwise outline has a negative area, which flips the sign. The lower bound stops a sharp
    // corner at about 2.6 times the distance.
    const Vector2 mitre = Vector2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
    inner.push_back(outline[i] + mitre * std::copysign(distance, area));
  }
  return inner;
}

/// An outline of [x, y] given thickness along z. With a `peak`, the side that faces -z rises to a point.
Mesh Plate(const Outline& outline, const Value& node, float bevel) {
  const auto at = [](const Outline& points, float z) {
    Ring ring;
    for (const Vector2& point : points) ring.emplace_back(point, z);
    return ring;
  };
  const float half = node["width"].Number() / 2;
  // The peak is a ring whose corners all lie at x and y 0, so the walls run together there. It
  // takes precedence over a bevel.
  if (const auto peak = node.Find("peak")) {
    return Skin(
        {at(outline, half), at(outline, -half), at(Outline(outline.size(), Vector2(0)), -half - peak->Number())});
  }
  if (bevel <= 0) return Skin({at(outline, half), at(outline, -half)});
  const Outline inner = Inset(outline, bevel);
  // The bevel is as deep as it is wide: width 1 with bevel 0.1 has rings at 0.5, 0.4, -0.4 and
  // -0.5.
  return Skin({at(inner, half), at(outline, half - bevel), at(outline, bevel - half), at(inner, -half)});
}

Outline ReadOutline(const Value& points) {
  Outline outline;
  for (const auto& point : AtLeast(3, points)) outline.push_back(point.Pair());
  return outline;
}

/// [points, outer radius, inner radius]
Outline Star(const Value& star) {
  const auto numbers = star.Numbers(3);
  const int corners = 2 * std::max(2, static_cast<int>(numbers[0]));
  Outline outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = glm::two_pi<float>() * i / corners;
    outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * numbers[1 + i % 2]);
  }
  return outline;
}

Mesh UnitBall(int detail) {
  constexpr float kRingHeight = 0.4472f;
  const auto ring = [](float y, float radius, float phase) {
    Ring points;
    for (int i = 0; i < 5; ++i) {
      const float angle = glm::two_pi<float>() * (i + phase) / 5;
      points.emplace_back(std::sin(angle) * radius, y, std::cos(angle) * radius);
    }
    return points;
  };
  // An icosahedron. Height 0.4472 and radius 0.8944 put the middle corners at distance 1, and the
  // half step between those two rings makes the triangles even. The poles are rings of five equal
  // points, to match in length.
  Mesh mesh = Skin({ring(-1, 0, 0), ring(-kRingHeight, 2 * kRingHeight, 0), ring(kRingHeight, 2 * kRingHeight, -0.5f),
                    ring(1, 0, 0)});
  for (int level = 0; level < detail; ++level) {
    // The old faces are taken out first, as the loop refills the mesh. Each becomes four, with the
    // new corners pushed onto the sphere: 20, 80, 320.
    for (const auto& face : std::exchange(mesh, {})) {
      const auto [a, b, c] = face.corners;
      const Vector3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
      mesh.insert(mesh.end(), {{{a, ab, ca}}, {{ab, b, bc}}, {{ca, bc, c}}, {{ab, bc, ca}}});
    }
  }
  return mesh;
}

Mesh Ball(Vector3 radii, const Value& node) {
  const float rough = node.Number("rough", 0);
  const auto seed = rough > 0 ? static_cast<uint32_t>(node.Random().Between(0, 1e6f)) : 0;
  Mesh mesh = UnitBall(static_cast<int>(node.Number("detail", 0)));
  for (auto& face : mesh) {
    for (auto& corner : face.corners) {
      // Faces hold their own copies of a shared corner, so the roughness is looked up by rounded
      // position to move the copies together. The top (0, 1, 0) has the key (0, 100, 0).
      const glm::ivec3 key = glm::round(corner * 100.0f);
      corner *= radii * (1 + rough * (2 * Hash(key.x + key.y * 1000, key.z, seed) - 1));
    }
  }
  return mesh;
}

/// [start, end, cells, next end, cells, ...]
std::vector<float> GridLines(const Value& stretches) {
  const auto numbers = stretches.Numbers(3);
  std::vector<float> lines{numbers[0]};
  for (std::size_t i = 1; i + 1 < numbers.size(); i += 2) {
    // A stretch starts from the last line without repeating it: [0, 10, 5, 30, 4] gives 0, 2, 4,
    // 6, 8, 10 and then 15, 20, 25, 30.
    const float start = lines.back();
    for (int cell = 1; cell <= numbers[i + 1]; ++cell) lines.push_back(Lerp(start, numbers[i], cell / numbers[i + 1]));
  }
  return lines;
}

Mesh Terrain(const Value& terrain) {
  terrain.AllowOnly("x z hills waves jitter");
  const auto xs = GridLines(terrain["x"]);
  const auto zs = GridLines(terrain["z"]);
  const float jitter = terrain.Number("jitter", 0);
  std::vector<std::vector<float>> hills;
  for (const auto& hill : terrain.Items("hills")) hills.push_back(hill.Numbers(4));
  Outline waves;
  for (const auto& wave : terrain.Items("waves")) waves.push_back(wave.Pair());

  // Works from the column and row alone, so neighbouring cells agree on their shared corners and
  // leave no gap, even with jitter.
  const auto point = [&](int column, int row) {
    const Vector2 shift(Hash(column, row, 1) - 0.5f, Hash(column, row, 2) - 0.5f);
    const Vector2 spot = Vector2(xs[column], zs[row]) + shift * jitter;
    float height = 0;
    for (const auto& hill : hills) {
      height += hill[3] * (1 - glm::smoothstep(0.0f, hill[2], glm::distance(spot, Vector2(hill[0], hill[1]))));
    }
    for (const Vector2& wave : waves) height += wave.y * (Noise(spot / wave.x, 7) - 0.5f);
    return Vector3(spot.x, height, spot.y);
  };
  Mesh mesh;
  for (int row = 0; row + 1 < std::ssize(zs); ++row) {
    for (int column = 0; column + 1 < std::ssize(xs); ++column) {
      std::array quad{point(column, row), point(column, row + 1), point(column + 1, row + 1), point(column + 1, row)};
      // Turning the corners by one swaps the diagonal in alternate cells, like a chequerboard, and
      // leaves the facing as it was.
      if ((row + column) % 2) std::ranges::rotate(quad, quad.begin() + 1);
      AddTriangle(mesh, quad[0], quad[1], quad[2]);
      AddTriangle(mesh, quad[0], quad[2], quad[3]);
    }
  }
  return mesh;
}

}  // namespace

Mesh MakeShape(const Value& node, bool coarse) {
  const float bevel = coarse ? 0 : node.Number("bevel", 0);
  if (const auto size = node.Find("box")) {
    const auto taper = node.Find("taper");
    return Box(size->Triple(), bevel, taper ? taper->Pair() : Vector2(1));
  }
  if (const auto radii = node.Find("ball")) return Ball(radii->Triple(), node);
  if (const auto sections = node.Find("lathe")) return Lathe(*sections, node);
  // A lathe laid over, so that its axis runs along z.
  if (const auto sections = node.Find("tube"))
    return Turned(Lathe(*sections, node), glm::mat4_cast(FromEuler({90, 0, 0})));
  if (const auto sections = node.Find("loft")) return Loft(*sections, node.Number("round", 0.28f));
  if (const auto points = node.Find("beam")) return Beams(*points, node["width"].Number());
  if (const auto points = node.Find("plate")) return Plate(ReadOutline(*points), node, bevel);
  if (const auto star = node.Find("star")) return Plate(Star(*star), node, bevel);
  // A plate turned about y, so that its thickness runs along x.
  if (const auto points = node.Find("extrude")) {
    return Turned(Plate(ReadOutline(*points), node, bevel), glm::mat4_cast(FromEuler({0, -90, 0})));
  }
  if (const auto terrain = node.Find("terrain")) return Terrain(*terrain);
  return {};
}

}  // namespace tarvil::art
