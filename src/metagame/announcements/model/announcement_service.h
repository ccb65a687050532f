#pragma once

#include "core/services/service.h"
#include "network/records/metagame/world.h"
#include "network/tables/crud_data_table.h"

namespace tarvil::metagame {

/// The announcements by id. A push replaces a whole record, and a delete removes it.
class CrudTableAnnouncement final
    : public CrudDataTableById<AnnouncementData, int32_t, AnnouncementData, AnnouncementData, int32_t> {
 private:
  int32_t CreateToId(const Row& create) const override { return create->id; }
  int32_t UpdateToId(const Row& update) const override { return update->id; }
  int32_t DeleteToId(const int32_t& id) const override { return id; }
  Row CreateRow(const Row& create) override { return create; }
  Row MergeRow(const Row&, const Row& update) override { return update; }
};

/// The client's copy of the announcements that the lobby pushes.
class AnnouncementService : public Tracked, public IService {
 public:
  static Handle<AnnouncementService> Create();

  AnnouncementService();

  CrudTableAnnouncement announcementTable;
};

}  // namespace tarvil::metagame
