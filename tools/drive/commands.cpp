/*
 * Carries out one line of text as an action of a Driver and puts the outcome into a one-line
 * answer. Execute wraps the line in Words, from which Perform takes the command and then its
 * arguments from left to right. Missing or malformed words and failed actions alike arrive as
 * exceptions, which Execute turns into an error answer. Words only holds a view, so the line must
 * outlive it.
 */
#include "drive/commands.h"

#include "engine/base/data/json.h"
#include "engine/base/text/numbers.h"
#include "engine/scene/world.h"

namespace tarvil::drive {
namespace {

/// Hands out a line's words. One in double quotes may have spaces.
class Words {
 public:
  explicit Words(std::string_view line) : rest(line) {
    // A line that ended in CR LF still has its CR here.
    if (rest.ends_with('\r')) rest.remove_suffix(1);
  }

  bool IsAtEnd() const { return rest.find_first_not_of(' ') == std::string_view::npos; }

  std::string_view Next(std::string_view what) {
    if (IsAtEnd()) throw DriveError(fmt::format("{} is missing", what));
    rest.remove_prefix(rest.find_first_not_of(' '));
    const bool isQuoted = rest.starts_with('"');
    if (isQuoted) rest.remove_prefix(1);
    // Without a closing quote the word runs to the end of the line.
    const std::string_view word = rest.substr(0, rest.find(isQuoted ? '"' : ' '));
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    // An unquoted word has already taken its separating space with it. Dropping one here too lets
    // Rest begin with the text itself, so type "My Field" hi types hi and not a space before it.
    if (isQuoted && rest.starts_with(' ')) rest.remove_prefix(1);
    return word;
  }

  double Number(std::string_view what) {
    const std::optional<double> number = ParseDouble(Next(what));
    // A word that parses as infinity or NaN is refused too, as it makes no usable time or
    // distance.
    if (!number || !std::isfinite(*number)) throw DriveError(fmt::format("{} is not a number", what));
    return *number;
  }

  /// All that is left, spaces included.
  std::string_view Rest() { return std::exchange(rest, {}); }

  std::string_view RequiredRest(std::string_view what) {
    if (IsAtEnd()) throw DriveError(fmt::format("{} is missing", what));
    return Rest();
  }

  void RequireEnd() const {
    if (!IsAtEnd()) throw DriveError(fmt::format("too many words: {}", rest));
  }

 private:
  std::string_view rest;
};

Json ListOf(const std::vector<std::string>& texts) { return Json::Array(texts.begin(), texts.end()); }

/// The live objects and components of every scene, and the scenes, so that a long run can see what it leaves behind.
Json Census() {
  int64_t objects = 0;
  int64_t components = 0;
  // A list of pending objects instead of recursion, so a deep tree cannot exhaust the call stack.
  std::vector<const SceneObject*> pending;
  for (const Handle<SceneObject>& root : World::Current().AllRoots()) pending.push_back(root.Get());
  while (!pending.empty()) {
    const SceneObject* object = pending.back();
    pending.pop_back();
    ++objects;
    components += static_cast<int64_t>(object->ComponentSpan().size());
    for (const auto& child : object->ChildSpan()) pending.push_back(child.get());
  }
  return {{"objects", objects},
          {"components", components},
          {"scenes", static_cast<int64_t>(World::Current().Scenes().Count())}};
}

/// Null when the command has nothing to tell.
Json Perform(Driver& driver, Words words) {
  const std::string_view command = words.Next("the command");
  if (command == "texts") return ListOf(Driver::Texts());
  if (command == "controls") return ListOf(Driver::Controls());
  if (command == "objects") return Census();

  if (command == "wait") {
    const std::string_view name = words.Next("NAME");
    driver.Wait(name, words.IsAtEnd() ? Driver::kPatience : words.Number("SECONDS"));
  } else if (command == "tap") {
    const std::string_view name = words.Next("NAME");
    // Refuses tap Buy Now before anything is touched; a name with spaces needs quotes.
    words.RequireEnd();
    driver.Tap(name);
  } else if (command == "type") {
    const std::string_view name = words.Next("NAME");
    // The rest may be empty, which clears the field.
    driver.Type(name, words.Rest());
  } else if (command == "drag") {
    const std::string_view name = words.Next("NAME");
    // Read on its own line, because C++ does not fix the order in which arguments are evaluated
    // and DX must be taken before DY.
    const double dx = words.Number("DX");
    driver.Drag(name, Vector2(dx, words.Number("DY")));
  } else if (command == "key") {
    driver.Key(words.RequiredRest("KEY"));
  } else if (command == "pause") {
    driver.Pause(words.Number("SECONDS"));
  } else if (command == "patience") {
    // Lasts for later taps, typing and drags, while a wait without seconds keeps to kPatience.
    driver.patience = words.Number("SECONDS");
  } else if (command == "sleep") {
    driver.Sleep(words.Number("SECONDS"));
  } else if (command == "shot") {
    Driver::Shot(words.RequiredRest("FILE"));
  } else if (command == "quit") {
    World::Current().RequestQuit();
  } else {
    throw DriveError(fmt::format("unknown command {}", command));
  }
  // Null makes Execute answer with a bare "ok".
  return nullptr;
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
  try {
    const Json result = Perform(driver, Words(line));
    return result.IsNull() ? "ok" : "ok " + result.Dump();
  } catch (const std::exception& error) {
    std::string why = error.what();
    // A line break in the message would split the answer in two.
    std::ranges::replace(why, '\n', ' ');
    return "error " + why;
  }
}

}  // namespace tarvil::drive
