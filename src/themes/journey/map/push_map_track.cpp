#include "themes/journey/map/push_map_track.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/runtime/service.h"
#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "framework/resources/res_load.h"
#include "shell/tables/panel_res.h"
#include "themes/journey/photo_frame.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::themes {
namespace {

constexpr int kTilePictures = 4;
constexpr Vec2 kGoalOffset{0, 200};
/// How far a photo in its frame reaches above and below its level.
constexpr float kPhotoReach = 200;
/// How large the landscape appears in the middle of the screen, where it should follow the finger.
constexpr float kMidScreenScale = 0.8f;

/// Level nodes made before the map opens, under a root that stays inactive, so that they wake on
/// the map as if they had been made there. They are the scene's, so they end with it.
struct MadeLevels {
  Ref<Node> root;
  /// By node: the level that it shows when the map opens, 0 for none, and the level whose number
  /// it has had typeset ahead.
  std::vector<int> opening, prepared;
  bool isMakingAhead = true;
};

Node& MadeLevelsRoot() {
  Ref<Node>& root = Service<MadeLevels>().root;
  if (!root) {
    root = Node::Create("made map levels");
    root->SetActive(false);
  }
  return *root;
}

Node* MakeLevel(Node* parent) {
  return ResLoad::Instance().Instantiate(shell::PanelRes::PUSH_MAP_LEVEL, parent);
}

std::shared_ptr<Sprite> TilePicture(int index) {
  return ResLoad::Instance().GetAssetCache<Sprite>(
      fmt::format("common/texture/pushMapBg/push_map_map_small_{}.png", index % kTilePictures + 1));
}

}  // namespace

void PushMapTrack::Init(int maxLevel, int completeLevel) {
  maxLevel_ = maxLevel;
  geometry_ = MapGeometry(maxLevel, node()->Size().y);
  AddTiles();

  // Building them from their template would be most of the opening frame's cost, so only those
  // that have not been made ahead are built now.
  const std::vector<Node*> made = MadeLevelsRoot().Children();  // a copy, since they move
  Service<MadeLevels>().prepared.clear();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node* level = i < made.size() ? made[i] : MakeLevel(ctn_allLevel);
    level->SetParent(ctn_allLevel, Keep::Local);
    nodes_[i] = level->Get<PushMapLevel>();
  }
  img_goal->SetAnchoredPosition(MapGeometry::LevelPosition(maxLevel) + kGoalOffset);

  scroll_area->content->SetSizeDelta({0, geometry_.Travel() * kMidScreenScale});
  scroll_area->SetValue(geometry_.StartRatio(completeLevel));
  OnScroll();
}

void PushMapTrack::PreloadView(int maxLevel, int completeLevel, float panelHeight) {
  const MapGeometry geometry(maxLevel, panelHeight);
  const auto [nearest, farthest] = geometry.ShownHeights(geometry.StartRatio(completeLevel));
  // The template's own tile is the last picture, and those after it start again at the first.
  const auto tilePicture = [](int tile) { return TilePicture(tile + kTilePictures - 1); };
  if (const auto first = tilePicture(0)) {
    const float height = first->Size().y;
    for (int tile = static_cast<int>(nearest / height); tile <= farthest / height; ++tile)
      if (const auto picture = tilePicture(tile)) picture->Preload();
  }

  // The level that each node shows, as ShowGroups binds them.
  std::vector<int>& opening = Service<MadeLevels>().opening;
  opening.assign(oneScreenMaxLevelCount, 0);
  const int first =
      geometry.BottomGroup(geometry.StartRatio(completeLevel)) * MapGeometry::kGroupSize + 1;
  for (int level = first; level < first + oneScreenMaxLevelCount && level <= maxLevel; ++level)
    opening[level % oneScreenMaxLevelCount] = level;

  const auto& journey = *ICanGetModel::GetModel<PushMapActivityModel>();
  for (int level = 1; level <= maxLevel; ++level) {
    const float height = MapGeometry::LevelHeight(level);
    const std::string id = journey.GetLevelImg(level);
    if (id.empty() || height < nearest - kPhotoReach || height > farthest + kPhotoReach) continue;
    const PhotoFrame::Pictures pictures = PhotoFrame::PicturesOf(id);
    for (const Sprite* picture : {pictures.photo.get(), pictures.frame.get()})
      if (picture) picture->Preload();
  }
}

