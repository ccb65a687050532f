/*
 * Draws the sector borders by projecting one world point per line through the main camera in each
 * late update. The lines are built late: a new sector count destroys the old ones, and the next
 * late update that finds the player's `spawnGG` builds them again. Switching the display off hides
 * the root but keeps the lines.
 */
#include "battle/aids/battle_zones_ui.h"

#include "engine/scene/world.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleZonesUI, Component) {
  TARVIL_FIELDS(player, mouseLook, mainCamera, contentRoot, lineTemplate, sideLineTemplate, onActive);
  TARVIL_METHODS(SetActive, Switch);
}

void BattleZonesUI::OnCreate() {
  active.Subscribe(this, [this](bool value) {
    contentRoot->sceneObject->SetActive(value);
    onActive.Invoke(value);
  });
  sectorCountProp.Subscribe(this, &BattleZonesUI::OnSectorCountChange);
}

void BattleZonesUI::OnStart() {
  if (const auto worldObj = World::Current().FindComponent<WorldObj>()) sectorCountProp.Set(worldObj->sectorsCount);
}

void BattleZonesUI::OnSectorCountChange(int32_t count) {
  if (count <= 0) return;
  // Both outer edges get a line, so 6 sectors need 7.
  lineCount = count + 1;
  for (const LineInfo& line : lines) line.transform->sceneObject->Destroy();
  lines.clear();
}

void BattleZonesUI::OnLateUpdate() {
  if (lines.empty() && player->spawnGG) SetupLines();
  if (!active.Get()) return;
  const float width = contentRoot->GetWidth();
  for (const auto& [line, anchorPoint] : lines) {
    const Vector3 seen = mainCamera->WorldToViewportPoint(anchorPoint);
    // A negative depth means that the point is behind the camera, where its projected position
    // would mislead.
    line->sceneObject->SetActive(seen.z >= 0);
    // Viewport positions run from 0 to 1 with the middle at 0.5: on a root 1000 wide, 0.75 gives
    // 250. The template's height is kept.
    line->SetAnchoredPosition({(seen.x - 0.5f) * width, line->GetAnchoredPosition().y});
  }
}

void BattleZonesUI::SetupLines() {
  const int32_t last = lineCount - 1;
  for (int32_t i = 0; i <= last; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(last);
    const float angle = mouseLook->zeroAngle + Lerp(mouseLook->rotXMin, mouseLook->rotXMax, share);
    const auto line = Instantiate(i == 0 || i == last ? sideLineTemplate : lineTemplate, contentRoot->sceneObject);
    lines.push_back({RectTransform::Of(line), player->spawnGG->GetPosition() + AngleAxis(angle, kUp) * kForward});
  }
}

}  // namespace tarvil::battle
