/*
 * Fills and opens a set of sample widgets. The ranked list builds its rows on start and highlights
 * the one pressed last. The question, the long message and the error share one dialog, while the
 * table, the focus list and the page dots are filled from the constants below.
 */
#include "ui/gallery/widget_gallery.h"

#include "core/localization/localization.h"
#include "core/pools/pool_system.h"
#include "engine/base/text/format.h"
#include "ui/widgets/switchers.h"

namespace tarvil::ui {

TARVIL_REFLECT(GalleryRankRow, ScrollerItemBase) { TARVIL_FIELDS(label, highlight); }
TARVIL_REFLECT(GalleryRankScroller, ScrollerBase<GalleryRankRow>) {}
TARVIL_REFLECT(GalleryScoreRow, TableItemUI) { TARVIL_FIELDS(onPlace, onScore); }

TARVIL_REFLECT(WidgetGallery, Component) {
  TARVIL_FIELDS(dialog, waitIndicator, table, scoreRow, focusList, dots);
  TARVIL_METHODS(AskQuestion, ShowLongMessage, ShowError, ShowWait, FillLists, ShowPage);
}

namespace {

constexpr int32_t kRowCount = 30;
// Counted from zero, so this row shows place 13.
constexpr int32_t kOwnRow = 12;
constexpr int32_t kPointsPerPlace = 175;
constexpr int32_t kPageCount = 3;
constexpr int kLongMessageParagraphs = 9;
constexpr float kSpinnerDelay = 0.3f;
constexpr float kWaitSeconds = 2;

}  // namespace

void GalleryRankRow::ResetItem() {
  label->SetText("");
  highlight->Hide();
}

void GalleryRankScroller::OnStart() {
  OnPressItemInScroller = {this, &GalleryRankScroller::Choose};
  RemoveOldItems();
  for (int32_t rank = 1; rank <= kRowCount; ++rank) {
    CreateScrollItem()->label->SetText(Format(Localization::Get("WidgetGallery/rank"), rank));
  }
}

void GalleryRankScroller::Choose(Handle<GalleryRankRow> chosen) {
  // Every row is set, which also puts out the earlier highlight.
  for (const Handle<GalleryRankRow>& row : itemsList) row->highlight->SetActive(row == chosen);
}

void WidgetGallery::AskQuestion() {
  // The dialog serves other methods too, so handlers left from an earlier use are replaced.
  dialog->OnPressLeft = dialog->OnPressClose = nullptr;
  dialog->OnPressRight = {this, &WidgetGallery::ShowError};
  dialog->HideButtonClose(true);
  dialog->ShowDialog(Localization::Get("Gallery/warning"), Localization::Get("Gallery/question"), WindowButton::No,
                     WindowButton::Yes);
}

void WidgetGallery::ShowLongMessage() {
  const String paragraph = Localization::Get("WidgetGallery/prose");
  String message = paragraph;
  // The first paragraph is already in, so the loop starts at 1 and adds eight.
  for (int i = 1; i < kLongMessageParagraphs; ++i) message += "\n\n" + paragraph;
  dialog->ShowMessageWindow(message, "");
}

void WidgetGallery::ShowError() { dialog->ShowReplyErrorWindow(ErrorData{.code = ErrorData::kNoConnection}); }

void WidgetGallery::ShowWait() { waitIndicator->Show(kSpinnerDelay, kWaitSeconds, true); }

void WidgetGallery::FillLists() {
  // Without this a second call would add the rows again.
  table->ClearTable();
  for (int32_t index = 0; index < kRowCount; ++index) {
    const auto row = PoolSystem::Instantiate(scoreRow, table->itemsRoot);
    row->onPlace.Invoke(index + 1);
    // Scores fall evenly: 30 * 175 = 5250 for the first row, 18 * 175 = 3150 for index 12 and 175
    // for the last.
    row->onScore.Invoke((kRowCount - index) * kPointsPerPlace);
    // Pooled rows may have been marked before, so the flag is set both ways.
    row->SetOnSelect(index == kOwnRow);
    table->AddItem(row);
  }
  // The index refers to a row of the table, so the rows have to be in first.
  table->SetFixedItem(kOwnRow);

  focusList->Init();
  // Index 1 is the second entry, so the content needs at least two.
  focusList->SetTarget(focusList->content->GetChild(1), true);
}

void WidgetGallery::ShowPage(int32_t page) {
  dots->SetCount(kPageCount);
  // Pages count from zero. SetCount runs first so that each index has a dot, and a page outside 0
  // to 2 selects none.
  for (int32_t i = 0; i < kPageCount; ++i) dots->root->GetChild(i)->GetComponent<SwitchColors>()->SetColor(i == page);
}

}  // namespace tarvil::ui
