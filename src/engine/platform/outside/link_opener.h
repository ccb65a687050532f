#pragma once

#include <string>
#include <vector>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class SystemLinkOpener;

/// Opens a web link in the browser, or a "mailto:" link in the mail program.
class LinkOpener : public OutsideService<LinkOpener, SystemLinkOpener> {
 public:
  /// Any other kind of link could start a program, and is refused with a warning.
  void Open(const std::string& link);

 private:
  virtual void Launch(const std::string& link) = 0;
};

class SystemLinkOpener : public LinkOpener {
 private:
  void Launch(const std::string& link) override;
};

class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> links;

 private:
  void Launch(const std::string& link) override { links.push_back(link); }
};

}  // namespace tarvil::inline engine
