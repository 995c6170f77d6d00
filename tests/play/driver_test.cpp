/*
 * Sends text commands to the driver and checks both its JSON answers and what reaches a small
 * scene made for the purpose. A Witness in that scene notes touches, pauses and back keys frame by
 * frame. Commands and answers count pixels from the top left, while the scene counts from the
 * centre or the bottom with y upwards, so expected values often need converting.
 */
#include <nlohmann/json.hpp>

#include "drive/lib/protocol.h"
#include "engine/core/json_fwd.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "engine/ui/controls.h"
#include "play/play_test.h"
#include "support/pictures.h"
#include "support/shipped_content.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The red image spans 110 to each side of the centre. It hides "covered" entirely but leaves
// "peeking", which reaches from 40 to 140, a strip of 30. "clipped" lies 200 to the right of a
// parent that shows only 50.
constexpr const char* kScene = R"({"children": [
  {"name": "camera", "Camera": {}},
  {"Canvas": {"camera": "camera"}, "children": [
    {"name": "covered", "size": [100, 100], "Button": {}},
    {"name": "peeking", "position": [90, 0], "size": [100, 100], "Button": {}},
    {"size": [220, 220], "Image": {"color": "#f00", "catchesPointer": true}},
    {"name": "twin", "position": [-200, 500], "size": [100, 100], "Button": {}},
    {"name": "twin", "position": [200, 500], "size": [100, 100], "Button": {}, "Label": {"text": "Süß"}},
    {"name": "off", "position": [0, 300], "size": [100, 100], "Button": {"interactable": false}},
    {"name": "faded", "position": [0, -300], "size": [100, 100], "Button": {},
     "CanvasGroup": {"alpha": 0}, "Label": {"text": "faded"}},
    {"position": [0, -500], "size": [100, 100], "RectClip": {}, "children": [
      {"name": "clipped", "position": [200, 0], "size": [100, 100], "Button": {}, "Label": {"text": "clipped"}}]}
  ]}]})";

/// Notes what reaches the scene.
class Witness final : public Behaviour {
 public:
  std::vector<Touch> touches;
  std::vector<bool> pauses;
  int backs = 0;

 private:
  void Update() override {
    if (const auto& touch = Service<Input>().touch()) touches.push_back(*touch);
    // True adds one, so a key seen as pressed in two frames would count twice.
    backs += Service<Input>().WasPressed(Key::Back);
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class DriverTest : public PlayTest {
 protected:
  DriverTest() {
    Launch([&] {
      // The fonts are opened before the scene with its labels is made, and the member holds on to
      // them for the whole test.
      fonts_ = OpenShippedBundle("font.ab");
      witness = Template("scene", kScene).Instantiate()->Add<Witness>();
    });
  }

  Json Send(std::string_view line) { return Json::parse(drive::Answer(*game, line)); }
  void Do(std::string_view line) {
    EXPECT_EQ(drive::Answer(*game, line), R"({"ok":true})") << line;
  }

  // Belongs to the scene; the fixture only looks at it.
  Witness* witness = nullptr;

 private:
  std::shared_ptr<Bundle> fonts_;
};

TEST_F(DriverTest, StateAndPressKnowOnlyWhatAPlayerCouldReach) {
  const Json state = Send("state");
  // A button at (-200, 500) from the centre of 720 by 1280 is at 360 - 200 = 160 and 640 - 500 =
  // 140. For "peeking" the point is 475, inside the strip that begins at 470, not its hidden
  // centre at 450.
  EXPECT_EQ(state["buttons"], Json::parse(R"([{"name": "peeking", "x": 475, "y": 640},
      {"name": "twin", "x": 160, "y": 140}, {"name": "twin", "x": 560, "y": 140}])"));
  EXPECT_EQ(state["texts"], Json::array({"Süß"}));

  std::vector<float> clicked;
  for (Button* button : GetScene().FindAll<Button>()) {
    button->onClick.Add([&, button] { clicked.push_back(button->node()->Position().x); });
  }
  for (const std::string name : {"covered", "off", "faded", "clipped", "absent"}) {
    EXPECT_EQ(Send("press " + name)["ok"], false) << name;
  }
  // Of two buttons with one name the later is pressed, the one at 200. The tap further down
  // reaches the other.
  Do("press twin");
  Do("press peeking");
  Do("tap 160 140");
  EXPECT_THAT(clicked, ElementsAre(200, 90, -200));
}

TEST_F(DriverTest, ADragStartsSlowlyAndRestsBeforeItLifts) {
  Do("drag 100 1000 100 200");
  const std::vector<Touch>& touches = witness->touches;
  // Touches count from the bottom: 1280 - 1000 = 280, and the end is 1280 - 200 = 1080. Two
  // touches later the finger has moved only 8 of 800.
  EXPECT_EQ(touches.at(0).position, Vec2(100, 280));
  EXPECT_EQ(touches.at(2).position, Vec2(100, 288));
  EXPECT_EQ(touches.end()[-5].phase, TouchPhase::Stationary);
  EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
  EXPECT_EQ(touches.back().position, Vec2(100, 1080));
}

TEST_F(DriverTest, APauseMovesTheWallClockButNotTheGame) {
  const DateTime start = GetClock().Now();
  Do("wait 2");
  // The carriage return of a line ended in the Windows way must not spoil the number.
  Do("pause 3600\r");
  Do("key back");
  EXPECT_NEAR(GetClock().Time(), 2, 0.1);
  EXPECT_NEAR((GetClock().Now() - start).count(), 3602'000, 100);
  // The first false comes from before the pause; the pause itself adds true and then false.
  EXPECT_THAT(witness->pauses, ElementsAre(false, true, false));
  EXPECT_EQ(witness->backs, 1);
}

TEST_F(DriverTest, AShotIsAPngOfTheScreen) {
  const std::filesystem::path file = temp.path() / "my shot.png";
  // The file name contains a space, so everything after the command has to be taken as one path.
  Do("shot " + file.string());
  const Bitmap shot = Bitmap::Decode(ReadFile(file)).value();
  EXPECT_EQ(shot.size(), IVec2(720, 1280));
  EXPECT_THAT(shot.At(360, 640), IsRgb(0xff0000));
}

TEST_F(DriverTest, AWrongLineIsAnsweredAndDoesNothing) {
  // "nan" and "1x" must be refused although common number parsers accept them or their beginning.
  // The last line is not valid UTF-8, yet its answer must still parse as JSON.
  const std::pair<const char*, const char*> cases[] = {
      {"wait", "wait S"},
      {"wait -1", "'-1'"},
      {"wait nan", "'nan'"},
      {"wait 1 2", "too many"},
      {"tap 10 1x", "'1x'"},
      {"tap 10 2000", "outside"},
      {"drag 1 1 900 1", "outside"},
      {"key enter", "back|z"},
      {"shot /dev/null/a.png", "/dev/null"},
      {"\xff", "unknown command"},
  };
  for (const auto& [line, error] : cases) {
    EXPECT_THAT(Send(line).value("error", ""), HasSubstr(error)) << line;
  }
  // No frame has run since the launch, so even the drag with a good start and a bad end never put
  // a finger down.
  EXPECT_EQ(GetClock().FrameNumber(), 1);
}

}  // namespace
}  // namespace vorqa::test
