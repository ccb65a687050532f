/*
 * Fetches the history of the player's group and lists it as rows of text and date. GroupHistoryTab
 * sends the request, and the reply goes straight to the scroller's CreateItems, which clears the
 * old rows and starts Fill. Fill then adds the rows over several frames, so a long history does
 * not land in a single one.
 */
#include "social/groups/group_history_tab.h"

#include "core/common/time_stamp_unix.h"
#include "core/localization/localization.h"
#include "engine/async/waits.h"
#include "engine/base/text/format.h"
#include "engine/reflect/enums.h"

namespace tarvil::social {

TARVIL_RECORD(GroupHistoryTabScrollerItem, ui::ScrollerItemBase, textLabel, textDate, colorNick)
TARVIL_RECORD(GroupHistoryTabScroller, ui::ScrollerBase<GroupHistoryTabScrollerItem>, onListEmpty)

TARVIL_REFLECT(GroupHistoryTab, Component) {
  TARVIL_FIELDS(historyTabScroller, network);
  TARVIL_METHODS(UpdateHistory);
}

void GroupHistoryTabScrollerItem::SetInfo(const GroupHistoryOutput& entry) {
  using enum GroupHistoryRecordType;
  // The creation and closing of a group are shown without a nickname.
  const bool isAboutPlayer = entry.record != group_created && entry.record != group_closed;
  // The enumerator's name is the localization term, so renaming one means renaming its term as
  // well.
  const String what = GetLocalizeString(EnumName(entry.record));
  textLabel->SetText(isAboutPlayer ? Format("{0} {1}", SetNickToColor(entry.refUser), what) : what);
  textDate->SetText(TimeStampUnix::ConvertToTimeUnixSeconds(entry.epochTimeSec).ToString("HH:mm MM.dd"));
}

String GroupHistoryTabScrollerItem::SetNickToColor(const Ref<ShortUserInfo>& user) const {
  if (!user) return "";
  return Format("<color=#{0}>{1}</color>", colorNick.ToHex(), Text::EscapeMarkup(user->nickname));
}

String GroupHistoryTabScrollerItem::GetLocalizeString(const String& term) { return Localization::GetGroupClan(term); }

void GroupHistoryTabScroller::CreateItems(const List<Ref<GroupHistoryOutput>>& entries) {
  // Stopped before the rows are removed, or the previous fill would go on adding its entries to
  // the new list.
  fill.Stop();
  RemoveOldItems();
  onListEmpty.Invoke(entries.empty());
  // The reply may come after the player has turned to another tab.
  if (IsActiveAndEnabled()) fill = StartRoutine(Fill(entries));
}

Routine GroupHistoryTabScroller::Fill(List<Ref<GroupHistoryOutput>> entries) {
  // Three entries are added as 2, 1, 0. An absent entry makes no row but still takes its frame.
  for (int i = entries.Count() - 1; i >= 0; --i) {
    if (entries[i]) CreateScrollItem()->SetInfo(*entries[i]);
    co_await NextFrame();
  }
}

void GroupHistoryTab::UpdateHistory() {
  historyTabScroller->RemoveOldItems();
  network->Network->GroupHistory({historyTabScroller, &GroupHistoryTabScroller::CreateItems});
}

}  // namespace tarvil::social
