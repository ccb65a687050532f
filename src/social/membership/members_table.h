#pragma once

#include "core/game_state/game_info.h"
#include "core/pools/pool_system.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "ui/lists/table_ui.h"

namespace tarvil::social {

inline constexpr Color kOwnRowColor{1, 235 / 255.0f, 4 / 255.0f, 1};

/// Lists a clan's or a group's members by total score, with the player's row marked and pinned.
/// A `Row` has `SetInfo(member, position)` and `SetSelect(isOwn)`. An absent list changes nothing.
template <class Row, class Member>
void FillMembersTable(ui::TableUI& table, const Handle<Row>& rowTemplate, const List<Ref<Member>>& members) {
  if (members.IsNull()) return;
  const auto ranked = members.Where([](const Ref<Member>& member) { return member && member->user; })
                          .SortedBy([](const Ref<Member>& member) { return member->totalScore; }, std::greater());
  const auto account = GameInfo::Get().AccountInfo;
  const int ownIndex =
      ranked.FindIndex([&](const Ref<Member>& member) { return account && member->user->uuid == account->yourUUID; });

  table.ClearTable();
  Log::Info("UpdateInfoItems");
  for (int i = 0; i < ranked.Count(); ++i) {
    const Handle<Row> row = PoolSystem::Instantiate(rowTemplate, table.itemsRoot);
    row->sceneObject->name = FormatInvariant("{0}", i);
    row->SetInfo(ranked[i], i + 1);
    table.AddItem(row);
    row->SetSelect(i == ownIndex);
    row->SetForegroundColor(i == ownIndex ? kOwnRowColor : Color::White());
  }
  table.SetFixedItem(ownIndex);
}

}  // namespace tarvil::social
