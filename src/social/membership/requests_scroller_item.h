#pragma once

#include "core/pools/pool_system.h"
#include "ui/bindings/card_views.h"
#include "ui/lists/table_ui.h"
#include "ui/widgets/buttons.h"

namespace tarvil::social {

/// Takes the answers given in rows of invitations. A `Tracked` class implements it.
template <class Invite>
class IMemberRequestsListener {
 public:
  virtual ~IMemberRequestsListener() = default;

  virtual void OnAcceptInvite(const Ref<Invite>& invite) = 0;
  virtual void OnDeclineInvite(const Ref<Invite>& invite) = 0;
  /// The rows never call this: the lobby takes a withdrawal as a refusal.
  virtual void OnCancelInvite(const Ref<Invite>& /*invite*/) {}
};

/// The part of a `RequestsScrollerItem` that does not depend on its record: a player, and up to two buttons.
class RequestRow : public ui::TableItemUI {
 public:
  void SetUserInfo(const Ref<ShortUserInfo>& user) { shortUserInfo.SetValue(user); }
  /// Takes the first button that is still hidden.
  void ShowButton(const String& term, Callback<> action);

  virtual void OnAcceptRequest() = 0;
  virtual void OnDeclineRequest() = 0;
  void OnCancelRequest() { OnDeclineRequest(); }
  void OnPressButtonAcceptRequest() { OnAcceptRequest(); }
  void OnPressButtonDeclineRequest() { OnDeclineRequest(); }

  ui::UniPropertyPlayerShortInfo shortUserInfo;
  Handle<ui::LabelButton> buttonFirst;
  Handle<ui::LabelButton> buttonSecond;
  /// Who asked whom, in words: the rows of a member who may not answer have no buttons to tell it.
  ui::UniEventString onDirection;

 protected:
  enum class Answers { None, AcceptOrDecline, Cancel };
  enum class Direction { Unknown, AsksToJoin, Invited };

  void ShowButtons(Answers answers);
  void ShowDirection(Direction direction);
};

/// A player who asks to join a clan or a group, or whom it has invited.
template <class Invite>
class RequestsScrollerItem : public RequestRow {
 public:
  using Listener = Handle<IMemberRequestsListener<Invite>>;

  void SetInfo(const Ref<Invite>& invite, Listener listener) {
    SetListener(std::move(listener));
    SetUserInfo(invite->user);
    Value = invite;
    ShowButtons(OpenAnswers());
    ShowDirection(WhoAsked());
  }
  void SetListener(Listener listener) { actionListener = std::move(listener); }

  void OnAcceptRequest() final {
    if (actionListener) actionListener->OnAcceptInvite(Value);
  }
  void OnDeclineRequest() final {
    if (actionListener) actionListener->OnDeclineInvite(Value);
  }

  Ref<Invite> Value;

 private:
  /// What the player may do about `Value`.
  virtual Answers OpenAnswers() const = 0;
  virtual Direction WhoAsked() const = 0;

  Listener actionListener;
};

/// Replaces the table's rows by one for each invitation that names a player.
template <class Row, class Invite>
void FillRequestsTable(ui::TableUI& table, const Handle<Row>& rowTemplate, const List<Ref<Invite>>& invites,
                       const typename Row::Listener& listener) {
  table.ClearTable();
  for (const Ref<Invite>& invite : invites) {
    if (!invite || !invite->user) continue;
    const Handle<Row> row = PoolSystem::Instantiate(rowTemplate, table.itemsRoot);
    row->SetInfo(invite, listener);
    table.AddItem(row);
  }
}

}  // namespace tarvil::social
