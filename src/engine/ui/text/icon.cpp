/*
 * Draws one icon by looking its name up in the icon font each time the mesh is built, and refuses
 * an unknown name while a scene is read.
 */
#include "engine/ui/text/icon.h"

#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyphs.h"

namespace tarvil::inline engine {
namespace {

bool CheckName(Icon&, const Json& json, JsonReader&) {
  const Json& name = json.Get("icon");
  // A missing or empty name passes and stands for no icon.
  if (name.TextOr("").empty() || Icon::Exists(name.AsText())) return false;
  throw DocumentError(
      name, fmt::format("the icon font has no {}; docs/interface.md says how to list its icons", name.AsText()));
}

}  // namespace

TARVIL_REFLECT(Icon, Graphic) {
  TARVIL_STORED_PROPERTIES(Icon);
  TARVIL_METHODS(SetIcon);
  type.ReadWith<CheckName>();
}

bool Icon::Exists(std::string_view name) { return Font::Get(FontFace::Icons).GlyphNamed(name) != 0; }

void Icon::SetIcon(String value) { ChangeLook(icon, std::move(value)); }

void Icon::BuildMesh(UiMesh& mesh, const Rect& rect) {
  if (icon.empty()) return;
  const uint32_t index = Font::Get(FontFace::Icons).GlyphNamed(icon);
  // The shorter side sets the size, so 48 by 30 gives 30 before snapping.
  if (index != 0) AddIcon(mesh, index, mesh.Snap(std::min(rect.size.x, rect.size.y)), rect.Center(), GetColor());
}

}  // namespace tarvil::inline engine
