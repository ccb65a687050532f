/*
 * Keeps the list of misbehaviours that were asked for and carries them out on replies. Add fills
 * the list; the Take methods pick the first match in the order of adding and count it down, so an
 * earlier "*" hides a later exact name. ErrorInstead and Mangle draw from one generator, so their
 * choices depend on the last seed and on the sequence of replies since.
 */
#include "standin/transport/faults.h"

namespace tarvil::standin {

void Faults::Add(const Json& description) {
  Fault fault{.kind = DecodeEnum<FaultKind>(description["do"])};
  Decode(description, fault);
  if (fault.on.empty()) throw FormatError("A fault needs \"on\".");
  if (fault.kind == FaultKind::mangle) random.seed(fault.seed);
  // Zero times is not stored, since Take would treat it like a negative count and never remove it.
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

std::optional<Fault> Faults::ManglerOfEvent(std::string_view name) const {
  const auto found = std::ranges::find_if(faults, [&](const Fault& fault) {
    return fault.kind == FaultKind::mangle && (fault.on == name || fault.on == "*");
  });
  if (found == faults.end()) return std::nullopt;
  return *found;
}

std::optional<Fault> Faults::Take(std::vector<Fault>::iterator found) {
  if (found == faults.end()) return std::nullopt;
  // Copied first, because erasing the last use destroys the entry. With times at 2, the first call
  // leaves 1 and the second removes it.
  const Fault fault = *found;
  if (found->times > 0 && --found->times == 0) faults.erase(found);
  return fault;
}

std::optional<int> Faults::ErrorInstead(const Fault& fault) {
  constexpr std::array kCodes{100, 101, 102, 103, 110, 111, 500, 503};
  // With the default share of 0.2 the chance is 0.05, or one reply in twenty.
  if (!std::bernoulli_distribution(fault.share / 4)(random)) return std::nullopt;
  return kCodes[std::uniform_int_distribution<size_t>(0, kCodes.size() - 1)(random)];
}

void Faults::Mangle(Json& value, const Fault& fault) {
  std::bernoulli_distribution spoils(fault.share);
  if (value.IsObject()) {
    auto& members = value.EditMembers();
    // A member goes only when two draws agree, so a share of 0.2 removes about 4 in 100.
    std::erase_if(members, [&](const JsonMember&) { return spoils(random) && spoils(random); });
    for (JsonMember& member : members) Mangle(member.value, fault);
  } else if (value.IsArray()) {
    for (Json& item : value.EditItems()) Mangle(item, fault);
  }
  if (!spoils(random)) return;
  // A value of another kind, as a server of another version might send.
  switch (std::uniform_int_distribution(0, 5)(random)) {
    case 0:
      value = nullptr;
      break;
    case 1:
      value = "x";
      break;
    case 2:
      value = value.IsText() ? Json(7) : Json("7");
      break;
    case 3:
      value = Json::Array{};
      break;
    case 4:
      value = Json::Object{};
      break;
    default:
      value = -1.5;
      break;
  }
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
      if (!response.LoadFile())
        response = {.status = 500, .body = "The file cannot be read.", .contentType = "text/plain"};
      // The offset is held to the last byte: bytes of 500 on a body of 10 flips byte 9.
      if (!response.body.empty()) response.body[std::min(fault.bytes, response.body.size() - 1)] ^= '\xFF';
      break;
    // Fetch deals with ignore_range before the content is read, and mangle changes nothing in a
    // plain response.
    case FaultKind::ignore_range:
    case FaultKind::mangle:
      break;
  }
}

}  // namespace tarvil::standin
