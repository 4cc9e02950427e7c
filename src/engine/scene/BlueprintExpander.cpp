/*
 * Expands an element by collecting its templates, merging their attributes in rising precedence,
 * binding their parameters and then expanding the children. ExpandElement and ExpandChildren call
 * each other down the tree, and a Scope carries the arguments and slot children from a template to
 * what lies inside it. Files are loaded once and kept, because styles and templates are used by
 * pointer.
 */
#include "engine/scene/BlueprintExpander.h"

#include <fmt/format.h>

#include "engine/App.h"
#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

// Counts levels of elements and of templates within templates together, so either kind of endless
// recursion ends in an error.
constexpr int kDeepestNesting = 24;

/// The attributes of `from` laid over those of `onto`; components add up instead.
void Overlay(Blueprint& onto, const Blueprint& from) {
  for (const auto& [name, value] : from.attributes) {
    // These have done their work in CollectTemplates and must not end up on the finished element.
    if (name == "style" || (name == "prefab" && from.tag == "include")) continue;
    // A style's name is what it is looked up by, not a name for the elements that use it.
    if (name == "name" && from.tag == "style") continue;
    // An element with component "A" that gets "B" laid over it ends up with "A B".
    const bool addsUp = name == "component" && onto.Find(name);
    onto.Set(name, addsUp ? fmt::format("{} {}", onto.Value(name), value) : value);
  }
}

}  // namespace

BlueprintExpander::BlueprintExpander() {
  std::vector<std::string> paths = Content().List("styles");
  if (Content().Locate("styles.xml")) paths.emplace_back("styles.xml");
  for (const std::string& path : paths) {
    for (const Blueprint& style : File(path).children) {
      // Keeps pointers into files_, which stay valid because a map does not move its entries when
      // it grows. Names must be unique across all the style files.
      if (!styles_.emplace(style.Value("name"), &style).second) style.Fail("this style's name is taken");
    }
  }
}

const Blueprint& BlueprintExpander::File(const std::string& path) {
  const auto found = files_.find(path);
  // The right side of the assignment runs first, so a file that fails to load leaves no empty
  // entry behind.
  return found != files_.end() ? found->second : files_[path] = Blueprint::Load(path);
}

Blueprint BlueprintExpander::Expand(const Blueprint& root) { return ExpandElement(root, {}); }

Blueprint BlueprintExpander::Substituted(const Blueprint& element, const Scope& scope) {
  Blueprint result{.tag = element.tag, .where = element.where};
  for (const auto& [name, value] : element.attributes) {
    if (!value.starts_with('$')) {
      result.attributes.push_back({name, value});
      continue;
    }
    // The whole value after the dollar sign is the parameter's name; a dollar sign further in is
    // plain text.
    const auto argument = scope.arguments.find(value.substr(1));
    if (argument == scope.arguments.end()) element.Fail(fmt::format("unknown parameter {}", value));
    // An empty argument drops the attribute, as if it had never been written. An "if" stays,
    // because there an empty value means that the element is left out.
    if (!argument->second.empty() || name == "if") result.attributes.push_back({name, argument->second});
  }
  return result;
}

/// `if` keeps an element for a value other than "" and "false", `development` with development controls on,
/// and `variants` in the listed build variants.
bool BlueprintExpander::TakeCondition(Blueprint& element) {
  const std::string* condition = element.Find("if");
  const std::vector<std::string_view> variants = Words(element.Value("variants"));
  const bool kept = (!condition || (!condition->empty() && *condition != "false")) &&
                    (!element.Find("development") || Build().development) &&
                    (variants.empty() || std::ranges::count(variants, std::to_string(Build().variant)) > 0);
  // Removed only now, since the condition and the variants still point into these attributes.
  for (const char* name : {"if", "development", "variants"}) element.Remove(name);
  return kept;
}

