/*
 * Checks how bundles are found, loaded, kept and downloaded. Small bundles are packed from a few
 * texts and prefabs whose links create the dependencies. Loading is driven frame by frame, and the
 * text of an asset tells which copy of a bundle was used. The download tests add a local server
 * and a list of notes that records which callbacks ran, and in what order. Downloaded files go to
 * the persistent folder, where the loader looks before it turns to the shipped ones.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/resources/asset_bundle_download.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "support/fixture_content.h"
#include "support/full_disk.h"
#include "support/loopback_server.h"

namespace vorqa::test {
namespace {

using AssetBundleUtility::GetPersistentDataPath;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// "menu" needs "skin"; it, "skin" and "table" need "common".
class BundleLoading : public EngineTest {
 protected:
  BundleLoading() {
    options.contentDir = content.contentDir();
    Launch();
  }

  // Returns the result of Initialize, since one test expects the start to fail. The key is set
  // again after each restart and before the catalogue is read.
  bool Launch() {
    Restart();
    SetBundleKey(BuildBundleKey());
    return Manager().Initialize();
  }

  // Waits for the end of the load, not for its success, so failing bundles can use it too.
  void Load(const std::string& name) {
    const AssetBundleAsyncLoader loader = ResLoad::Instance().LoaderAssetBundleAsync(name);
    EXPECT_TRUE(RunUntil([&] { return loader.IsDone(); }));
  }

  static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

  // Looks only in the cache and starts no load; "none" means that the asset is not there.
  static std::string Text(std::string_view path) {
    const auto asset = ResLoad::Instance().GetAssetCache<TextAsset>(path);
    return asset ? asset->text() : "none";
  }

  // Packs a single text as "<folder>/a.txt" and returns the bytes of that bundle. They are read
  // before the temporary content goes away, and tests use them as a newer version of a bundle or
  // as a served file.
  static std::string BundleWith(const std::string& folder, const std::string& text) {
    const FixtureContent other(ContentFiles{{folder + "/a.txt", text}});
    return ReadFile(other.BundleFile(folder + ".ab"));
  }

  FixtureContent content{{{"common/a.txt", "shipped"},
                          {"skin/a.prefab", R"({"Link": {"to": "common/a.txt"}})"},
                          {"menu/a.prefab", R"({"Link": {"to": "skin/a.prefab"}})"},
                          {"menu/a.txt", "menu"},
                          {"table/a.prefab", R"({"Link": {"to": "common/a.txt"}})"}}};
};

TEST_F(BundleLoading, CachesOnlyTheBundlesOwnAssetsAndUnloadsWhatIsNotResident) {
  // Three bundles need "common", which makes it resident; "skin" is needed by "menu" alone.
  EXPECT_TRUE(Manager().IsAssetBundleResident("common.ab"));
  EXPECT_FALSE(Manager().IsAssetBundleResident("skin.ab"));
  std::vector<std::string> seen;
  // The text is read inside the callback, to show that the assets are cached by the time it runs.
  ResLoad::Instance().LoadAssetBundleAsync("menu.ab", [&] { seen.push_back(Text("menu/a.txt")); });
  RunFrames(2);
  // Dependencies come first: after two frames "skin" is loaded while the assets of "menu" are not
  // yet cached.
  EXPECT_TRUE(Manager().IsAssetBundleLoaded("skin.ab"));
  EXPECT_EQ(Text("menu/a.txt"), "none");

  RunFrames(2);
  EXPECT_THAT(seen, ElementsAre("menu"));
  // "common" was loaded only as a dependency, so its assets stay out of the cache.
  EXPECT_EQ(Text("common/a.txt"), "none");
  EXPECT_FALSE(Manager().IsAssetBundleLoaded("menu.ab"));
  EXPECT_FALSE(Manager().IsAssetBundleLoaded("skin.ab"));
  EXPECT_TRUE(Manager().IsAssetBundleLoaded("common.ab"));
  EXPECT_FALSE(Manager().UnloadAssetBundle("common.ab", /*unloadResident=*/true));

  // Without its file, the bundle can only come from memory. Asked for by name this time, it has
  // its own assets cached.
  remove(content.BundleFile("common.ab"));
  Load("common.ab");
  EXPECT_EQ(Text("common/a.txt"), "shipped");
}

