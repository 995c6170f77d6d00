/*
 * Builds a number out of digit pictures and bends a label's text around a circle. CurvedText hooks
 * into the label's vertex callback while it is enabled and moves the vertices in place.
 */
#include "framework/ui/widgets.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/resources/res_load.h"

namespace vorqa::framework {

void PictureNumber::GetNumber(std::string_view path, int num, std::string_view templatePath) {
  if (num < 0) return;
  const auto source = ResLoad::Instance().GetAssetCache<Template>(templatePath);
  if (!source) return LogError("Cannot show a number: {} is not loaded", templatePath);
  // The digits come from the left: 120 adds '1', '2' and '0', and 0 still adds one picture.
  for (const char digit : std::to_string(num)) {
    source->Instantiate(node())->GetOrAdd<Image>()->sprite =
        ResLoad::Instance().GetAssetCache<Sprite>(fmt::format(fmt::runtime(path), digit));
  }
}

void CurvedText::OnEnable() {
  if (Label* label = node()->Get<Label>()) {
    // The callback holds a bare this, so OnDisable has to take it off again.
    label->onVertices = [this](std::span<Vertex> vertices) { RingText(vertices); };
  }
}

void CurvedText::OnDisable() {
  if (Label* label = node()->Get<Label>()) label->onVertices = nullptr;
}

void CurvedText::RingText(std::span<Vertex> vertices) const {
  // A zero radius would divide by zero below; the text stays straight.
  if (radius == 0) return;
  Vec3 mean{};
  for (const Vertex& vertex : vertices) mean += vertex.position / float(vertices.size());
  const Vec3 center = mean - Vec3(0, radius, 0);
  for (Vertex& vertex : vertices) {
    // Treats x as arc length: with radius 100 and the mean at the origin, x = 50 gives 0.5 radians
    // and moves a point of the middle line to about (48, -12).
    const float angle = vertex.position.x / radius;
    const float distance = vertex.position.y - center.y;
    vertex.position = center + Vec3(std::sin(angle), std::cos(angle), 0) * distance;
  }
}

void CurvedText::Describe(Fields& fields) { fields("radius", radius); }

REGISTER_COMPONENT(Empt4Raycast);
REGISTER_COMPONENT(PictureNumber);
REGISTER_COMPONENT(CurvedText);

}  // namespace vorqa::framework
