/*
 * Checks the life of panels: opening, reuse, closing with and without animation, and the stack
 * that Back works on. A probe panel notes each of its hooks in the Journal, where the kit's
 * reports arrive too, so one list shows the order of both. Taking the lines empties the Journal,
 * which is why tests do it before the step they want to look at. Time passes only when a test runs
 * frames or seconds, so a check right after a call sees its immediate effect.
 */
#include "framework/ui/ui_kit.h"

#include "engine/template/fields.h"
#include "engine/ui/controls.h"
#include "support/finger.h"
#include "ui_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

struct ProbeData : UIPanelData {
  int number = 0;
  bool closeInInit = false;
  std::function<void()> onClose;
};

/// Notes its hooks in the Journal.
class ProbePanel final : public UIPanel {
 public:
  using UIPanel::Data;

 private:
  // Data that is absent or of another type counts as 0, so panels opened without data note "init
  // 0".
  static int NumberOf(const UIData& uiData) {
    return uiData.As<ProbeData>() ? uiData.As<ProbeData>()->number : 0;
  }

  void OnInit(const UIData& uiData) override {
    Journal::Note(fmt::format("init {}", NumberOf(uiData)));
    // Data() is what the panel keeps, while uiData is what this call was given. The two can differ
    // when an open panel is opened again.
    if (Data<ProbeData>() && Data<ProbeData>()->closeInInit) CloseSelf();
  }
  void OnOpen(const UIData& uiData) override {
    Journal::Note(fmt::format("open {}", NumberOf(uiData)));
  }
  void OnShow() override { Journal::Note("show"); }
  void OnClose() override {
    Journal::Note("close");
    if (Data<ProbeData>() && Data<ProbeData>()->onClose) Data<ProbeData>()->onClose();
  }
  void OnClick() {
    Journal::Note("click");
    // The false leaves out the report, so a click notes "close" without "ClosePanel a".
    CloseSelf(false);
  }
  void Describe(Fields& fields) override { fields.Action("OnClick", this, &ProbePanel::OnClick); }
};

REGISTER_COMPONENT(ProbePanel);

class UIKitTest : public UITest {
 protected:
  UIKitTest() {
    for (const char* name : {"a", "b"}) {
      // The position, size and scale of the root are deliberately unsuitable, so a panel that
      // fills its level shows that opening replaced them. Only "frame" is named as the container
      // to be scaled; the backdrop beside it keeps its size.
      AddTemplate(name, R"({"anchor": "top", "position": [30, 30], "size": [10, 10], "scale": 2,
        "ProbePanel": {}, "PanelOpenScale": {"Container": "frame"}, "children": [
          {"name": "backdrop", "stretch": true, "Empt4Raycast": {}},
          {"name": "frame", "size": [400, 400], "ScaleAniBtn": {"scaleAnim": false, "onClick": "OnClick"}}]})");
    }
  }

  static Node* Level(UILevel level) { return UIRoot::Instance().Container(level); }
};

TEST_F(UIKitTest, APanelFillsItsLevelAndIsReusedWhileOpen) {
  auto* panel =
      UIKit::OpenPanel<ProbePanel>("a", {.level = UILevel::Tip, .uiData = ProbeData{.number = 1}});
  EXPECT_THAT(Journal::Take(), ElementsAre("OpenPanel a", "init 1", "open 1", "show"));
  EXPECT_EQ(panel->node()->Size(), Vec2(720, 1280));
  EXPECT_EQ(panel->node()->WorldMatrix(), Mat4(1));

  // Opening an open panel skips init and gives the new data to OnOpen alone: the hook notes 2
  // while the kept number stays 1. The panel also stays on its level, though no level is given
  // here.
  EXPECT_EQ(UIKit::OpenPanel("a", {.uiData = ProbeData{.number = 2}, .isReport = false}), panel);
  EXPECT_THAT(Journal::Take(), ElementsAre("open 2", "show"));
  EXPECT_EQ(panel->Data<ProbeData>()->number, 1);
  EXPECT_THAT(Level(UILevel::Tip)->Children(), ElementsAre(panel->node()));
}

TEST_F(UIKitTest, LevelsDrawInTheOrderOfTheirValues) {
  // The values run without a gap from -3 to 8, so the index is the value plus 3: -3 gives 0 and 8
  // gives 11. AlwayTop follows as 12.
  for (int value = -3; value <= 8; ++value) {
    EXPECT_EQ(Level(UILevel(value))->SiblingIndex(), value + 3);
  }
  EXPECT_EQ(Level(UILevel::AlwayTop)->SiblingIndex(), 12);
}

TEST_F(UIKitTest, AScaledDialogPopsItsFrameAndLeavesItsBackdropInPlace) {
  const Ref<UIPanel> panel = UIKit::OpenPanel("a");
  const CanvasGroup* group = panel->node()->Get<CanvasGroup>();
  const Node* frame = panel->node()->Find("frame");
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(frame->WorldScale(), Vec3(0.01f));
  EXPECT_EQ(panel->node()->Find("backdrop")->WorldScale(), Vec3(1));
  RunSeconds(0.32);
  EXPECT_EQ(group->alpha, 1);
  // The scale overshoots 1 before it settles, which it has done 0.05 seconds later.
  EXPECT_GT(frame->WorldScale().x, 1);
  RunSeconds(0.05);
  EXPECT_EQ(frame->WorldScale(), Vec3(1));

  // Opening again starts the animation anew, and the close two frames later cuts it off. If both
  // kept running, the opening would pull the frame back up.
  UIKit::OpenPanel("a");
  RunFrames(2);
  panel->CloseSelf();
  RunSeconds(0.25);
  EXPECT_NEAR(frame->WorldScale().x, 0.01f, 1e-5) << "the cut-off opening does not come back";
  RunSeconds(0.07);
  EXPECT_FALSE(panel);
}

