#include "standin/transport/faults.h"

namespace tarvil::standin {

void Faults::Add(const Json& description) {
  Fault fault{.kind = DecodeEnum<FaultKind>(description["do"])};
  Decode(description, fault);
  if (fault.on.empty()) throw FormatError("A fault needs \"on\".");
  if (fault.times != 0) faults.push_back(std::move(fault));
}

std::optional<Fault> Faults::TakeForCommand(const std::string& name) {
  return Take(std::ranges::find_if(faults, [&](const Fault& fault) { return fault.on == name || fault.on == "*"; }));
}

std::optional<Fault> Faults::TakeForPath(const std::string& path) {
  return Take(std::ranges::find_if(faults, [&](const Fault& fault) {
    return fault.on.starts_with('/') && path.find(fault.on) != std::string::npos;
  }));
}

std::optional<Fault> Faults::Take(std::vector<Fault>::iterator found) {
  if (found == faults.end()) return std::nullopt;
  const Fault fault = *found;
  if (found->times > 0 && --found->times == 0) faults.erase(found);
  return fault;
}

void Spoil(Response& response, const Fault& fault) {
  switch (fault.kind) {
    case FaultKind::delay:
    case FaultKind::stall:
      response.delaySeconds = fault.seconds;
      break;
    case FaultKind::drop:
    case FaultKind::close:
      response.dropped = true;
      break;
    case FaultKind::error:
      response = {.status = fault.code, .body = fault.message, .contentType = "text/plain"};
      break;
    case FaultKind::cut:
      response.cutAfter = fault.bytes;
      break;
    case FaultKind::corrupt:
      if (!response.body.empty()) response.body[std::min(fault.bytes, response.body.size() - 1)] ^= '\xFF';
      break;
    case FaultKind::ignore_range:
      break;
  }
}

}  // namespace tarvil::standin
