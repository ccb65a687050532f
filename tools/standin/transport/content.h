#pragma once

#include "standin/model/realm.h"
#include "standin/transport/http.h"

namespace tarvil::standin {

/// Answers what lies under "/assets/" and "/resources/", and 404 for anything else.
Response ServeContent(const Realm& realm, const Request& request);

}  // namespace tarvil::standin