TEST_F(BundleLoading, FailedBundleEndsItsLoadWithoutCountingAsLoaded) {
  ReplaceFile(content.BundleFile("menu.ab"), "damaged");
  // A resident bundle is not unloaded after its load, so the check below cannot pass merely
  // because "menu" was dropped again.
  Manager().SetAssetBundleResident("menu.ab", true);
  Load("menu.ab");
  EXPECT_FALSE(ResLoad::Instance().IsLoadAssetBundle("menu.ab"));
  EXPECT_FALSE(ResLoad::Instance().IsLoadAssetBundle("skin.ab"));
  EXPECT_THAT(log.Problems(), Contains(HasSubstr("资源加载失败：menu.ab")));

  // A good file in the persistent folder goes before the damaged one, and the earlier failure does
  // not block another try.
  ReplaceFile(GetPersistentDataPath("menu.ab"), BundleWith("menu", "mended"));
  Load("menu.ab");
  EXPECT_EQ(Text("menu/a.txt"), "mended");

  // The shipped "common.ab", by a name that is not a plain file name.
  Load("../AssetBundles/common.ab");
  EXPECT_EQ(Text("common/a.txt"), "none");
}

TEST_F(BundleLoading, DownloadedBundleWinsUnlessItIsDamaged) {
  // A folder in its place is no bundle, and no fault either.
  create_directories(GetPersistentDataPath("common.ab"));
  Load("common.ab");
  EXPECT_EQ(Text("common/a.txt"), "shipped");
  EXPECT_THAT(log.Problems(), IsEmpty());
  remove(GetPersistentDataPath("common.ab"));

  const std::string newer = BundleWith("common", "downloaded");
  // The first round stores a whole bundle, the second the same bytes without the first one, which
  // counts as damaged and falls back to the shipped file.
  for (const auto& [file, text] : {std::pair{newer, "downloaded"}, {newer.substr(1), "shipped"}}) {
    ReplaceFile(GetPersistentDataPath("common.ab"), file);
    // A new start drops what the previous round loaded; otherwise the resident "common" would
    // answer from memory.
    ASSERT_TRUE(Launch());
    Load("common.ab");
    EXPECT_EQ(Text("common/a.txt"), text);
  }
}

TEST_F(BundleLoading, MissingCatalogueFileQuitsWithItsName) {
  for (const char* name : {"channel_name.bytes", "AssetBundles", "assetsmap_bytes.ab"}) {
    remove(content.BundleFile(name));
    EXPECT_FALSE(Launch());
    EXPECT_THAT(runtime->QuitError(), HasSubstr(content.BundleFile(name).string()));
    // Packing restores the removed file, so each round lacks exactly one.
    content.Pack();
  }
}

class BundleDownloads : public BundleLoading {
 protected:
  /// Notes that it ran.
  struct NoteCommand final : AbstractCommand {
    explicit NoteCommand(std::vector<std::string>& notes) : notes(notes) {}
    void HandleEvent() override { notes.push_back("command"); }
    std::vector<std::string>& notes;
  };

  // Every outcome leaves its own note: "end" for success, the error's name for a failure, and
  // "command" for the completion command. The address and the bundle name are separate, so a test
  // can pair them freely.
  DownloadInfo Info(const std::string& name, const std::string& path) {
    return {.abName = name,
            .url = server.Url(path),
            .downloadEndCallback = [this] { notes.push_back("end"); },
            .downloadErrorCallback = [this](const std::string& error) { notes.push_back(error); },
            .completeCommand = std::make_shared<NoteCommand>(notes)};
  }

