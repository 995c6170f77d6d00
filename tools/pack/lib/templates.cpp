/*
 * Expands template files into plain JSON trees, with includes, styles, parameters and constants
 * worked in. ExpandFile first fills in the parameters of a whole file and then lays its root over
 * an empty object; LayOver treats the nodes below likewise and comes back to ExpandFile for
 * includes. The constructor loads styles and constants once, and Expand keeps its changing state
 * in an Expansion of its own, so calls may run side by side. Finish then strips the slots and
 * collects strings and text keys.
 */
#include "pack/lib/templates.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace vorqa::pack {
namespace {

constexpr std::string_view kStyleFolder = "_styles/";
constexpr std::string_view kConstantsFile = "_styles/constants.json";
/// Nesting beyond this can only be a file, style or constant that leads back to itself.
constexpr std::size_t kDeepest = 100;

/// Removes a member and returns it, or null.
Json Take(Json& object, const char* member) {
  const auto found = object.find(member);
  if (found == object.end()) return nullptr;
  Json value = std::move(*found);
  object.erase(found);
  return value;
}

std::string NameOf(const Json& node) {
  const auto name = node.find("name");
  return name != node.end() && name->is_string() ? name->get<std::string>() : "";
}

/// The shallowest node below `root` that matches.
Json* FindBelow(Json& root, const std::function<bool(const Json&)>& matches) {
  std::vector<Json*> nodes = {&root};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Nodes are listed level by level, which makes the first match the shallowest; i > 0 leaves
    // out the root itself.
    if (i > 0 && matches(*nodes[i])) return nodes[i];
    if (!nodes[i]->contains("children")) continue;
    for (Json& child : (*nodes[i])["children"]) nodes.push_back(&child);
  }
  return nullptr;
}

/// A descendant by its name, or by a path such as "row/icon".
Json* FindNamed(Json& root, std::string_view path) {
  const auto slash = path.find('/');
  // For "row/icon" the shallowest "row" is taken, and "icon" is sought below that one alone.
  Json* node = FindBelow(root, [&](auto& other) { return NameOf(other) == path.substr(0, slash); });
  return node && slash != path.npos ? FindNamed(*node, path.substr(slash + 1)) : node;
}

Json* FindSlot(Json& root) {
  const auto isSlot = [](const Json& node) {
    return node.contains("slot") && node["slot"] == true;
  };
  return isSlot(root) ? &root : FindBelow(root, isSlot);
}

void ForgetSlots(Json& root) {
  while (Json* slot = FindSlot(root)) slot->erase("slot");
}

void CollectStrings(const Json& value, std::set<std::string>& strings) {
  if (value.is_string()) strings.insert(value.get<std::string>());
  if (!value.is_structured()) return;
  for (const Json& item : value) CollectStrings(item, strings);
}

/// Drops what only the expansion needed, and notes what the tree refers to.
void Finish(Json& node, ExpandedTemplate& result) {
  node.erase("slot");
  for (const auto& [member, value] : node.items()) {
    if (std::isupper(member[0])) CollectStrings(value, result.strings);
    if (member == "LocalizationText" && value.contains("Key") && value["Key"] != "") {
      result.textKeys.insert(value["Key"].get<std::string>());
    }
    if (member != "children") continue;
    for (Json& child : value) Finish(child, result);
  }
}

}  // namespace

/// The work on one template, which knows where it is for the sake of its messages.
class TemplateExpander::Expansion {
 public:
  explicit Expansion(const TemplateExpander& expander) : expander_(expander) {}

  Json ExpandFile(const std::string& path, const Json& arguments) {
    Json source = expander_.sources_.ReadObject(path);
    Json params = Take(source, "params");
    // Defaults are filled in without parameters, so they may name constants but not one another.
    Substitute(params, nullptr);
    for (const auto& [name, value] : arguments.items()) {
      if (!params.contains(name)) Fail("{} has no parameter \"{}\"", path, name);
      params[name] = value;
    }
    // This comes before any include is expanded, so that "with" can hand on the file's own
    // parameters: a "$size" in it is already a value when the next ExpandFile gets it.
    SubstituteInTree(source, params);

    // A file that builds on another passes that one's slot on, unless it has its own.
    const bool passSlotOn = !FindSlot(source);
    Json root = Json::object();
    LayOver(root, std::move(source), path, passSlotOn);
    return root;
  }

  /// The nodes, files and styles that led to a failure.
  std::string Trail() const { return fmt::to_string(fmt::join(trail_, " > ")); }

 private:
  /// A failure leaves the trail as it is, to be reported.
  void Enter(std::string step) {
    if (trail_.size() > kDeepest) {
      // In a circle the trail repeats itself, so the message gets just its first two steps.
      trail_.resize(2);
      Fail("{} is part of a circle", step);
    }
    trail_.push_back(std::move(step));
  }
  void EnterNode(const Json& node) {
    Enter(NameOf(node).empty() ? "node" : fmt::format("node \"{}\"", NameOf(node)));
  }
  void Leave() { trail_.pop_back(); }

  // Replaces a whole string such as "$size" by the value with its JSON type; "a$size", "$5" and a
  // lone "$" stay text. A parameter hides a constant of the same name, and a constant may name
  // further constants.
  void Substitute(Json& value, const Json& params) {
    if (value.is_structured()) {
      for (Json& item : value) Substitute(item, params);
    }
    if (!value.is_string()) return;
    const std::string text = value;
    if (!text.starts_with('$') || !std::isalpha(static_cast<unsigned char>(text[1]))) return;
    const std::string name = text.substr(1);
    if (params.contains(name)) {
      value = params[name];
      return;
    }
    if (!expander_.constants_->contains(name)) Fail("{} is no parameter or constant", text);
    Enter(text);
    value = expander_.constants_->at(name);
    Substitute(value, nullptr);
    Leave();
  }

