#pragma once

#include "engine/base/core/event.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

/// An update, and the row as the update found it. A table that merges in place has changed that row by now.
template <class TEntity, class TMerge>
struct CrudMerge {
  Ref<TEntity> entity;
  CrudPart<TMerge> update{};
};

/// The side of a table that screens listen to. Each step tells of its rows one by one, then of all at once; the list
/// events come also for a step that changed nothing.
template <class TEntity, class TMerge>
class ICrudTableObservable {
 public:
  using Row = Ref<TEntity>;
  using RowMerge = CrudMerge<TEntity, TMerge>;

  virtual ~ICrudTableObservable() = default;

  Event<Row>& OnCreate() { return onCreate; }
  Event<RowMerge>& OnMerge() { return onMerge; }
  Event<Row>& OnDelete() { return onDelete; }
  Event<List<Row>>& OnCreateList() { return onCreateList; }
  Event<List<RowMerge>>& OnMergeList() { return onMergeList; }
  Event<List<Row>>& OnDeleteList() { return onDeleteList; }

 protected:
  void NotifyOnCreate(const List<Row>& rows) { Notify(rows, onCreate, onCreateList); }
  void NotifyOnMerge(const List<RowMerge>& merges) { Notify(merges, onMerge, onMergeList); }
  void NotifyOnDelete(const List<Row>& rows) { Notify(rows, onDelete, onDeleteList); }

 private:
  template <class T>
  static void Notify(const List<T>& items, const Event<T>& each, const Event<List<T>>& all) {
    for (const T& item : items) each.Invoke(item);
    all.Invoke(items);
  }

  Event<Row> onCreate;
  Event<RowMerge> onMerge;
  Event<Row> onDelete;
  Event<List<Row>> onCreateList;
  Event<List<RowMerge>> onMergeList;
  Event<List<Row>> onDeleteList;
};

/// The client's copy of a server table. Subscribe `ProcessCrudData` to the table's event.
template <class TEntity, class TMerge, class TCreate, class TUpdate, class TDelete>
class CrudDataTable : public Tracked, public ICrudTableObservable<TEntity, TMerge> {
 public:
  /// A subscriber that throws is logged, and the push is still applied whole: the table stays the server's copy.
  void ProcessCrudData(const Ref<CrudData<TCreate, TUpdate, TDelete>>& crudData) {
    if (!crudData->list.IsNull()) {
      DeleteAll();
      Create(crudData->list);
    }
    if (crudData->create) Create(ListOf(crudData->create));
    if (crudData->update) Merge(ListOf(crudData->update));
    if (crudData->delete_ && !IgnoreDeleteEvent()) Delete(ListOf(crudData->delete_));
  }

  /// True for a table whose rows go only when a whole list replaces them.
  virtual bool IgnoreDeleteEvent() const { return false; }

  virtual void Create(const List<Ref<TCreate>>& items) = 0;
  virtual void Merge(const List<CrudPart<TUpdate>>& updates) = 0;
  virtual void Delete(const List<CrudPart<TDelete>>& deletes) = 0;
  virtual void DeleteAll() = 0;
  /// A list of its own, in the order in which the rows were first stored.
  virtual List<Ref<TEntity>> GetAll() const = 0;

 private:
  template <class T>
  static List<Ref<T>> ListOf(const Ref<T>& part) {
    return {part};
  }
  template <class T>
  static List<T> ListOf(const std::optional<T>& part) {
    return {*part};
  }
};

/// A table whose rows have ids. Updates and deletes of unknown ids are ignored.
template <class TEntity, class ID, class C, class U, class D>
class CrudDataTableById : public CrudDataTable<TEntity, U, C, U, D> {
 public:
  /// Absent for an unknown id.
  Ref<TEntity> GetById(const ID& id) const { return dict.Get(id); }
  bool TryGetById(const ID& id, Ref<TEntity>& value) const {
    value = GetById(id);
    return dict.Contains(id);
  }

  void Create(const List<Ref<C>>& items) final {
    const List<ID> ids = items.Select([this](const Ref<C>& item) { return CreateToId(item); });
    auto rows = List<Ref<TEntity>>::Empty();
    for (int i = 0; i < ids.Count(); ++i) dict[ids[i]] = rows.Add(CreateRow(items[i]));
    this->NotifyOnCreate(rows);
  }

  void Merge(const List<CrudPart<U>>& updates) final {
    const List<ID> ids = updates.Select([this](const CrudPart<U>& update) { return UpdateToId(update); });
    auto merges = List<CrudMerge<TEntity, U>>::Empty();
    for (int i = 0; i < ids.Count(); ++i) {
      Ref<TEntity> found;
      if (!TryGetById(ids[i], found)) continue;
      dict[ids[i]] = MergeRow(found, updates[i]);
      merges.Add({found, updates[i]});
    }
    this->NotifyOnMerge(merges);
  }

  void Delete(const List<CrudPart<D>>& deletes) final {
    auto removed = List<Ref<TEntity>>::Empty();
    for (const ID& id : deletes.Select([this](const CrudPart<D>& item) { return DeleteToId(item); })) {
      const Ref<TEntity> row = GetById(id);
      if (dict.Remove(id)) removed.Add(row);
    }
    this->NotifyOnDelete(removed);
  }

  void DeleteAll() final {
    const auto rows = GetAll();
    dict.Clear();
    this->NotifyOnDelete(rows);
  }

  List<Ref<TEntity>> GetAll() const final {
    auto rows = List<Ref<TEntity>>::Empty();
    for (const auto& [id, row] : dict) rows.Add(row);
    return rows;
  }

 private:
  virtual ID CreateToId(const Ref<C>& create) const = 0;
  virtual ID UpdateToId(const CrudPart<U>& update) const = 0;
  virtual ID DeleteToId(const CrudPart<D>& deleted) const = 0;
  virtual Ref<TEntity> CreateRow(const Ref<C>& create) = 0;
  /// The row after the update: `row` changed in place, or a new one.
  virtual Ref<TEntity> MergeRow(const Ref<TEntity>& row, const CrudPart<U>& update) = 0;

  OrderedMap<ID, Ref<TEntity>> dict;
};

}  // namespace tarvil::inline network
