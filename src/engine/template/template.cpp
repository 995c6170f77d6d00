/*
 * Parses a template's JSON on first use and builds node trees from it. Builder makes the nodes and
 * components first, under an inactive nursery node, and has a FieldReader fill each component's
 * fields when the whole tree stands. Instantiate moves the finished root to its parent, while
 * Check lets it be destroyed with the builder. A failure during the build throws with the
 * template's path and the node concerned, and the half-made tree goes with the nursery.
 */
#include "engine/template/template.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/draw/texture.h"
#include "engine/template/field_source.h"
#include "engine/template/registry.h"
#include "engine/template/signal_binder.h"

namespace vorqa::engine {
namespace {

/// A point of a rectangle, by name or as fractions.
Vec2 ReadPoint(const FieldValue& value) {
  if (!value.json().is_string()) return value.As<Vec2>();
  // The names run in rows of three from the bottom: "top" has index 7, so column 1 and row 2,
  // halved to (0.5, 1).
  const int index = value.IndexIn({"bottom-left", "bottom", "bottom-right", "left", "center",
                                   "right", "top-left", "top", "top-right"});
  return Vec2(index % 3, index / 3) / 2.f;
}

void ReadAnchor(Node& node, const FieldValue& value) {
  // Four numbers are the lower and then the upper anchor, so [0, 0, 1, 0] spans the bottom edge;
  // anything else is read as one point for both.
  if (value.json().is_array() && value.json().size() == 4) {
    const auto span = value.As<Vec4>();
    return node.SetAnchors({span[0], span[1]}, {span[2], span[3]});
  }
  node.SetAnchors(ReadPoint(value), ReadPoint(value));
}

void ReadStretch(Node& node, const FieldValue& value) {
  if (value.json() == false) return;
  const Vec4 inset = value.json() == true ? Vec4(0) : value.As<Vec4>();  // left, top, right, bottom
  node.Stretch();
  // An inset of [10, 20, 30, 40] gives the offsets (10, 40) and (-30, -20): the right and top
  // edges move inwards by negative amounts.
  node.SetOffsets({inset[0], inset[3]}, {-inset[2], -inset[1]});
}

void ReadPosition(Node& node, const FieldValue& value) {
  const auto position = value.As<Vec3>();
  node.SetLocalPosition({0, 0, position.z});
  node.SetAnchoredPosition(position);
}

void ReadRotation(Node& node, const FieldValue& value) {
  // A single number turns about z alone, where reading it as a Vec3 would set all three angles.
  node.SetLocalEuler(value.json().is_number() ? Vec3(0, 0, value.As<float>()) : value.As<Vec3>());
}

void ReadScale(Node& node, const FieldValue& value) {
  // Starts from 1 so that a scale of two numbers leaves the depth unscaled; As<Vec3> would start
  // from 0.
  Vec3 scale(1);
  value.Read(scale);
  node.SetLocalScale(scale);
}

/// The members that describe a node, in the order they are applied: `stretch` overrules the
/// placement.
struct NodeMember {
  std::string_view key;
  void (*read)(Node&, const FieldValue&);
};
constexpr NodeMember kNodeMembers[] = {
    {"name", [](Node& node, const FieldValue& value) { value.Read(node.name); }},
    {"layer", [](Node& node, const FieldValue& value) { value.Read(node.layer); }},
    {"active", [](Node& node, const FieldValue& value) { node.SetActive(value.As<bool>()); }},
    {"anchor", ReadAnchor},
    {"pivot", [](Node& node, const FieldValue& value) { node.SetPivot(ReadPoint(value)); }},
    {"position", ReadPosition},
    {"size", [](Node& node, const FieldValue& value) { node.SetSizeDelta(value.As<Vec2>()); }},
    {"stretch", ReadStretch},
    {"rotation", ReadRotation},
    {"scale", ReadScale},
};

/// Sets one component's fields from its members in a template.
class FieldReader final : public Fields {
 public:
  // The names are those of the template's own text, which outlives the reader.
  FieldReader(Component& component, const Json& members, const FieldSource& source)
      : component_(component), root_(source.root) {
    if (!members.is_object()) FieldValue(members, source).Fail("expected an object");
    for (auto member = members.begin(); member != members.end(); ++member)
      unread_.emplace_back(member.key(), FieldValue(member.value(), source));
  }

  void Read() {
    if (const FieldValue* enabled = ValueOf("enabled")) component_.SetEnabled(enabled->As<bool>());
    // Describe calls back into the overrides below, which take out each member that they use. What
    // is left over matches no field or signal, so a misspelt name fails instead of being ignored.
    component_.Describe(*this);
    if (!unread_.empty())
      throw std::runtime_error(fmt::format("no field '{}'", unread_.front().first));
  }

 private:
  const FieldValue* ValueOf(std::string_view name) override {
    const auto found = std::ranges::find(unread_, name, &Member::first);
    if (found == unread_.end()) return nullptr;
    // Copied out of the list before the erase, since the caller gets a pointer; that pointer's
    // value holds until the next call.
    taken_ = found->second;
    unread_.erase(found);
    return &*taken_;
  }

