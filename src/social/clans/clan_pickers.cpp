/*
 * Runs two pickers for a clan's look: a strip of emblems and a window of won insignia. Both load
 * their images asynchronously and keep the current choice in a form that can be read at any time,
 * even while images load. The strip is filled once and afterwards just moves its focus, while the
 * insignia window is built anew at each opening.
 */
#include "social/clans/clan_pickers.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "engine/base/text/text.h"

namespace tarvil::social {

using content::LoadAssetBundleUtils;

TARVIL_REFLECT(InfinityClanEmblemScroller, Component) {
  TARVIL_FIELDS(scrollerInfinitySelect);
  TARVIL_METHODS(CreateItems);
}

TARVIL_RECORD(ClanEmblemSelector, Component, scrollerInfinitySelect)

TARVIL_REFLECT(ClanSelectShowAward, Component) {
  TARVIL_FIELDS(insigniaImage, insigniaLocalizedText, windowToggleSelect, asyncSpriteDataSetArray, insigniaLocalize,
                onHasInsignias);
  TARVIL_METHODS(SetInfo, ShowWindowSelectInsignia);
}

String InfinityClanEmblemScroller::CurrentImage() const {
  return isInit ? scrollerInfinitySelect->currentSelectImageName : wantedImage;
}

Task<> InfinityClanEmblemScroller::CreateItems(String focusName) {
  // Stored before the checks below, so that a call on a hidden strip is not lost: OnEnable passes
  // the name back in through CurrentImage.
  wantedImage = focusName;
  if (isInit) co_return Focus(focusName);
  // A hidden strip has no layout to scroll in.
  if (!IsActiveAndEnabled()) co_return;

  // A newer call restarts the source, and the older fill then finds its token cancelled and stops.
  const CancellationToken fill = latestFill.Restart();
  const auto emblems =
      co_await LoadAssetBundleUtils::LoadImageCollectionByNameBundleAsync(LoadAssetBundleUtils::kClanEmblemImages);
  if (fill.IsCancelled()) co_return;
  co_await scrollerInfinitySelect->ShowWindow(focusName, emblems);
  // If the images failed to load, a newer fill took over or the strip was hidden meanwhile, this
  // stays false and the next call fills again.
  isInit = emblems && !fill.IsCancelled() && IsActiveAndEnabled();
}

void InfinityClanEmblemScroller::Focus(const String& name) const {
  shop_tools::ScrollerInfinitySelect& strip = *scrollerInfinitySelect;
  if (name != strip.currentSelectImageName) strip.SetFocus(name);
  // Selecting does not move the strip, and the chosen emblem could be out of sight.
  if (strip.SelectItem && IsActiveAndEnabled())
    strip.infinityTabSelector->OnPressTabType(strip.SelectItem->sceneObject);
}

void ClanSelectShowAward::SetInfo(const Ref<ClanData>& clan) {
  clanData = clan;
  SelectedDisplayInsigniaName = clan ? clan->displayInsigniaName : String();
  onHasInsignias.Invoke(clan && !clan->insigniaList.empty());
  // Without a clan the name is empty, so the test stops before it reads through the null clan.
  if (!SelectedDisplayInsigniaName.empty() && !clan->insigniaList.IsNull()) {
    Select(SelectedDisplayInsigniaName);
  } else {
    insigniaImage->sceneObject->Hide();
    insigniaLocalizedText->SetText("");
  }
}

Task<> ClanSelectShowAward::Select(String insigniaName) {
  // Set before the sprite loads, so that a save during the wait already sends the new choice.
  SelectedDisplayInsigniaName = insigniaName;
  // Cleared first, so that the old label does not stand there while the new sprite loads.
  insigniaLocalizedText->SetText("");
  const Ref<Sprite> sprite = co_await asyncSpriteDataSetArray->LoadSpriteByNameAsync(ToLower(insigniaName));
  insigniaImage->SetSprite(sprite);
  insigniaImage->sceneObject->Show();
  insigniaLocalizedText->SetText(insigniaLocalize->Localize(insigniaName));
}

Task<> ClanSelectShowAward::ShowWindowSelectInsignia() {
  if (!clanData || clanData->insigniaList.empty()) co_return;
  List<WindowToggleItemData> items;
  // The loop waits for a sprite at each step, so it walks a copy that a change to the clan's list
  // cannot disturb.
  for (const Ref<InsigniaCountData>& insignia : clanData->insigniaList.Copy()) {
    if (!insignia) continue;
    // The lower-case key serves the sprite and the label; the item keeps the id as the clan has
    // it.
    const String key = ToLower(insignia->insigniaId);
    const Ref<Sprite> sprite = co_await asyncSpriteDataSetArray->LoadSpriteByNameAsync(key);
    items.Add(
        {.enumName = insignia->insigniaId, .localizedLabel = insigniaLocalize->Localize(key), .spriteItem = sprite});
  }
  windowToggleSelect->SetHeaderText("");
  windowToggleSelect->OnSelect = {this, &ClanSelectShowAward::Select};
  co_await windowToggleSelect->ShowWindow(items, true, SelectedDisplayInsigniaName);
}

}  // namespace tarvil::social
