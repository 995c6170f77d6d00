/*
 * Turns the JSON values of a template into C++ values, checking the kind first and failing with a
 * quote of the JSON when it does not fit. Lists and objects are split into further FieldValues
 * that share the same source. Texts that name nodes or assets are resolved through that source.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/template/field_source.h"

namespace vorqa::engine {
namespace {

constexpr std::size_t kLongestQuote = 80;

template <int N>
void ReadVector(const FieldValue& value, glm::vec<N, float>& out, std::size_t fewest) {
  const Json& json = value.json();
  if (json.is_number()) {
    out = glm::vec<N, float>(json.get<float>());
    return;
  }
  if (!json.is_array() || json.size() < fewest || json.size() > N) {
    value.Fail(fmt::format("expected {} numbers", N));
  }
  int axis = 0;
  // Axes beyond the end of the list keep what `out` held: [2, 3] read into (0, 0, 1) gives (2, 3,
  // 1).
  for (const FieldValue& item : value.Items()) item.Read(out[axis++]);
}

}  // namespace

void FieldValue::Fail(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}: {}", reason, json_->dump().substr(0, kLongestQuote)));
}

std::vector<FieldValue> FieldValue::Items() const {
  if (!json_->is_array()) Fail("expected a list");
  std::vector<FieldValue> items;
  // Each item points into this JSON and at the same source, so both must outlive the items.
  for (const Json& item : *json_) items.emplace_back(item, *source_);
  return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
  if (!json_->is_object()) Fail("expected an object");
  std::vector<std::pair<std::string, FieldValue>> members;
  for (auto member = json_->begin(); member != json_->end(); ++member) {
    members.emplace_back(member.key(), FieldValue(member.value(), *source_));
  }
  return members;
}

void FieldValue::Read(bool& out) const {
  if (!json_->is_boolean()) Fail("expected true or false");
  out = json_->get<bool>();
}

void FieldValue::Read(int& out) const {
  // A number written as 2.0 is stored as floating point and fails here, while Read(float&) also
  // takes a plain 2.
  if (!json_->is_number_integer()) Fail("expected a whole number");
  out = json_->get<int>();
}

void FieldValue::Read(float& out) const {
  if (!json_->is_number()) Fail("expected a number");
  out = json_->get<float>();
}

void FieldValue::Read(std::string& out) const {
  if (!json_->is_string()) Fail("expected a text");
  out = json_->get<std::string>();
}

void FieldValue::Read(Vec2& out) const { ReadVector(*this, out, 2); }
void FieldValue::Read(Vec3& out) const { ReadVector(*this, out, 2); }
void FieldValue::Read(Vec4& out) const { ReadVector(*this, out, 4); }

void FieldValue::Read(Color& out) const {
  const auto color = Color::Parse(As<std::string>());
  if (!color) Fail("expected a colour");
  out = *color;
}

int FieldValue::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

Node* FieldValue::FindNode() const { return FindNode(As<std::string>()); }

Node* FieldValue::FindNode(std::string_view path) const {
  if (path == ".") return source_->node;
  // Each turn searches below the node, then tries its own name, then goes up one, so a near match
  // wins over a far one. The root is still searched before the loop gives up. The starting node
  // must lie in the root's tree, or the walk would run past the top.
  for (Node* node = source_->node;; node = node->Parent()) {
    if (Node* found = node->FindBelow(path)) return found;
    if (node->name == path) return node;
    if (node == source_->root) throw std::runtime_error(fmt::format("no node '{}'", path));
  }
}

std::shared_ptr<Asset> FieldValue::FindAsset() const {
  const auto path = As<std::string>();
  const auto pinned = source_->assets.find(path);
  // A pinned entry may be null, and then the general lookup is asked. The `engine::` is needed
  // because the member FindAsset hides the free function.
  auto asset =
      pinned != source_->assets.end() && pinned->second ? pinned->second : engine::FindAsset(path);
  if (!asset) Fail("no such asset");
  return asset;
}

}  // namespace vorqa::engine
