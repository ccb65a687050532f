#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "standin/model/codec.h"
#include "standin/transport/http.h"

namespace tarvil::standin {

enum class FaultKind { delay, drop, error, close, stall, cut, corrupt, ignore_range, mangle };
BOOST_DESCRIBE_ENUM(FaultKind, delay, drop, error, close, stall, cut, corrupt, ignore_range, mangle)

/// One way to misbehave on purpose. The README says what each kind does.
struct Fault {
  /// A command's name, "*" for every command, or, starting with "/", a piece of a request's path.
  std::string on;
  FaultKind kind = FaultKind::error;
  /// Negative: until the faults are cleared.
  int times = -1;
  double seconds = 2;
  size_t bytes = 0;
  int code = 500;
  std::string message = "Injected fault.";
  /// Of the values in a reply, how many `mangle` spoils.
  double share = 0.2;
  /// Seeds the choices of `mangle`.
  uint32_t seed = 0;
};
STANDIN_FIELDS(Fault, on, times, seconds, bytes, code, message, share, seed)

class Faults {
 public:
  /// Throws `FormatError` for a description that names no fault.
  void Add(const Json& description);
  void Clear() { faults.clear(); }

  // These use the fault up once.
  std::optional<Fault> TakeForCommand(const std::string& name);
  std::optional<Fault> TakeForPath(const std::string& path);

  /// The `mangle` fault that spoils an event of that name, if any. It is not used up.
  std::optional<Fault> ManglerOfEvent(std::string_view name) const;
  /// For `mangle`: the code of an error to answer with in place of the reply, now and then.
  std::optional<int> ErrorInstead(const Fault& fault);
  /// For `mangle`: drops, nulls or changes the kind of some of the values, however deep.
  void Mangle(Json& value, const Fault& fault);

 private:
  std::optional<Fault> Take(std::vector<Fault>::iterator found);

  std::vector<Fault> faults;
  std::mt19937 random;
};

void Spoil(Response& response, const Fault& fault);

}  // namespace tarvil::standin
