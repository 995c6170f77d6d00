/*
 * Runs a scene made from shipped content, first off the screen and then in a real window on a
 * virtual desktop. In the window tests the main thread stays inside Window::Run, while a second
 * thread plays the user through xdotool and looks at the desktop's picture. That thread reads the
 * scene's state through the atomics of Witness, or posts work to the runtime's mailbox. It ends by
 * posting Quit, which lets Run return. The runtime is stopped before the desktop goes.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <future>

#include "drive/desktop/virtual_desktop.h"
#include "engine/draw/draw_test.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "support/shipped_content.h"

namespace vorqa::test {
namespace {

using drive::Eventually, drive::VirtualDesktop;

// Latin with umlauts, Cyrillic and Japanese, so that the labels need glyphs from very different
// parts of the font.
constexpr const char* kRows[] = {
    "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich",
    "Съешь же ещё этих мягких французских булок, да выпей чаю",
    "同じマークのカードをキングからエースまで順番に並べましょう。",
};

/// Notes what the desktop's input becomes, for another thread to see.
class Witness final : public Behaviour {
 public:
  std::atomic<int> clicks = 0, backs = 0, frames = 0;
  std::atomic<float> wheel = 0;
  std::atomic<bool> paused = false;

 private:
  void Update() override {
    backs += Service<Input>().WasPressed(Key::Back);
    wheel += Service<Input>().Wheel();
    ++frames;
  }
  void OnApplicationPause(bool pause) override { paused = pause; }
};

/// A scene with some of everything. With SPIDER_TEST_PICTURES naming a folder, its pictures are
/// kept there to be looked at.
class SampleSceneTest : public DrawTest {
 protected:
  // Call it after any Restart, since it fills the current runtime. The card and the row of the
  // prefab serve as patterns to clone and are then destroyed, so a later Find("card") gives one of
  // the copies.
  void Open() {
    for (const char* name : {"font.ab", "common.ab", "background.ab", "card_face_1.ab"}) {
      bundles_.push_back(OpenShippedBundle(name));
    }
    scene = Template("sample", ReadFile(TestData("sample_scene.prefab"))).Instantiate();
    Node* card = scene->Find("card");
    for (int i = 0; i < 20; ++i) {
      Node* copy = Clone(card, scene);
      copy->SetPosition({i % 10 * 0.71f - 3.2f, i < 10 ? 5.6f : 3.8f, 0});
      // Spreads the second ten like a fan, from 4.5 * 9 = 40.5 degrees at i = 10 to -40.5 at i =
      // 19.
      if (i >= 10) copy->SetLocalEuler({0, 0, (14.5f - i) * 9});
    }
    Node* row = scene->FindBelow("row");
    for (int i = 0; i < 9; ++i) {
      Clone(row, row->Parent())->Find("text")->Get<Label>()->text = kRows[i % 3];
    }
    card->Destroy();
    row->Destroy();
    RunFrames(2);
  }

  static void Keep(const char* name, const Bitmap& picture) {
    if (const char* folder = std::getenv("SPIDER_TEST_PICTURES")) {
      ReplaceFile(std::filesystem::path(folder) / name, picture.EncodePng());
    }
  }

  // Null until Open has run.
  Node* scene = nullptr;

 private:
  std::vector<std::shared_ptr<Bundle>> bundles_;
};

TEST_F(SampleSceneTest, OffScreenItIsTwoDrawCallsAndItsListIsClipped) {
  Open();
  const Bitmap screen = Screenshot();
  Keep("off_screen.png", screen);
  // The list's upper edge lies between these two pixels: a row's colour at 580, and what is behind
  // the list just above it.
  EXPECT_THAT(screen.At(630, 580), IsRgb(0xf8ecd2));
  EXPECT_THAT(screen.At(630, 579), IsRgb(0xfff6e3, 4));

  DrawList list;
  BuildDrawList(list, screen.size());
  EXPECT_EQ(list.Batches().size(), 2u);
  EXPECT_THAT(log.Problems(), ::testing::IsEmpty());
}

TEST_F(SampleSceneTest, AWindowFitsTheDesktopLetterboxesAndTakesTheMouse) {
  const VirtualDesktop desktop({1200, 1000}, temp.path());
  // Takes effect with the Restart, which has to come before the Window is given the runtime.
  options.offScreen = false;
  Restart();
  Window window(*runtime, "sample");
  Open();
  Witness& witness = *Node::Create()->Add<Witness>();
  Button* button = scene->FindBelow("button")->Get<Button>();
  button->onClick.Add([&] {
    ++witness.clicks;
    button->node()->Get<Image>()->color = Color::Rgb(kBlack);
  });

  const auto play = [&] {
    ASSERT_TRUE(Eventually([&] { return witness.frames > 5; }));
    // 880 by 495 keeps the proportions of 1280 by 720 and fits into the desktop's 1000 rows.
    EXPECT_THAT(desktop.Xdotool("search --name sample getwindowgeometry"),
                ::testing::HasSubstr("495x880"));

    // Half the logical size, from x = 220 to 580.
    desktop.Xdotool("search --name sample windowmove 0 0 windowsize 800 640 windowfocus");
    // At half size, desktop pixel (260, 292) is logical (80, 584), just inside the list's clipped
    // top.
    const auto isRow = [&] { return IsRgb(0xf8ecd2).Matches(desktop.Picture().At(260, 292)); };
    EXPECT_TRUE(Eventually(isRow));
    EXPECT_THAT(desktop.Picture().At(219, 100), IsRgb(kBlack));
    EXPECT_GT(desktop.Picture().At(220, 100).g, 30);

    // The press at x = 100 falls into the black bar and button 3 is the right one, so neither may
    // count as a click. Button 4 is one step of the wheel upwards, and Escape arrives as
    // Key::Back.
    desktop.Xdotool(
        "mousemove 100 557 click 1 mousemove 400 557 click 3 click 1 click 4 key Escape");
    EXPECT_TRUE(Eventually([&] { return witness.backs == 1 && witness.clicks == 1; }));
    EXPECT_EQ(witness.wheel, 1);
    EXPECT_TRUE(Eventually([&] { return IsRgb(kBlack).Matches(desktop.Picture().At(325, 557)); }));

    // Without a window manager, unmapping is what minimising comes down to.
    desktop.Xdotool("search --name sample windowunmap");
    EXPECT_TRUE(Eventually([&] { return witness.paused.load(); }));
    desktop.Xdotool("search --name sample windowmap");
    EXPECT_TRUE(Eventually([&] { return !witness.paused && isRow(); }));

    desktop.Xdotool("search --name sample windowsize 700 1000");
    // The picture now fills the window's 1000 rows, so something must show near the bottom.
    EXPECT_TRUE(Eventually([&] { return desktop.Picture().At(350, 990).g > 30; }));
    Keep("window.png", desktop.Picture());
  };
  auto player = std::async(std::launch::async, [&, mailbox = runtime->mailbox()] {
    // A failed ASSERT merely returns from play() and an exception is caught here, so Quit is
    // posted in either case. Otherwise Run would wait for ever.
    EXPECT_NO_THROW(play());
    mailbox.Post([] { Runtime::Current().Quit(); });
  });
  window.Run();
  player.get();
  Stop();  // while the desktop is still there
}

// The window draws only what changed, and copies what lies under a change of the whole screen.
TEST_F(SampleSceneTest, AWindowShowsWhatAWholeDrawGivesAfterEachKindOfChange) {
  const VirtualDesktop desktop({900, 1500}, temp.path());
  options.offScreen = false;
  Restart();
  Window window(*runtime, "sample");
  Open();
  SpriteRenderer* shade = AddSprite(nullptr, 10);
  shade->size = {20, 20};
  shade->color = {0, 0, 0, 0};
  Node* card = scene->Find("card");
  Image* button = scene->FindBelow("button")->Get<Image>();

  const std::function<void()> changes[] = {
      [] {},
      [&] { shade->color.a = 0.2f; },
      [&] { shade->color.a = 0.4f; },
      [&] { button->color = Color::Rgb(kBlue); },  // over the shade
      [&] {
        card->SetPosition({0, 1, 0});
      },  // under it
      [&] { shade->color.a = 0.6f; },
  };
  const auto play = [&, mailbox = runtime->mailbox()] {
    desktop.Xdotool("search --name sample windowmove 0 0");
    for (std::size_t i = 0; i < std::size(changes); ++i) {
      std::promise<Bitmap> whole;
      // The change and the picture to expect are made in one piece of work on the runtime's
      // thread, so no frame comes between them. Waiting for the result also keeps `i` and `whole`
      // in place while the lambda uses them.
      mailbox.Post([&] {
        changes[i]();
        whole.set_value(Screenshot());
      });
      const Bitmap expected = whole.get_future().get();
      const auto isShown = [&] { return ShowsAlike(desktop.Picture(), expected); };
      EXPECT_TRUE(Eventually(isShown)) << "change " << i;
    }
  };
  auto player = std::async(std::launch::async, [&, mailbox = runtime->mailbox()] {
    EXPECT_NO_THROW(play());
    mailbox.Post([] { Runtime::Current().Quit(); });
  });
  window.Run();
  player.get();
  Stop();
}

}  // namespace
}  // namespace vorqa::test
