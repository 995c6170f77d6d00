/*
 * Drives the celebration editor as a user would, with taps, the wheel and its buttons, and checks
 * the file it writes and the cards on show. The fixture gives each test a fresh directory, because
 * the editor reads and writes shape.json relative to the current one. Laid cards are children of
 * the editor's node, while a demo plays on other cards below the animation controller, so the two
 * are counted apart.
 */
#include <filesystem>

#include "celebration/anim_config_utility.h"
#include "celebration_editor/lib/anim_editor.h"
#include "celebration_editor/lib/editor_scene.h"
#include "engine/storage/files.h"
#include "framework/json/json_utils.h"
#include "framework/resources/res_load.h"
#include "play/play_test.h"
#include "table/cards/common_card.h"
#include "table/cards/common_object_pool.h"

namespace vorqa::celebration {
namespace {

using testing::HasSubstr;
using Data = CardsCongratulationAnimData;

/// The editor in a current directory of its own, editing shape.json.
class Editor : public test::PlayTest {
 protected:
  void SetUp() override {
    // The directory changes before the launch, so that the editor finds no shape.json from
    // elsewhere. The editor is looked up only once "Stop" can be pressed, when its scene is up.
    std::filesystem::current_path(temp.path());
    Launch([] { OpenEditorScene("shape"); });
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress("Stop"); }));
    editor = GetScene().Find<AnimEditorBehaviour>();
  }
  // The process must leave the temporary directory, or later tests would start inside it.
  void TearDown() override { std::filesystem::current_path(home); }

  void LayTriangle() {
    // A tap becomes a position at 100 pixels a unit from the middle (360, 640), with y turned
    // upward: (583, 840) gives (2.23, -2).
    for (const Vec2 point : {Vec2(360, 340), {583, 840}, {137, 840}}) game->Tap(point);
  }
  int Laid() const { return editor->node()->ChildCount(); }
  static int CardsInPlay() {
    return CardsCongratulationAnimController::Instance()
        .node()
        ->GetAllBelow<table::CommonCard>()
        .size();
  }

  // This is set when the fixture is built, before SetUp moves to the temporary directory.
  const std::filesystem::path home = std::filesystem::current_path();
  AnimEditorBehaviour* editor = nullptr;
};

TEST_F(Editor, SavesWhatWasClickedAsAReadableFileThatTheGameTakes) {
  LayTriangle();
  game->Press("Lay");
  game->Tap({360, 640});
  Service<Input>().TurnWheel(2);
  game->Press("Lay");
  game->Tap({100, 640});
  game->Press("Save");

  const std::string text = ReadFile("shape.json");
  EXPECT_THAT(text, HasSubstr(R"(    { "x": 2.23, "y": -2.0, "z": 0.0 },)"));
  // The saved text takes the place of the game's own file 1, so that LoadAnimData(1) reads it
  // through the normal path.
  AssetBundleManager::Instance().AddAssetCache("config/actionConfig/1.json",
                                               std::make_shared<TextAsset>("1.json", text));
  const auto data = CardsCongratulationAnimConfigUtility::LoadAnimData(1);
  ASSERT_TRUE(data);
  // The tap in the middle gives the fourth position, (0, 0, 0). The one at (100, 640), after the
  // second "Lay", would be (-2.6, 0) and must not appear.
  EXPECT_EQ(SerializableVector3::TransToVec3(data->positions),
            (std::vector<Vec3>{{0, 3, 0}, {2.23f, -2, 0}, {-2.23f, -2, 0}, {0, 0, 0}}));
  // Two steps of the wheel turn the last card by 30 degrees, 15 for each.
  EXPECT_EQ(data->rotations.back().z, 30);
  EXPECT_TRUE(editor->node()->Children().back()->Get<table::CommonCard>());
}

TEST_F(Editor, DemoPlaysOnTheCopiesAndStopBringsTheLayoutBack) {
  game->Press("Demo");
  EXPECT_THAT(editor->message(), HasSubstr("no positions"));

  LayTriangle();
  // The park also holds the card pool, which the celebrations fill for the arrow.
  const Node* park = table::CommonObjectPool::Instance().node();
  auto& pool = SafeObjectPool<table::CommonCard>::Instance();
  const int parked = park->ChildCount() - pool.CurCount();
  // The second round starts while the first demo still runs; the count would double if the earlier
  // cards were not taken back.
  for (int demo = 0; demo < 2; ++demo) {
    game->Press("Demo");
    game->Wait(1.2);
    // A tap during a demo must lay nothing, which the count of 3 after "Stop" confirms.
    game->Tap({100, 640});
    EXPECT_EQ(CardsInPlay(), kCelebratedCards);
    // The laid cards are hidden while their copies play, and shown again by "Stop".
    EXPECT_FALSE(editor->node()->Children().front()->IsActive());
  }
  game->Press("Stop");
  EXPECT_EQ(CardsInPlay(), 0);
  EXPECT_EQ(park->ChildCount() - pool.CurCount(), parked);
  EXPECT_EQ(GetScene().Find("Cards")->ChildCount(), kCelebratedCards);
  EXPECT_EQ(Laid(), 3);
  EXPECT_TRUE(editor->node()->Children().front()->IsActive());
}

TEST_F(Editor, AFileThatIsReadAndAppliedIsSavedWithAllItHad) {
  // Each list holds kCelebratedCards equal entries. The type and the axis angle are set too, so
  // that the test notices if saving drops what the layout does not show.
  const Data original{.animType = CardsCongratulationAnimType::GroupSwingAnim,
                      .positions = {kCelebratedCards, {1.25f, -2, 0}},
                      .rotations = {kCelebratedCards, {0, 0, 135}},
                      .axisRotationAngle = 12};
  ReplaceFile("shape.json", JsonUtils::ToJson(original));
  game->Press("Read");
  game->Wait(1.2);
  EXPECT_EQ(CardsInPlay(), kCelebratedCards);

  game->Press("Apply");
  EXPECT_EQ(Laid(), kCelebratedCards);
  // The file is removed so that the comparison reads what "Save" wrote and not the original.
  std::filesystem::remove("shape.json");
  game->Press("Save");
  EXPECT_EQ(JsonUtils::ToJson(JsonUtils::FormJson<Data>(ReadFile("shape.json"))),
            JsonUtils::ToJson(original));
}

TEST_F(Editor, AMissingOrMalformedFileGivesAMessageAndKeepsTheWork) {
  LayTriangle();
  const auto expectRefused = [&](const char* message) {
    game->Press("Read");
    // One more frame lets the message reach the screen before the texts are read.
    game->Step();
    EXPECT_THAT(Texts(), testing::Contains(HasSubstr(message)));
    // "Apply" after a failed "Read" must not replace the three laid cards or leave them hidden.
    game->Press("Apply");
    EXPECT_EQ(Laid(), 3);
    EXPECT_TRUE(editor->node()->Children().front()->IsActive());
  };
  // This case comes first, while no file exists; the loop below creates one.
  expectRefused("shape.json is missing");
  // The first text is cut short. The other two are valid JSON but not objects, and count as
  // malformed as well.
  for (const char* text : {"{\"positions\": [", "[1, 2]", "null"}) {
    ReplaceFile("shape.json", text);
    expectRefused("shape.json is malformed");
  }
}

}  // namespace
}  // namespace vorqa::celebration
