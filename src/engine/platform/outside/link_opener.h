#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class SystemLinkOpener;

/// Opens a web link in the browser, or a "mailto:" link in the mail program.
class LinkOpener : public OutsideService<LinkOpener, SystemLinkOpener> {
 public:
  /// Hears once, on the main thread, whether a program took the link.
  using OpenedHandler = std::function<void(bool opened)>;

  /// Any other kind of link could start a program, and is refused with a warning.
  void Open(const std::string& link, OpenedHandler onOpened = nullptr);

 private:
  virtual void Launch(const std::string& link, OpenedHandler onOpened) = 0;
};

/// On a Linux desktop, hands the link to `xdg-open` as its one argument, with no shell between.
class SystemLinkOpener : public LinkOpener {
 public:
  /// Looked up on the `PATH` unless it names a path.
  std::string program = "xdg-open";

 private:
  void Launch(const std::string& link, OpenedHandler onOpened) override;
};

class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> links;
  /// What every link's handler hears.
  bool opens = true;

 private:
  void Launch(const std::string& link, OpenedHandler onOpened) override {
    links.push_back(link);
    if (onOpened) onOpened(opens);
  }
};

}  // namespace tarvil::inline engine
