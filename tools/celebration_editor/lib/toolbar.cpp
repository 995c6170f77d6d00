/*
 * Builds a status bar at the top and a row of command buttons at the bottom, and links both to the
 * editor. A button calls one of the editor's methods or changes its public state. LateUpdate then
 * reads that state and the editor's message back into the status text, so no command has to
 * refresh it.
 */
#include "celebration_editor/lib/toolbar.h"

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/resources/res_load.h"
#include "framework/util/enum_name.h"

namespace vorqa::celebration {
namespace {

constexpr float kBarHeight = 100;
constexpr Color kBarColor{0, 0, 0, 0.4f};
// Ten buttons of 67 with nine gaps of 4 take a width of 706, so another button needs narrower ones
// or a wider bar.
constexpr Vec2 kButtonSize{67, 80};
constexpr float kButtonSpacing = 4, kButtonCorner = 20;
constexpr Color kCream = Color::Rgb(0xfff6e3), kInk = Color::Rgb(0x784224);

/// Across the bottom (0) or the top (1) of its parent.
Node* AddBar(Node* parent, float edge) {
  Node* bar = Node::Create("Bar", parent);
  bar->SetAnchors({0, edge}, {1, edge});
  // With the pivot on the same edge as the anchors, the bar grows inwards from that edge. A width
  // delta of 0 keeps it as wide as its parent.
  bar->SetPivot({0.5f, edge});
  bar->SetSizeDelta({0, kBarHeight});
  auto* image = bar->Add<Image>();
  image->color = kBarColor;
  // Lets the editor's hit test find the bar between the buttons too, where a click would otherwise
  // lay a point behind it.
  image->catchesPointer = true;
  return bar;
}

Label* AddLabel(Node* parent, float fontSize, Color color) {
  Node* node = Node::Create("text", parent);
  node->Stretch();
  auto* label = node->Add<Label>();
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

}  // namespace

void Toolbar::Awake() {
  status_ = AddLabel(AddBar(node(), 1), 24, kCream);
  row_ = AddBar(node(), 0);
  row_->Add<RowLayout>()->spacing = kButtonSpacing;

  AddButton("Lay", [this] { NextTool(); });
  AddButton("Lines", [this] { editor_->needDrawLine = !editor_->needDrawLine; });
  AddButton("Type", [this] { NextType(); });
  AddButton("Undo", [this] { editor_->RemoveLast(); });
  // Empty data removes what has been laid, but animData and its type stay.
  AddButton("Clear", [this] { editor_->ResetScene({}); });
  AddButton("Save", [this] { editor_->SaveAnimDataToFile(fileName_); });
  AddButton("Read", [this] { editor_->ReadAnimDataAndPlay(fileName_); });
  AddButton("Apply", [this] { editor_->ApplyToScene(); });
  // Plays only after a successful write, or an older temporary file would be shown as the current
  // layout.
  AddButton("Demo", [this] {
    if (editor_->SaveAnimDataTemporary()) editor_->DoAnimDemo();
  });
  AddButton("Stop", [this] { editor_->StopAnim(); });
}

void Toolbar::LateUpdate() {
  // Whether clicks lay anything is asked first, because isSpawnPoint means nothing while they do
  // not.
  const char* tool = !editor_->needClickSpawnPoint ? "nothing"
                     : editor_->isSpawnPoint       ? "points"
                                                   : "cards";
  status_->text =
      fmt::format("{}  ·  laying {}  ·  {} laid\n{}", EnumName(editor_->animData.animType), tool,
                  editor_->node()->ChildCount(), editor_->message());
}

void Toolbar::AddButton(const std::string& name, std::function<void()> command) {
  Node* node = Node::Create(name, row_);
  node->SetSizeDelta(kButtonSize);
  auto* image = node->Add<Image>();
  image->sprite = ResLoad::Instance().GetAssetCache<Sprite>("common/texture/shape/rounded.png");
  image->slice = Vec4(kButtonCorner);
  image->color = kCream;
  auto* button = node->Add<Button>();
  button->target = image;
  button->onClick.Add(std::move(command));
  AddLabel(node, 20, kInk)->text = name;
}

// Points, then cards, then nothing.
void Toolbar::NextTool() {
  // Worked out before the flags change. From points, isSpawnPoint turns false and laying stays on;
  // from cards, laying goes off; from nothing, both turn true.
  const bool laidCards = editor_->needClickSpawnPoint && !editor_->isSpawnPoint;
  editor_->isSpawnPoint = !editor_->needClickSpawnPoint;
  editor_->needClickSpawnPoint = !laidCards;
}

void Toolbar::NextType() {
  auto& type = editor_->animData.animType;
  // Wraps after the last type: with a count of 5, type 4 would give (4 + 1) % 5 = 0.
  const unsigned next = (static_cast<unsigned>(type) + 1) % kAnimTypeCount;
  type = static_cast<CardsCongratulationAnimType>(next);
}

}  // namespace vorqa::celebration
