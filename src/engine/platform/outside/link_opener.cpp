#include "engine/platform/outside/link_opener.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/base/core/log.h"
#include "engine/base/text/text.h"

namespace tarvil::inline engine {

void LinkOpener::Open(const std::string& link) {
  const std::string lower = ToLower(link);
  if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"))
    return Launch(link);
  Log::Warning("Not a web or mail link: '{}'", link);
}

void SystemLinkOpener::Launch(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

}  // namespace tarvil::inline engine