  void Request(const DownloadInfo& info) { Downloader().RequestAssetBundleAsync(info); }

  // Ends when the address is no longer being downloaded, whether that went well or not.
  void Await(const std::string& path) {
    EXPECT_TRUE(RunUntil([&] { return !Downloader().IsAssetDownloading(server.Url(path)); }));
  }

  static AssetBundleDownload& Downloader() { return AssetBundleDownload::Instance(); }

  LoopbackServer server;
  std::vector<std::string> notes;
};

TEST_F(BundleDownloads, StoreABundleThatTheManagerThenLoads) {
  // The held reply stops partway until Release, which keeps the download open while the second
  // request arrives.
  server.Answer("/g2",
                {.body = BundleWith("group2", "remote"), .delivery = ServedReply::Delivery::Held});
  DownloadInfo first = Info("group2", "/g2");
  first.downloadEndCallback = [] { FAIL() << "the second request replaces this"; };
  Request(first);
  float progress = 0;
  // Both requests share one address, so only one reaches the server. The callbacks of the second
  // take over, but the file keeps the name of the first, "group2", not "other".
  DownloadInfo second = Info("other", "/g2");
  second.downloadingCallback = [&](float value) { progress = value; };
  Request(second);
  ASSERT_TRUE(RunUntil([&] { return progress > 0.4f; }));

  server.Release();
  Await("/g2");
  EXPECT_THAT(notes, ElementsAre("end", "command"));
  EXPECT_EQ(server.Requests().size(), 1u);
  Load("group2.ab");
  EXPECT_EQ(Text("group2/a.txt"), "remote");
}

TEST_F(BundleDownloads, FailuresReachOnlyTheErrorCallbackAndLeaveNoFile) {
  server.Serve("/a", "bytes");
  Request(Info("a", "/missing"));
  Await("/missing");
  // The address works, so these fail for their names alone: a parent folder, both kinds of
  // separator, and an empty name.
  for (const char* name : {"../a", "sub/a", "sub\\a", ""}) Request(Info(name, "/a"));
  {
    // The disk is full only within this block, long enough for the download to end in
    // "WriteError".
    const FullDisk full;
    Request(Info("a", "/a"));
    Await("/a");
  }
  EXPECT_THAT(
      notes, ElementsAre("NetworkError", "BadName", "BadName", "BadName", "BadName", "WriteError"));
  EXPECT_TRUE(is_empty(GetPersistentDataPath()));
}

TEST_F(BundleDownloads, OutliveTheObjectWhoseCallbacksTheyThenSkip) {
  server.Serve("/a", "bytes");
  DownloadInfo info = Info("a", "/a");
  Node* owner = Node::Create();
  info.callbackObject = owner;
  Request(info);
  // No frame has run yet, so the owner is gone before any callback could come. The file is still
  // stored and the command still runs; only the callbacks are skipped.
  owner->Destroy();
  Await("/a");
  EXPECT_THAT(notes, ElementsAre("command"));
  EXPECT_EQ(ReadFile(GetPersistentDataPath("a.ab")), "bytes");
}

TEST_F(BundleDownloads, RunTenAtOnce) {
  std::set<int> running;
  for (int i = 0; i < 12; ++i) {
    const std::string path = fmt::format("/{}", i);
    // Silent replies do not finish before Release, so the first ten requests hold their places and
    // 10 and 11 have to wait.
    server.Answer(path, {.body = "bytes", .delivery = ServedReply::Delivery::Silent});
    DownloadInfo info = Info(std::to_string(i), path);
    info.downloadingCallback = [&running, i](float) { running.insert(i); };
    Request(info);
  }
  RunFrames(5);
  EXPECT_THAT(running, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  server.Release();
  // The notes hold a "command" for each download as well, so only the "end" entries are counted.
  EXPECT_TRUE(RunUntil([&] { return std::ranges::count(notes, "end") == 12; }));
}

}  // namespace
}  // namespace vorqa::test