TEST_F(UIKitTest, AClosingPanelIsGoneForTheKitButStaysForItsAnimation) {
  const Ref<UIPanel> first = UIKit::OpenPanel("a", {.openAction = PanelOpenAction::Fade});
  Journal::Take();
  first->CloseSelf();
  // A second close does nothing, so there is one report and one "close".
  first->CloseSelf();
  EXPECT_THAT(Journal::Take(), ElementsAre("ClosePanel a", "close"));
  EXPECT_EQ(UIKit::GetPanel("a"), nullptr);

  // The kit has already forgotten the first panel, so this makes a new one beside it while the old
  // one fades.
  const Ref<UIPanel> second = UIKit::OpenPanel("a", {.openAction = PanelOpenAction::Normal});
  EXPECT_EQ(Level(UILevel::Panel)->ChildCount(), 2);
  RunSeconds(0.35);
  EXPECT_FALSE(first);
  // The end of the first panel's fade must not remove the newer panel that now holds the name.
  EXPECT_EQ(UIKit::GetPanel("a"), second.get());
  // A panel opened with Normal has no closing animation and is gone within the call.
  UIKit::ClosePanel("a");
  EXPECT_FALSE(second);
}

TEST_F(UIKitTest, ADoubleTapActsOnceAndReachesNothingBehind) {
  // This button fills a level below the panel and would report any tap that got through.
  Make(R"({"stretch": true, "ScaleAniBtn": {"eventName": "behind"}})");
  UIKit::OpenPanel("a");
  RunSeconds(0.5);
  Journal::Take();
  finger::Tap(Vec2(360, 640));
  // The panel is already closing, but its nodes are still there: they take the second tap without
  // acting on it.
  finger::Tap(Vec2(360, 640));
  EXPECT_THAT(Journal::Take(), ElementsAre("click", "close"));

  RunSeconds(0.3);
  finger::Tap(Vec2(360, 640));
  EXPECT_THAT(Journal::Take(), ElementsAre("CommonBtnClick behind"));
}

TEST_F(UIKitTest, APanelThatClosesItselfInInitIsNeverSeen) {
  // Neither "open" nor "show" follows the init, and the caller gets null, not a pointer to a
  // closed panel.
  EXPECT_EQ(UIKit::OpenPanel("a", {.uiData = ProbeData{.closeInInit = true}}), nullptr);
  EXPECT_THAT(Journal::Take(), ElementsAre("OpenPanel a", "init 0", "ClosePanel a", "close"));
  EXPECT_EQ(Level(UILevel::Panel)->ChildCount(), 0);
}

TEST_F(UIKitTest, OnCloseMayCloseAndOpenItsOwnName) {
  // This runs inside OnClose of "a". The name has to be free by then, so that the close finds
  // nothing to repeat and the open makes a new panel.
  const auto again = [] {
    UIKit::ClosePanel("a");
    UIKit::OpenPanel("a");
  };
  const Ref<UIPanel> first = UIKit::OpenPanel("a", {.uiData = ProbeData{.onClose = again}});
  first->CloseSelf();
  RunSeconds(0.5);
  EXPECT_FALSE(first);
  EXPECT_NE(UIKit::GetPanel("a"), nullptr);
}

TEST_F(UIKitTest, BackBringsBackThePanelThatWasSetAsideWithItsLevelAndData) {
  const Ref<ProbePanel> first = UIKit::OpenPanel<ProbePanel>(
      "a", {.level = UILevel::PopUI, .uiData = ProbeData{.number = 1}});
  // Changed after opening, so the "init 5" further down shows that the panel's kept data is set
  // aside, not the data as first passed.
  first->Data<ProbeData>()->number = 5;
  Journal::Take();
  UIKit::ClosePanel("a", {.pushStack = true});
  // "b" is set aside after "a" and therefore comes back first. It has no data and notes 0.
  UIKit::ClosePanel(UIKit::OpenPanel("b", {.isReport = false}), {.pushStack = true});
  EXPECT_FALSE(first);
  EXPECT_THAT(Journal::Take(),
              ElementsAre("ClosePanel a", "close", "init 0", "open 0", "show", "close"));

  // A name that is not open closes nothing, yet the latest panel set aside still returns.
  UIKit::Back("not open");
  const Ref<UIPanel> second = UIKit::GetPanel("b");
  Journal::Take();
  second->Back();
  EXPECT_FALSE(second);
  EXPECT_THAT(Journal::Take(), ElementsAre("close", "init 5", "open 5", "show"));
  EXPECT_EQ(Level(UILevel::PopUI)->ChildCount(), 1);

  // The stack is empty now, so this closes "a" and opens nothing.
  UIKit::Back("a");
  EXPECT_THAT(Journal::Take(), ElementsAre("close"));
}

TEST_F(UIKitTest, AMissingOrWrongTemplateIsLoggedAndLeavesNothing) {
  AddTemplate("plain", "{}");
  // "missing" has no template and "plain" has one without a panel component. The opening is
  // reported before either failure shows.
  for (const char* name : {"missing", "plain"}) {
    EXPECT_EQ(UIKit::OpenPanel(name), nullptr);
    EXPECT_TRUE(log.Contains(name));
  }
  EXPECT_THAT(Journal::Take(), ElementsAre("OpenPanel missing", "OpenPanel plain"));
  EXPECT_EQ(Level(UILevel::Panel)->ChildCount(), 0);
}

}  // namespace
}  // namespace vorqa::test