bool PushMapTrack::MakeLevelAhead() {
  Node& root = MadeLevelsRoot();
  if (root.ChildCount() < oneScreenMaxLevelCount) MakeLevel(&root);

  // Rasterising a number's glyphs costs the frame that first draws them about as much as making
  // its node does, so one node's number is prepared with it, or alone once all are made.
  MadeLevels& levels = Service<MadeLevels>();
  const std::vector<int>& opening = levels.opening;
  std::vector<int>& prepared = levels.prepared;
  const std::vector<Node*> made = root.Children();
  prepared.resize(made.size());
  for (std::size_t i = 0; i < made.size() && i < opening.size(); ++i) {
    if (prepared[i] == opening[i]) continue;
    if (opening[i] > 0) made[i]->Get<PushMapLevel>()->PrepareNumber(opening[i]);
    prepared[i] = opening[i];
    break;
  }
  return root.ChildCount() < oneScreenMaxLevelCount ||
         !std::ranges::equal(prepared, opening | std::views::take(prepared.size()));
}

bool PushMapTrack::IsMakingAhead() { return Service<MadeLevels>().isMakingAhead; }

void PushMapTrack::SetMakingAhead(bool on) { Service<MadeLevels>().isMakingAhead = on; }

void PushMapTrack::AddTiles() {
  const float height = img_journeyBg->node()->Size().y;
  for (int i = 0; i < geometry_.ExtraTiles(height); ++i) {
    Node* tile = Clone(img_journeyBg->node(), ctn_journey);
    tile->name = fmt::format("img_journeyBg_{}", i + 2);
    tile->SetLocalPosition({0, height * (i + 1), 0});
    tile->SetSiblingIndex(i + 1);
    tile->Get<Image>()->sprite = TilePicture(i);
  }
}

void PushMapTrack::OnScroll() {
  const float scroll = scroll_area->Value();
  ctn_journey->SetLocalPosition(geometry_.LandscapePosition(scroll));
  ShowGroups(geometry_.BottomGroup(scroll));
}

void PushMapTrack::ShowGroups(int bottomGroup) {
  if (std::exchange(curBottomGroupIndex_, bottomGroup) == bottomGroup) return;
  const int first = bottomGroup * MapGeometry::kGroupSize + 1;
  for (int level = first; level < first + oneScreenMaxLevelCount; ++level) {
    PushMapLevel* slot = nodes_[level % oneScreenMaxLevelCount];
    // Each node covers the end of the path that leads to it.
    slot->node()->SetAsLastSibling();
    if (slot->level() == level) continue;
    slot->node()->SetAnchoredPosition(MapGeometry::LevelPosition(level));
    slot->Init(level, maxLevel_);
  }
}

PushMapLevel* PushMapTrack::FindLevel(int level) const {
  if (level < 1 || level > maxLevel_) return nullptr;
  PushMapLevel* slot = nodes_[level % oneScreenMaxLevelCount];
  return slot->level() == level ? slot : nullptr;
}

void PushMapTrack::Describe(Fields& fields) {
  fields("scroll_area", scroll_area);
  fields("ctn_journey", ctn_journey);
  fields("ctn_allLevel", ctn_allLevel);
  fields("img_goal", img_goal);
  fields("img_journeyBg", img_journeyBg);
  fields.Action("OnScroll", this, &PushMapTrack::OnScroll);
}

REGISTER_COMPONENT(PushMapTrack);

}  // namespace vorqa::themes
