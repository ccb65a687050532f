/*
 * Feeds the lobby's announcement pushes into `announcementTable` from the moment the service is
 * constructed.
 */
#include "metagame/announcements/model/announcement_service.h"

#include "core/services/services.h"
#include "network/client/network_controller.h"
#include "network/protocol/model_api.h"

namespace tarvil::metagame {

Handle<AnnouncementService> AnnouncementService::Create() { return Services::Create<AnnouncementService>(); }

AnnouncementService::AnnouncementService() {
  // The handler's target is the table itself, so pushes reach it without passing through the
  // service.
  Network().AddEventListener(ClientEvents::common::announcement_crud,
                             Handler<&CrudTableAnnouncement::ProcessCrudData>(&announcementTable));
}

}  // namespace tarvil::metagame
