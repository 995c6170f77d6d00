/*
 * Turns clicks and commands into a row of laid nodes, and those nodes into animation data that is
 * written as JSON and played. While editing, the node's children are the layout;
 * SaveDataFromInspector copies them into animData, and ResetScene builds way points from data. A
 * file that is read goes into tempData_ and is played, but becomes the data being edited only
 * through ApplyToScene. Playing hides the layout and shuts out the pointer, so commands that play
 * or change the layout call StopAnim first.
 */
#include "celebration_editor/lib/anim_editor.h"

#include <fmt/format.h>

#include <regex>

#include "engine/draw/debug_lines.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "framework/json/json_utils.h"
#include "framework/resources/res_load.h"
#include "framework/util/file_utils.h"
#include "framework/util/screen_fit.h"

namespace vorqa::celebration {
namespace {

constexpr char kTemporaryName[] = "AnimJsonTemporary";
constexpr Color kLineColor{1, 0, 0, 1};
constexpr Color kWayPointColor = Color::Rgb(0xffc83d);
constexpr float kWayPointScale = 0.2f;
constexpr float kDegreesPerNotch = 15;

std::string PathOf(const std::string& fileName) { return fileName + ".json"; }

/// To a design pixel, which keeps the numbers in a file short.
SerializableVector3 Rounded(Vec3 vector) {
  // Adding zero turns -0 into 0.
  vector = glm::round(vector * GameConfig::PixelsPerUnit) / GameConfig::PixelsPerUnit + 0.f;
  // Euler angles pass through here as well and are rounded to the same step. With 100 pixels per
  // unit, 1.234 would become 1.23.
  return {vector.x, vector.y, vector.z};
}

/// Indented JSON with each vector on one line.
std::string FileText(const CardsCongratulationAnimData& data) {
  // Each group takes a key and its number, and \S+ takes the comma along, so only the white space
  // is replaced: { "x": 1, "y": 2, "z": 0 }. Members in another order would not match and would
  // stay on separate lines.
  const std::regex vector(R"(\{\s+("x": \S+)\s+("y": \S+)\s+("z": \S+)\s+\})");
  const std::string json = JsonUtils::ToJson(data, JsonUtils::Formatting::Indented);
  return std::regex_replace(json, vector, "{ $1 $2 $3 }") + '\n';
}

}  // namespace

void AnimEditorBehaviour::Update() {
  // The layout is hidden during play, and a click would lay a point out of sight.
  if (animController_->IsPlaying()) return;
  FollowPointer();
  if (needDrawLine) DrawLines();
}

void AnimEditorBehaviour::FollowPointer() {
  const Input& input = Service<Input>();
  // An empty layout has no last child to turn. Otherwise a wheel reading of 2 adds 30 degrees
  // about z, and one of -1 takes 15 away.
  if (input.Wheel() != 0 && node()->ChildCount() > 0) {
    Node* last = node()->Children().back();
    last->SetLocalEuler(last->LocalEuler() + Vec3(0, 0, input.Wheel() * kDegreesPerNotch));
  }

  const auto& touch = input.touch();
  if (!touch) return;
  // Decided once, where the touch begins, and remembered until it ends. A press on a bar thus lays
  // nothing, even if the finger is lifted elsewhere.
  if (touch->phase == TouchPhase::Began) pressedOnToolbar_ = HitTest(touch->position);
  // Laying waits for the release and uses its position, so a touch that moves lays one thing,
  // where it ends.
  if (touch->phase != TouchPhase::Ended || pressedOnToolbar_ || !needClickSpawnPoint) return;
  const Vec3 position = camera_->ScreenToWorld(touch->position);
  isSpawnPoint ? SpawnAWayPoint(position) : SpawnACard(position);
}

void AnimEditorBehaviour::DrawLines() const {
  const std::vector<Node*>& laid = node()->Children();
  // Each child is joined to the one before it, so four children give three lines, and one or none
  // gives no line.
  for (std::size_t i = 1; i < laid.size(); ++i)
    DrawDebugLine(laid[i - 1]->Position(), laid[i]->Position(), kLineColor);
}

Node* AnimEditorBehaviour::SpawnAWayPoint(Vec3 position) {
  Node* point = Node::Create("WayPoint", node());
  point->layer = "GameTouch";
  point->SetPosition(position);
  point->SetLocalScale(Vec3(kWayPointScale));
  auto* dot = point->Add<SpriteRenderer>();
  dot->sprite = ResLoad::Instance().GetAssetCache<Sprite>("common/texture/shape/circle.png");
  dot->size = Vec2(1);
  dot->color = kWayPointColor;
  return point;
}

Node* AnimEditorBehaviour::SpawnACard(Vec3 position) {
  Node* card = cardsBehaviour_->CopyTarget(node(), position);
  // The scale is read once, so cards already laid keep theirs when animData changes.
  card->SetLocalScale(Vec3(animData.scaleSize));
  return card;
}

void AnimEditorBehaviour::RemoveLast() {
  StopAnim();
  if (node()->ChildCount() > 0) node()->Children().back()->Destroy();
}

void AnimEditorBehaviour::ResetScene(const CardsCongratulationAnimData& data) {
  StopAnim();
  node()->DestroyChildren();
  const Vec3 offset = data.containerOffsetPosition.ToVec3();
  // The positions decide how many points there are. Three positions with one rotation give three
  // points, of which only the first is turned.
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    Node* point = SpawnAWayPoint(data.positions[i].ToVec3() + offset);
    // A dot does not show its rotation, but the next save must not lose it.
    if (i < data.rotations.size()) point->SetRotation(FromEuler(data.rotations[i].ToVec3()));
  }
}