  void OnField(const Field& field) override {
    // A field without a member keeps its value. An enumeration finds nothing here, as Fields has
    // already taken its member through ValueOf.
    if (const FieldValue* value = ValueOf(field.name)) field.read(field.address, *value);
  }

  std::function<void()> OnSignal(std::string_view name) override {
    const FieldValue* value = ValueOf(name);
    if (!value) return nullptr;
    auto call = value->As<std::string>();
    // Checked while the tree is built, up to the template's root, so that a wrong name fails here
    // and not when the signal first fires.
    if (!SignalBinder::CanBind(component_.node(), root_, call)) value->Fail("no such action");
    return SignalBinder::Bind(component_, name, std::move(call));
  }

  using Member = std::pair<std::string_view, FieldValue>;

  Component& component_;
  const Node* root_;
  std::vector<Member> unread_;
  std::optional<FieldValue> taken_;
};

/// Makes one instance of a template under an inactive node, where nothing wakes. What is still
/// there when the builder ends is destroyed.
class Builder {
 public:
  Builder(const std::string& path, const Template::Assets& assets) : path_(path), assets_(assets) {
    nursery_->SetActive(false);
  }
  Builder(const Builder&) = delete;
  ~Builder() { nursery_->Destroy(); }

  // Fields are read last, because they may name any node or component of the tree.
  Node* Build(const Json& root) {
    try {
      AddNode(root, nursery_);
      for (const auto& [name, members, component] : components_) ReadFields(*component, *members);
    } catch (const std::exception& failure) {
      throw std::runtime_error(
          fmt::format("{}: node '{}': {}", path_, current_->Path().substr(1), failure.what()));
    }
    return Root();
  }

 private:
  Node* Root() const { return nursery_->Children().front(); }

  // Each member is looked at once, since a card alone has eight nodes and a hundred are dealt.
  void AddNode(const Json& json, Node* parent) {
    Node* node = current_ = Node::Create({}, parent);
    const FieldSource source{Root(), node, assets_};
    if (!json.is_object()) FieldValue(json, source).Fail("expected a node");
    std::array<const Json*, std::size(kNodeMembers)> own{};
    const Json* children = nullptr;
    const std::size_t firstComponent = components_.size();
    for (auto member = json.begin(); member != json.end(); ++member) {
      const std::string& key = member.key();
      const auto found = std::ranges::find(kNodeMembers, key, &NodeMember::key);
      if (found != std::end(kNodeMembers)) {
        own[found - std::begin(kNodeMembers)] = &member.value();
      } else if (key == "children") {
        children = &member.value();
      } else {
        // Any other key is taken for a component name; whether there is such a component shows in
        // MakeComponent below. Pointers are enough, since the template keeps the JSON while the
        // builder runs.
        components_.push_back({&key, &member.value()});
      }
    }
    // Applied in the order of kNodeMembers, whatever the order in the JSON.
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (own[i]) kNodeMembers[i].read(*node, {*own[i], source});
    }
    // Must come before the children: components_ is shared by the whole tree, and this node's part
    // reaches to its end only until they add theirs.
    for (auto made = components_.begin() + firstComponent; made != components_.end(); ++made) {
      auto component = MakeComponent(*made->name);
      if (!component) throw std::runtime_error("no member or component '" + *made->name + "'");
      made->component = node->Adopt(std::move(component));
    }
    if (children) {
      for (const FieldValue& child : FieldValue(*children, source).Items())
        AddNode(child.json(), node);
    }
  }

  void ReadFields(Component& component, const Json& members) {
    current_ = component.node();
    const FieldSource source{Root(), current_, assets_};
    try {
      FieldReader(component, members, source).Read();
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", RegisteredName(component), failure.what()));
    }
  }

  const std::string& path_;
  const Template::Assets& assets_;
  Node* nursery_ = Node::Create();
  Node* current_ = nullptr;  // for messages
  struct Made {
    const std::string* name;
    const Json* members;
    Component* component = nullptr;
  };
  std::vector<Made> components_;
};

}  // namespace

Template::Template(std::string path, std::string json, Assets assets)
    : Asset(std::move(path)), text_(std::move(json)), assets_(std::move(assets)) {}

Template::~Template() = default;

const Json& Template::Root() const {
  if (!root_) {
    try {
      root_ = std::make_unique<Json>(Json::parse(text_, nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", path(), failure.what()));
    }
    // Reached only after a successful parse, so after a failed one the text is still there and the
    // next call reports the error again.
    text_ = std::string();
  }
  return *root_;
}

Node* Template::Instantiate(Node* parent) const {
  Builder builder(path(), assets_);
  Node* root = builder.Build(Root());
  root->SetParent(parent, Keep::Local);
  return root;
}

void Template::Preload() const {
  for (const auto& [path, asset] : assets_) {
    // The cast gives null for a null entry or another kind of asset, and those are skipped.
    if (const auto* picture = dynamic_cast<const Texture*>(asset.get())) picture->Preload();
  }
}

void Template::Check() const { Builder(path(), assets_).Build(Root()); }

}  // namespace vorqa::engine
