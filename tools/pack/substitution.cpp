/*
 * Fills the `$` references of a document from a map of parameters and, for names missing there,
 * from the theme. A text that is just "$name" becomes the value itself, of whatever kind, while
 * "${name}" is written into the text around it. Inserted values are not searched again, so a theme
 * with references of its own has to pass through ResolveTheme first.
 */
#include "pack/substitution.h"

#include "engine/base/math/color.h"
#include "engine/base/text/numbers.h"
#include "engine/reflect/json_mapping.h"

namespace tarvil::pack {
namespace {

constexpr std::string_view kMergeKey = "<<";

bool IsWholeReference(const Json& json) {
  return json.IsText() && json.AsText().size() > 1 && json.AsText()[0] == '$' && std::isalpha(json.AsText()[1]);
}

bool IsSet(const Json& value) {
  return !value.IsNull() && value != Json(false) && value != Json("") && value != Json(Json::Array());
}

class Substituter {
 public:
  Substituter(const Json& parameters, const Json& theme) : parameters(parameters), theme(theme) {}

  Json Run(const Json& source) const {
    // Returns before the origin is set below, because ReplaceWhole may keep the origin of the
    // argument.
    if (IsWholeReference(source)) return ReplaceWhole(source);
    Json result = source.IsText()     ? ReplaceInside(source)
                  : source.IsArray()  ? RunOnList(source)
                  : source.IsObject() ? RunOnMap(source)
                                      : source;
    result.origin = source.origin;
    return result;
  }

 private:
  const Json& Lookup(const Json& at, std::string_view name) const {
    const Json* value = parameters.Has(name) ? parameters.Find(name) : theme.Find(name);
    if (!value) throw DocumentError(at, fmt::format("${} is neither a parameter nor a value of the theme", name));
    return *value;
  }

  Json ReplaceWhole(const Json& source) const {
    const std::string_view text = std::string_view(source.AsText()).substr(1);
    const std::string_view name = text.substr(0, text.find('*'));
    Json value = Lookup(source, name);
    // "$accent*0.5" gives the name "accent" and the factor "0.5"; an alpha of 0.8 then becomes
    // 0.4.
    if (name.size() < text.size()) value = Faded(source, value, text.substr(name.size() + 1));
    // A wrong argument is the caller's mistake, but a wrong use of the theme is this line's.
    if (!parameters.Has(name) || value.origin == 0) value.origin = source.origin;
    return value;
  }

  static Json Faded(const Json& at, const Json& value, std::string_view factorText) {
    const auto color = Color::Parse(value.TextOr(""));
    const auto factor = ParseFloat(factorText);
    if (!color || !factor) throw DocumentError(at, "expected a colour and a number, as in $accent*0.5");
    return "#" + color->WithAlpha(color->a * *factor).ToHex();
  }

  Json ReplaceInside(const Json& source) const {
    std::string result;
    std::string_view rest = source.AsText();
    while (!rest.empty()) {
      const size_t close = rest.starts_with("${") ? rest.find('}') : std::string_view::npos;
      if (close == std::string_view::npos) {
        result += rest.front();
        // "$$" yields one '$' and uses up both, so "$${x}" comes out as "${x}". An unclosed "${"
        // is copied as plain text.
        rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
        continue;
      }
      const Json& value = Lookup(source, rest.substr(2, close - 2));
      // A single null value makes the whole text null, and RunOnList then leaves the item out.
      if (value.IsNull()) return nullptr;
      result += value.IsText() ? value.AsText() : value.Dump();
      rest.remove_prefix(close + 1);
    }
    return result;
  }

  Json RunOnList(const Json& source) const {
    Json::Array items;
    for (const Json& item : source.Items()) {
      Json value = Run(item);
      // A list is spliced in, not nested: ["a", "$more"] with ["b", "c"] for `more` gives three
      // items. A text that became null has no items to insert and disappears, while a null written
      // in the list itself stays.
      if ((IsWholeReference(item) && value.IsArray()) || (item.IsText() && value.IsNull())) {
        items.insert(items.end(), value.Items().begin(), value.Items().end());
      } else {
        items.push_back(std::move(value));
      }
    }
    return items;
  }

  Json RunOnMap(const Json& source) const {
    // The merged map is the base wherever "<<" stands, so the map's own keys win: {size: 1, gap:
    // 4} merged into a map with size 2 gives size 2 and gap 4.
    Json map = source.Has(kMergeKey) ? Run(source[kMergeKey]) : Json();
    if (!map.IsNull() && !map.IsObject()) throw DocumentError(source[kMergeKey], "only a map can be merged");
    map.EditMembers();
    for (const auto& [key, value] : source.Members()) {
      // Carries the value's origin, so that an unknown name in a key is reported at that line. A
      // key that comes out null is kept as written.
      Json name = key;
      name.origin = value.origin;
      if (key != kMergeKey) map[ReplaceInside(name).TextOr(key)] = Run(value);
    }
    return map;
  }

  const Json& parameters;
  const Json& theme;
};

}  // namespace

Json Substitute(const Json& source, const Json& parameters, const Json& theme) {
  return Substituter(parameters, theme).Run(source);
}

Json ResolveTheme(const Json& source) {
  Json theme;
  for (const auto& [name, value] : source.Members()) {
    // `theme` holds only what has been resolved so far, so a value can refer to those above it but
    // not to itself or later ones.
    Json resolved = Substitute(value, nullptr, theme);
    theme[name] = std::move(resolved);
  }
  return theme;
}

// Both conditions must hold; a map without "when" passes the first.
bool IsWanted(const Json& map) { return (!map.Has("when") || IsSet(map["when"])) && !IsSet(map["unless"]); }

}  // namespace tarvil::pack