void AnimEditorBehaviour::SaveDataFromInspector() {
  // With nothing laid, animData keeps the lists it has.
  if (node()->ChildCount() == 0) return;
  animData.positions.clear();
  animData.rotations.clear();
  // One loop fills both lists, so that the same index in each belongs to the same child.
  // ResetScene relies on this.
  for (const Node* laid : node()->Children()) {
    animData.positions.push_back(Rounded(laid->Position()));
    animData.rotations.push_back(Rounded(ToEuler(laid->Rotation())));
  }
}

bool AnimEditorBehaviour::SaveAnimDataToFile(const std::string& fileName) {
  if (fileName.empty()) return false;
  // Has to come before FileText, which writes animData and not the nodes.
  SaveDataFromInspector();
  const std::string path = PathOf(fileName);
  const bool saved = FileUtils::SafeWriteAllText(path, FileText(animData));
  if (!saved) {
    message_ = fmt::format("{} cannot be written.", path);
  } else if (const auto fault = FindFault(animData)) {
    // A layout with a fault is written all the same, so that unfinished work can be kept. The
    // result tells only whether the file was written.
    message_ = fmt::format("Saved {}, which cannot be played yet: {}.", path, *fault);
  } else {
    message_ = fmt::format("Saved {}.", path);
  }
  return saved;
}

bool AnimEditorBehaviour::SaveAnimDataTemporary() { return SaveAnimDataToFile(kTemporaryName); }

void AnimEditorBehaviour::ReadAnimDataAndPlay(const std::string& fileName) {
  const auto data = Read(fileName);
  if (!data) return;
  // Kept before Play looks for faults, so that a file that cannot be played can still be applied
  // and edited.
  tempData_ = data;
  Play(*data, fileName);
}

void AnimEditorBehaviour::ApplyToScene() {
  if (!tempData_) {
    message_ = "Read a file first.";
    return;
  }
  animData = *tempData_;
  animData.containerOffsetPosition = {};
  ResetScene(animData);
  message_ = "Editing the file that was read.";
}

void AnimEditorBehaviour::DoAnimDemo() {
  // Goes through the file and not straight from animData, so the demo shows what was really
  // written. It leaves tempData_ alone, and Apply still means the file read last.
  if (const auto data = Read(kTemporaryName)) Play(*data, kTemporaryName);
}

void AnimEditorBehaviour::StopAnim() {
  // Makes the call harmless when nothing plays, and leaves the last message standing.
  if (!animController_->IsPlaying()) return;
  ShowLayout(true);
  // The controller has to stop before SpawnCards destroys the cards that it was moving.
  animController_->StopAnim();
  cardsBehaviour_->SpawnCards();
  message_ = "Stopped.";
}

std::optional<CardsCongratulationAnimData> AnimEditorBehaviour::Read(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  // A file that cannot be read gives no text, and a malformed one throws. Both end in a message
  // and an empty result, so callers simply return.
  try {
    if (const auto text = FileUtils::SafeReadAllText(path))
      return JsonUtils::FormJson<CardsCongratulationAnimData>(*text);
    message_ = fmt::format("{} is missing or cannot be read.", path);
  } catch (const JsonError& error) {
    message_ = fmt::format("{} is malformed: {}", path, error.what());
  }
  return std::nullopt;
}

void AnimEditorBehaviour::Play(const CardsCongratulationAnimData& data,
                               const std::string& fileName) {
  // Has to come before Copies is called, because stopping replaces the stack and would leave those
  // pointers to destroyed cards.
  StopAnim();
  if (const auto fault = FindFault(data)) {
    message_ = fmt::format("{} cannot be played: {}.", PathOf(fileName), *fault);
    return;
  }
  // Only after the check for faults, so that a refused file leaves the layout in view.
  ShowLayout(false);
  animController_->DoAnim(cardsBehaviour_->Copies(), data);
  message_ = fmt::format("Playing {}.", PathOf(fileName));
}

void AnimEditorBehaviour::ShowLayout(bool show) {
  // The nodes are switched off and not removed, so their order and places outlast the play.
  for (Node* laid : node()->Children()) laid->SetActive(show);
}

}  // namespace vorqa::celebration
