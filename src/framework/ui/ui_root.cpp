/*
 * Finds or builds the root of the UI and maps each level to a node under the main canvas. Instance
 * builds from the built-in template only if no root exists yet, and the base class then hands it
 * out. Panels reach their parent node through Container.
 */
#include "framework/ui/ui_root.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/template/fields.h"
#include "engine/template/template.h"

namespace vorqa::framework {
namespace {

constexpr std::string_view kTemplatePath = "UIRoot.prefab";

// The texts are node names looked up under the canvas, so a spelling changed here must change in
// the template too. A level without an entry gets no container.
constexpr std::pair<UILevel, std::string_view> kContainerNames[] = {
    {UILevel::AlwayBottom, "AlwayBottom"},
    {UILevel::Bg, "Bg"},
    {UILevel::Menu, "Menu"},
    {UILevel::AnimationUnder, "AnimationUnder"},
    {UILevel::Panel, "Panel"},
    {UILevel::PopUI, "PopUI"},
    {UILevel::AnimationOn, "AnimationOn"},
    {UILevel::Guide, "Guide"},
    {UILevel::Toast, "Toast"},
    {UILevel::Forward, "Forward"},
    {UILevel::Net, "Net"},
    {UILevel::Tip, "Tip"},
    {UILevel::AlwayTop, "AlwayTop"},
};

}  // namespace

UIRoot& UIRoot::Instance() {
  // While the runtime is ending, no new root is built for late callers.
  if (!Existing() && !Runtime::Current().IsEnding() && !GetScene().Find<UIRoot>()) {
    const auto source = LoadResource<Template>(kTemplatePath);
    if (!source) throw std::runtime_error("the built-in resources lack the UI root");
    LogInfo("currentUIRoot:{}", source->Instantiate()->name);
  }
  return BehaviourSingleton::Instance();
}

Node* UIRoot::Container(UILevel level) const {
  for (const auto& [each, name] : kContainerNames) {
    if (each == level) return Canvas->node()->Find(name);
  }
  return nullptr;
}

void UIRoot::Describe(Fields& fields) {
  fields("UICamera", UICamera);
  fields("Canvas", Canvas);
  fields("BgCamera", BgCamera);
  fields("BgCanvas", BgCanvas);
}

REGISTER_COMPONENT(UIRoot);

}  // namespace vorqa::framework