// In rising precedence: the style named like the tag, the included prefab, the listed styles.
void BlueprintExpander::CollectTemplates(const Blueprint& element, std::vector<const Blueprint*>& templates,
                                         int nesting) {
  if (nesting > kDeepestNesting) element.Fail("styles or includes go round in a circle");
  // A template's own templates go in before it, so it overrides them. One that is reached twice
  // keeps its first place.
  const auto add = [&](const Blueprint& source) {
    CollectTemplates(source, templates, nesting + 1);
    if (std::ranges::count(templates, &source) == 0) templates.push_back(&source);
  };
  if (const auto own = styles_.find(element.tag); own != styles_.end()) add(*own->second);
  if (element.tag == "include") {
    const std::string path = fmt::format("prefabs/{}.xml", element.Value("prefab"));
    if (!files_.contains(path) && !Content().Locate(path)) element.Fail(fmt::format("there is no {}", path));
    add(File(path));
  }
  for (const std::string_view name : Words(element.Value("style"))) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) element.Fail(fmt::format("unknown style {}", name));
    add(*style->second);
  }
}

// The order of steps matters: attributes are merged before parameters take their values from them,
// and parameters are bound before the template's children and the remaining dollar values are
// resolved.
Blueprint BlueprintExpander::ExpandElement(const Blueprint& element, const Scope& scope) {
  Blueprint own = Substituted(element, scope);
  // ExpandChildren has already decided to keep a child, so this call is for removing the condition
  // attributes.
  TakeCondition(own);
  std::vector<const Blueprint*> templates;
  CollectTemplates(own, templates, scope.nesting);
  // A file's root is its own template, so that a prefab with parameters can also be made directly.
  const bool isRoot = scope.slot == nullptr;
  if (isRoot) templates.push_back(&element);

  Blueprint result{.tag = element.tag, .where = element.where};
  for (const Blueprint* source : templates) {
    // An include thereby takes the tag of the prefab's root, while a style leaves the tag alone.
    if (source->tag != "style" && source->tag != "include") result.tag = source->tag;
    Overlay(result, *source);
  }
  if (!isRoot) Overlay(result, own);
  if (const std::string* tag = result.Find("element")) result.tag = *tag;
  if (result.tag == "prefab") result.tag = "node";
  result.Remove("element");

  std::vector<Blueprint> ownChildren;
  // These children were written outside the templates, so their dollar names belong to the outer
  // scope, not to the parameters bound below.
  if (!isRoot) ExpandChildren(element, scope, ownChildren);
  Scope inner{.slot = &ownChildren, .nesting = scope.nesting + 1};
  for (const Blueprint* source : templates) {
    for (const Blueprint& param : source->children) {
      if (param.tag != "param") continue;
      const std::string name(param.Value("name"));
      // The argument is the merged attribute, or else the default. With label="OK" on an include
      // whose prefab has a label parameter, "$label" inside becomes "OK". If two templates declare
      // the same name, the first binding stays.
      inner.arguments.emplace(name, result.Find(name) ? result.Value(name) : param.Value("default"));
      // A parameter is used up here and does not remain as an attribute of the result.
      result.Remove(name);
    }
  }
  for (const Blueprint* source : templates) ExpandChildren(*source, inner, result.children);
  // Children that no slot has taken go after those of the templates.
  std::ranges::move(ownChildren, std::back_inserter(result.children));
  result.attributes = Substituted(result, inner).attributes;
  return result;
}

void BlueprintExpander::ExpandChildren(const Blueprint& parent, const Scope& scope,
                                       std::vector<Blueprint>& out) {
  for (const Blueprint& child : parent.children) {
    if (child.tag == "slot") {
      // The exchange empties the list, so the first slot reached takes all the children and later
      // ones get none. Both callers pass a scope with a slot list.
      std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(out));
    } else if (Blueprint conditions = Substituted(child, scope);
               child.tag != "param" && TakeCondition(conditions)) {
      out.push_back(ExpandElement(child, scope));
    }
  }
}

}  // namespace simmer
