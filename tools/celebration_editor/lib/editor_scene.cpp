/*
 * Prepares the game's services and then builds the editor on top of them. OpenEditorScene sets the
 * bundle key, installs the architecture and adds a behaviour, whose Awake starts a routine. The
 * routine loads the bundles and a card face before it creates anything that uses them, so the
 * editor may appear only after OpenEditorScene has returned.
 */
#include "celebration_editor/lib/editor_scene.h"

#include <utility>

#include "celebration_editor/lib/anim_editor.h"
#include "celebration_editor/lib/toolbar.h"
#include "engine/assets/resources.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_root.h"
#include "services/images/load_image_mgr.h"
#include "shell/game_architecture.h"
#include "table/cards/card_utillity.h"
#include "table/cards/common_card.h"
#include "themes/catalogue/theme_assets.h"

namespace vorqa::celebration {
namespace {

constexpr Color kFelt = Color::Rgb(0x16703f);
constexpr int kSampleCard =
    spider::GetCardIdBySuitAndValue(spider::CardSuit::Heart, spider::CardValue::King);
/// About where the table keeps its collected cards.
constexpr Vec3 kCardPos{-3.1f, 4.6f, 0};

/// Loads what the editor borrows from the game, and then builds it.
class EditorScene final : public Behaviour {
 public:
  explicit EditorScene(std::string fileName) : fileName_(std::move(fileName)) {}

 private:
  void Awake() override { StartRoutine(Open()); }

  Routine Open() {
    // If the bundles cannot be set up, the routine ends here and no editor is built.
    if (!AssetBundleManager::Instance().Initialize()) co_return;
    for (const char* bundle : kBundles) co_await ResLoad::Instance().LoaderAssetBundleAsync(bundle);
    // Has to be finished before AddEditor creates the sample card, from which the other cards are
    // cloned.
    co_await LoadCardFace();
    AddFelt();
    // AddEditor runs first, as an argument, so the toolbar is given an editor that already exists.
    UIRoot::Instance().Container(UILevel::Menu)->Add<Toolbar>(AddEditor(), fileName_);
  }

  static Routine LoadCardFace() {
    auto& images = services::LoadImageMgr::Instance();
    return images.LoadBundleLocal(
        themes::ShippedCardFace(1),
        [&images](std::shared_ptr<Bundle> face) { images.UpdateCardFaceRes(std::move(face)); });
  }

  static void AddFelt() {
    Node* felt = Node::Create("Felt", UIRoot::Instance().BgCanvas->node());
    felt->Stretch();
    felt->Add<Image>()->color = kFelt;
  }

  static AnimEditorBehaviour* AddEditor() {
    // The table's own camera, so that a layout looks here as it will in the game.
    LoadResource<Template>("table.prefab")->Instantiate();

    Node* sample = table::CardUtillity::CreateDealCard(kSampleCard, /*faceUp=*/true)->node();
    // The sample is only a pattern for CopyTarget, which switches each copy on.
    sample->SetActive(false);
    auto* cards = Node::Create("Cards")->Add<AnimEditorCardsBehaviour>(sample, kCardPos);
    return Node::Create("AnimEditor")->Add<AnimEditorBehaviour>(Camera::Main(), cards);
  }

  static constexpr const char* kBundles[] = {"card.ab", "common.ab"};

  std::string fileName_;
};

}  // namespace

void OpenEditorScene(std::string fileName) {
  // Has to be set before the routine opens its first bundle.
  SetBundleKey(BuildBundleKey());
  shell::GameArchitecture::Install();
  Architecture::Interface();
  Node::Create("EditorScene")->Add<EditorScene>(std::move(fileName));
}

}  // namespace vorqa::celebration
