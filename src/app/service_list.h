#pragma once

namespace tarvil::app {

/// Makes the game's services, in order. The registry calls it on first use: `Services::SetStartUp(&CreateServices)`.
void CreateServices();

}  // namespace tarvil::app
