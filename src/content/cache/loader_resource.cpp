/*
 * Passes obtained bytes to the savers through UpdateChache, in the order SetFileSaver added them;
 * a loader that does not override UpdateChache ignores them.
 */
#include "content/cache/loader_resource.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(ILoaderResource, Component) { TARVIL_FIELDS(resurceSevers); }

void ILoaderResource::UpdateOtherChache(const String& url, const SharedBytes& bytes) const {
  for (const Handle<ILoaderResource>& saver : resurceSevers) {
    if (saver.Get() == this) return;
    saver->UpdateChache(url, bytes);
  }
}

}  // namespace tarvil::content
