/*
 * Evaluates short arithmetic texts by recursive descent. The methods call each other from the
 * loosest binding to the tightest, Range, Sum, Product and Term, and each consumes what it
 * understands from the front of `rest`. Variables, random numbers and error reports come from the
 * place the text belongs to.
 */
#include "art/expression.h"

#include <charconv>

namespace tarvil::art {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const Value& place) : whole(text), rest(text), place(place) {}

  float Whole() {
    const float value = Range();
    // Text left over is an error. Trailing spaces are no trouble, since the last attempts to take
    // an operator have removed them.
    if (!rest.empty()) Fail();
    return value;
  }

 private:
  // Takes one comparison or random range at most: in `1 < 2 < 3` the second `<` is left over and
  // fails. Comparisons give 1 or 0, so they can be multiplied with.
  float Range() {
    const float left = Sum();
    if (Take("~")) return place.Random().Between(left, Sum());
    if (Take("<")) return left < Sum() ? 1 : 0;
    if (Take(">")) return left > Sum() ? 1 : 0;
    return left;
  }

  float Sum() {
    float value = Product();
    while (true) {
      if (Take("+"))
        value += Product();
      else if (Take("-"))
        value -= Product();
      else
        return value;
    }
  }

  float Product() {
    float value = Term();
    while (true) {
      if (Take("*"))
        value *= Term();
      else if (Take("/"))
        value /= Term();
      else if (Take("%"))
        value = std::fmod(value, Term());
      else
        return value;
    }
  }

  float Term() {
    // Signs and functions apply to the next term alone: `sin 30 * 2` is sin(30°) times 2, which is
    // 1.
    if (Take("-")) return -Term();
    if (Take("true")) return 1;
    if (Take("false")) return 0;
    if (Take("sin")) return std::sin(glm::radians(Term()));
    if (Take("cos")) return std::cos(glm::radians(Term()));
    if (Take("floor")) return std::floor(Term());
    if (Take("$")) {
      const auto name = LeadingName(rest);
      rest.remove_prefix(name.size());
      return place.Variable(name).Number();
    }
    if (Take("(")) {
      const float value = Range();
      if (!Take(")")) Fail();
      return value;
    }
    float value = 0;
    // from_chars does not skip spaces itself, but the attempts above already have.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) Fail();
    rest.remove_prefix(end - rest.data());
    return value;
  }

  // Leading spaces are dropped even when the token does not match.
  bool Take(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  [[noreturn]] void Fail() const { place.Fail(fmt::format("'{}' is not a number", whole)); }

  std::string_view whole;
  std::string_view rest;
  const Value& place;
};

}  // namespace

float Evaluate(std::string_view text, const Value& place) {
  const float value = Parser(text, place).Whole();
  // Catches results such as `1 / 0`, which float arithmetic lets through as infinity.
  if (!std::isfinite(value)) place.Fail(fmt::format("'{}' is not finite", text));
  return value;
}

std::string_view LeadingName(std::string_view text) {
  const auto end = std::ranges::find_if_not(text, [](unsigned char letter) { return std::isalnum(letter); });
  return {text.begin(), end};
}

}  // namespace tarvil::art
