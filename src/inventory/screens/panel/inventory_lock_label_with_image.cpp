/*
 * Shows the lock with the picture of the needed rank or insignia and keeps the text that a press
 * will explain. Both public requests prepare a picture task and a text, and Show finishes them in
 * one place.
 */
#include "inventory/screens/panel/inventory_lock_label_with_image.h"

#include "content/cache/resources_service.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryLockLabelWithImage, Component) {
  TARVIL_FIELDS(imageRank, windowYouNeedRank, asyncSpriteDataSetArray, needRankLabel, needInsigniaLabel, rankLocalize,
                insigniaLocalized, needRankFormat, needInsigniaFormat);
  TARVIL_METHODS(OnPressThis);
}

Task<> InventoryLockLabelWithImage::ShowYouNeedRank(int32_t levelRank) {
  return Show(true, content::ResourcesService::Get().GetRankSpriteByIndexAsync(levelRank),
              Format(needRankFormat.ToString(), rankLocalize->Localize(levelRank)));
}

Task<> InventoryLockLabelWithImage::ShowYouNeedInsignia(String insigniaName) {
  Log::Info("{}", insigniaName);
  // The sprite is looked up by the lower-case name, the translation by the name as given.
  return Show(false, asyncSpriteDataSetArray->LoadSpriteByNameAsync(ToLower(insigniaName)),
              Format(needInsigniaFormat.ToString(), insigniaLocalized->Localize(insigniaName)));
}

Task<> InventoryLockLabelWithImage::Show(bool isRank, Task<Ref<Sprite>> picture, String text) {
  // A newer request cancels this token, so a slow picture cannot overwrite a later one.
  const CancellationToken token = latest.Restart();
  needRankLabel->SetActive(isRank);
  needInsigniaLabel->SetActive(!isRank);
  sceneObject->Show();
  const Ref<Sprite> sprite = co_await picture;
  if (token.IsCancelled()) co_return;
  // Picture and explanation change together after the load; until then a press shows the previous
  // pair.
  imageRank->SetSprite(sprite);
  explanation = text;
}

void InventoryLockLabelWithImage::OnPressThis() const {
  if (explanation.empty()) return;
  windowYouNeedRank->ShowWindowSprite(imageRank->GetSprite());
  windowYouNeedRank->SetText(explanation);
}

}  // namespace tarvil::inventory
