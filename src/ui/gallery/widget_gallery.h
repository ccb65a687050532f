/*
 * Declares the sample rows, the ranked list and the component that drives the other widgets. The
 * list fills itself on start. The gallery component starts by showing its first page and leaves
 * the rest to its public methods.
 */
#pragma once

#include "ui/lists/scroller_base.h"
#include "ui/lists/scroller_focus_center.h"
#include "ui/lists/table_ui.h"
#include "ui/tabs/tab_selector.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/wait_indicator.h"

// The code behind the scene "WidgetGallery": it fills and opens the widgets as a screen would.

namespace tarvil::ui {

class GalleryRankRow : public ScrollerItemBase {
 public:
  Handle<Text> label;
  Handle<SceneObject> highlight;

  // Empties the row, so that a reused one shows neither its former text nor its highlight.
  void ResetItem() override;
};

class GalleryRankScroller : public ScrollerBase<GalleryRankRow> {
 private:
  void OnStart() override;
  void Choose(Handle<GalleryRankRow> chosen);
};

class GalleryScoreRow : public TableItemUI {
 public:
  UniEventInt onPlace;
  UniEventInt onScore;
};

class WidgetGallery : public Component {
 public:
  Handle<ModalQuestionWindow> dialog;
  Handle<WaitIndicator> waitIndicator;
  Handle<TableUI> table;
  // The prototype from which FillLists makes each row.
  Handle<GalleryScoreRow> scoreRow;
  Handle<ScrollerFocusCenter> focusList;
  Handle<PaginationUI> dots;

  void AskQuestion();
  void ShowLongMessage();
  void ShowError();
  void ShowWait();
  void FillLists();
  void ShowPage(int32_t page);

 private:
  void OnStart() override { ShowPage(0); }
};

}  // namespace tarvil::ui