  void SubstituteInTree(Json& node, const Json& params) {
    if (!node.is_object()) return Substitute(node, params);
    EnterNode(node);
    for (const auto& [member, value] : node.items()) {
      // Children given as "$list" are not an array yet and so take the other branch, which puts
      // the parameter's list in place.
      if (member == "children" && value.is_array()) {
        for (Json& child : value) SubstituteInTree(child, params);
      } else {
        Substitute(value, params);
      }
    }
    Leave();
  }

  /// Lays a node as its source has it over `target`: its include, its styles, then itself.
  void LayOver(Json& target, Json node, const std::string& file, bool passSlotOn = false) {
    if (!node.is_object()) Fail("{} is not a node", node.dump());
    EnterNode(node);
    // These members are taken out so that the final merge_patch does not see them. "children" must
    // go too, as a merge would replace the list instead of adding to it.
    const Json include = Take(node, "include");
    const Json arguments = Take(node, "with");
    const Json styles = Take(node, "style");
    const Json changes = Take(node, "change");
    Json children = Take(node, "children");

    if (!include.is_null()) {
      Include(target, Sources::Resolve(file, include.get<std::string>()), arguments);
    } else if (!arguments.is_null()) {
      Fail("\"with\" needs an \"include\"");
    }
    for (const Json& style : styles) ApplyStyle(target, style.get<std::string>());
    // Changes reach what the include and styles brought in, but not this node's own children,
    // which come later.
    for (const auto& [name, change] : changes.items()) Change(target, name, change, file);

    Json* slot = include.is_null() ? nullptr : FindSlot(target);
    // The old slots go before the children come, so a slot among those survives for the next file.
    // The pointer was taken first, as the search would find nothing afterwards.
    if (slot && !passSlotOn) ForgetSlots(target);
    AddChildren(slot ? *slot : target, std::move(children), file);
    // Last, so that the node's own members win; one that is null removes what was there.
    target.merge_patch(node);
    Leave();
  }

  void Include(Json& target, const std::string& path, const Json& arguments) {
    Enter(path);
    target.merge_patch(ExpandFile(path, arguments));
    Leave();
  }

  void ApplyStyle(Json& target, const std::string& name) {
    if (!expander_.styles_->contains(name)) Fail("there is no style \"{}\"", name);
    Enter(fmt::format("style \"{}\"", name));
    Json style = expander_.styles_->at(name);
    Substitute(style, nullptr);
    // With this folder as the file, a style's includes are resolved from "_styles".
    LayOver(target, std::move(style), std::string(kStyleFolder));
    Leave();
  }

  void Change(Json& root, const std::string& name, const Json& change, const std::string& file) {
    Json* node = FindNamed(root, name);
    if (!node) Fail("there is no node \"{}\" to change", name);
    if (!change.is_null()) return LayOver(*node, change, file);

    // The parent is found by the child's address, since names may repeat. The root is tested apart
    // because FindBelow skips it.
    const auto holdsNode = [&](const Json& parent) {
      return parent.contains("children") &&
             std::ranges::any_of(parent["children"], [&](auto& child) { return &child == node; });
    };
    Json& siblings = (holdsNode(root) ? root : *FindBelow(root, holdsNode))["children"];
    // Array elements lie side by side, so the distance from the first is the index.
    siblings.erase(node - &siblings[0]);
  }

  void AddChildren(Json& parent, Json children, const std::string& file) {
    if (!children.is_null() && !children.is_array()) Fail("\"children\" is not a list");
    for (Json& source : children) {
      Json child = Json::object();
      LayOver(child, std::move(source), file);
      parent["children"].push_back(std::move(child));
    }
  }

  const TemplateExpander& expander_;
  std::vector<std::string> trail_;
};

TemplateExpander::TemplateExpander(const Sources& sources)
    : sources_(sources), styles_(std::make_unique<Json>()), constants_(std::make_unique<Json>()) {
  for (const std::string& path : sources.files()) {
    if (!path.starts_with(kStyleFolder) || !path.ends_with(".json")) continue;
    // The style files share one set of names. While it is still null, contains() is false and the
    // first assignment makes it an object.
    Json& known = path == kConstantsFile ? *constants_ : *styles_;
    const Json definitions = sources.ReadObject(path);
    for (const auto& [name, value] : definitions.items()) {
      if (known.contains(name)) Fail("{}: there is another style \"{}\"", path, name);
      known[name] = value;
    }
  }
}

TemplateExpander::~TemplateExpander() = default;

ExpandedTemplate TemplateExpander::Expand(const std::string& path) const {
  Expansion expansion(*this);
  try {
    Json root = expansion.ExpandFile(path, nullptr);
    // A root without a name takes the file's: "card/row.prefab" gives "row".
    if (!root.contains("name")) root["name"] = fs::path(path).stem().string();
    ExpandedTemplate result;
    Finish(root, result);
    result.json = root.dump();
    return result;
  } catch (const std::exception& error) {
    // With no step entered, as when the template itself cannot be read, there is no trail to add.
    if (expansion.Trail().empty()) throw;
    Fail("{}: {}", expansion.Trail(), error.what());
  }
}

}  // namespace vorqa::pack
