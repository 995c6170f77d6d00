// A small application on the whole framework, with content of its own in tests/data/panel_app.

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "engine/template/fields.h"
#include "engine/ui/label.h"
#include "framework/core/hooks.h"
#include "framework/core/property.h"
#include "framework/localization/localization.h"
#include "framework/resources/asset_bundle_download.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "framework/ui/ui_root.h"
#include "support/finger.h"
#include "support/fixture_content.h"
#include "support/loopback_server.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

constexpr char kOptions[] = "menus/options.prefab";
constexpr char kHelp[] = "menus/help.prefab";
constexpr char kOpenSound[] = "menus/open.mp3";
constexpr char kCloseSound[] = "menus/close.mp3";

// HelpViews lives in the preferences, so the count outlasts the object and a restart.
struct SampleState : Singleton<SampleState> {
  PlayerPrefsIntProperty HelpViews{"HelpViews", 0};
};

class SamplePanel final : public UIPanel {
  // Ties the action names used in the templates to methods. "OnClickBack" goes straight to the
  // base class, which closes the panel and brings back the one set aside before it.
  void Describe(Fields& fields) override {
    fields.Action("OnClickHelp", this, &SamplePanel::OnClickHelp);
    fields.Action("OnClickClose", this, &SamplePanel::OnClickClose);
    fields.Action<UIPanel>("OnClickBack", this, &UIPanel::Back);
  }

  void OnClickHelp() {
    auto& views = SampleState::Instance().HelpViews;
    views.SetValue(views.Value() + 1);
    // Closing with pushStack sets this panel aside, so that Back in the help panel can open it
    // again. This comes before the help panel opens.
    UIKit::ClosePanel(this, {.pushStack = true});
    UIKit::OpenPanel(kHelp);
  }

  void OnClickClose() { CloseSelf(); }
};

REGISTER_COMPONENT(SamplePanel);

class PanelAppTest : public EngineTest {
 protected:
  // The sample files are copied first because Pack builds the bundles from the source folder, and
  // the launch then reads the packed result.
  PanelAppTest() {
    std::filesystem::copy(TestData("panel_app"), content.sourceDir(),
                          std::filesystem::copy_options::recursive);
    content.Pack();
    options.contentDir = content.contentDir();
    Launch();
  }

  // Used for the first start and for the restart within a test. The sounds, the audio listener and
  // the bundle key are set again each time, after Restart. It returns void because ASSERT_TRUE
  // leaves the function when it fails.
  void Launch() {
    Restart();
    Hooks().panelOpenSound = kOpenSound;
    Hooks().panelCloseSound = kCloseSound;
    GetAudio().onPlay.Add([this](const AudioClip& clip) { sounds.push_back(clip.path()); });
    SetBundleKey(BuildBundleKey());
    ASSERT_TRUE(AssetBundleManager::Instance().Initialize());
    Load("language.ab");
    Load("menus.ab");
  }

  // A load takes several frames, so frames are run until the loader reports its end.
  void Load(const std::string& bundle) {
    const auto loader = ResLoad::Instance().LoaderAssetBundleAsync(bundle);
    ASSERT_TRUE(RunUntil([&] { return loader.IsDone(); }));
  }

  static Node* Dialogs() { return UIRoot::Instance().Container(UILevel::Panel); }

  // Half a second lets a running panel animation finish, so the tap meets a panel at rest.
  void Press(std::string_view button) {
    RunSeconds(0.5);
    finger::Tap(Dialogs()->FindBelow(button));
  }

  // The labels below the panel level show which panels exist, including one that is still fading
  // out.
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const Label* label : Dialogs()->GetAllBelow<Label>()) titles.push_back(label->text);
    return titles;
  }

  FixtureContent content;
  std::vector<std::string> sounds;
};

TEST_F(PanelAppTest, StacksItsPanelsAndKeepsItsStateOverARestart) {
  UIKit::OpenPanel(kOptions);
  EXPECT_THAT(Titles(), ElementsAre("Options"));
  Press("btn_help");
  // "Options" is gone at once: a panel set aside does not fade out, unlike one closed for good
  // further down.
  EXPECT_THAT(Titles(), ElementsAre("Help"));
  Press("btn_close");
  EXPECT_THAT(Titles(), ElementsAre("Options"));
  Press("btn_close");
  EXPECT_THAT(Titles(), ElementsAre("Options")) << "still fading out";
  RunSeconds(0.4);
  EXPECT_THAT(Titles(), ElementsAre());
  // Three openings and three closings: Options, Help, then Options again, which sounds like any
  // other opening when Back returns it.
  EXPECT_THAT(sounds, ElementsAre(kOpenSound, kCloseSound, kOpenSound, kCloseSound, kOpenSound,
                                  kCloseSound));

  // The application restarts with Help open and Options set aside, so the second run can show what
  // is kept: the count and the language, but not the stack.
  UIKit::OpenPanel(kOptions);
  Press("btn_help");
  Localization::SwitchLanguage(LanguageType::Russian);
  Launch();

  // Help was opened by its button twice, once before and once after the first check of the sounds.
  EXPECT_EQ(SampleState::Instance().HelpViews.Value(), 2);
  sounds.clear();
  UIKit::OpenPanel(kHelp, {.openAudio = false, .closeAudio = false});
  EXPECT_THAT(Titles(), ElementsAre("Справка"));
  // Back finds nothing set aside here, so it only closes the help panel.
  Press("btn_close");
  EXPECT_THAT(Titles(), ElementsAre()) << "the stack ended with the first run";
  EXPECT_THAT(sounds, ElementsAre());
  EXPECT_THAT(log.Problems(), ElementsAre());
}

TEST_F(PanelAppTest, OpensAPanelFromADownloadedBundle) {
  const auto shipped = content.BundleFile("bonus.ab");
  LoopbackServer server;
  server.Serve("/bonus.ab", ReadFile(shipped));
  // With the shipped file gone, the first attempt to open has to fail, and the later success can
  // only come from the download.
  std::filesystem::remove(shipped);
  EXPECT_EQ(UIKit::OpenPanel("bonus/bonus.prefab"), nullptr);

  bool downloaded = false;
  // The name is given without ".ab"; the stored file has it, as the load below shows.
  AssetBundleDownload::Instance().RequestAssetBundleAsync(
      {.abName = "bonus", .url = server.Url("/bonus.ab"), .downloadEndCallback = [&] {
         downloaded = true;
       }});
  ASSERT_TRUE(RunUntil([&] { return downloaded; }));
  // The download only stores the file. Its prefab can be opened after the bundle has been loaded.
  Load("bonus.ab");
  UIKit::OpenPanel("bonus/bonus.prefab");
  EXPECT_THAT(Titles(), ElementsAre("Bonus"));
}

}  // namespace
}  // namespace vorqa::test
