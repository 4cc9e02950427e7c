/*
 * Parses XML into a tree of plain Blueprint values that own their text, so the parser's document
 * can be dropped afterwards. Convert walks the elements depth first and notes each one's file and
 * line through a shared Locator. Later errors about an element use that note through Fail.
 */
#include "engine/scene/Blueprint.h"

#include <pugixml.hpp>

#include "engine/App.h"
#include "engine/core/Error.h"

namespace simmer {
namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class Locator {
 public:
  Locator(std::string_view text, std::string_view path) : text_(text), path_(path) {}

  // Counting resumes where the last call stopped, so a whole file is scanned once. A smaller
  // offset than before would get the later line. Convert keeps the order by locating an element
  // before its children.
  std::string At(size_t offset) {
    for (; offset_ < std::min(offset, text_.size()); ++offset_) line_ += text_[offset_] == '\n';
    return fmt::format("{}:{}", path_, line_);
  }

 private:
  std::string_view text_;
  std::string_view path_;
  size_t offset_ = 0;
  int line_ = 1;
};

Blueprint Convert(pugi::xml_node element, Locator& locator) {
  Blueprint blueprint{.tag = element.name(), .where = locator.At(element.offset_debug())};
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // Find returns the first match, so a second attribute of the same name would go unnoticed.
    if (blueprint.Find(attribute.name())) blueprint.Fail(fmt::format("{} is given twice", attribute.name()));
    blueprint.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : element.children()) {
    // The parser's default options drop comments and text of blanks alone, so what is refused here
    // is mainly real text between elements.
    if (child.type() != pugi::node_element) blueprint.Fail("stray text");
    blueprint.children.push_back(Convert(child, locator));
  }
  return blueprint;
}

}  // namespace

Blueprint Blueprint::Load(std::string_view path) { return Parse(Content().Read(path), path); }

Blueprint Blueprint::Parse(std::string_view xml, std::string_view path) {
  Locator locator(xml, path);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  // Convert has not run yet, so the locator still starts from the top and can find the error's
  // line.
  if (!result) throw EngineError("{}: {}", locator.At(result.offset), result.description());
  return Convert(document.document_element(), locator);
}

const std::string* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string_view Blueprint::Value(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? *value : std::string_view();
}

// Removing first keeps names unique. The attribute moves to the end of the list, even if it was
// already there.
void Blueprint::Set(std::string_view name, std::string value) {
  Remove(name);
  attributes.push_back({std::string(name), std::move(value)});
}

void Blueprint::Remove(std::string_view name) {
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Blueprint::Fail(std::string_view reason) const { throw EngineError("{}: <{}>: {}", where, tag, reason); }

}  // namespace simmer
