#include "bench/picture_download.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>

#include "bench/player.h"
#include "drive/lib/screen_state.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_layout.h"
#include "engine/storage/files.h"
#include "framework/json/json_utils.h"
#include "pack/lib/jpeg_writer.h"
#include "pack/lib/pack.h"
#include "services/images/load_image_mgr.h"
#include "shell/models/hall_model.h"
#include "shell/records/theme_records.h"

namespace vorqa::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A phone's background: about 700 KB of JPEG, since noise is what costs a JPEG its bytes.
constexpr IVec2 kPictureSize{1080, 1920};
constexpr int kNoise = 19;  // at most, either way, on each channel
constexpr IVec2 kPreviewSize{136, 201};
constexpr int kBackgroundId = 900;
constexpr char kCatalogue[] = "config/ThemeBgConfig.json";
/// For the server, in real time.
constexpr auto kPatience = 30s;

std::string NoisyPicture() {
  Bitmap picture(kPictureSize);
  std::minstd_rand noise(1);
  std::uniform_int_distribution<int> shift(-kNoise, kNoise);
  for (int y = 0; y < kPictureSize.y; ++y) {
    Pixel* row = picture.Row(y);
    for (int x = 0; x < kPictureSize.x; ++x) {
      const int base[] = {40 + 120 * x / kPictureSize.x, 90 + 100 * y / kPictureSize.y, 140};
      for (int channel = 0; channel < 3; ++channel)
        row[x][channel] =
            static_cast<std::uint8_t>(std::clamp(base[channel] + shift(noise), 0, 255));
      row[x].a = 255;
    }
  }
  return pack::EncodeJpeg(picture);
}

/// A web server of the art, on a free port of 127.0.0.1, on a thread of its own. What it serves is
/// set before it starts, since its thread reads that unguarded.
class ArtServer {
 public:
  ArtServer() { port_ = server_.bind_to_any_port("127.0.0.1"); }
  ~ArtServer() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  void Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  /// The URL of these bytes, from the start on.
  std::string Serve(const std::string& path, std::string body) {
    server_.Get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& reply) {
      reply.set_content(body, "application/octet-stream");
    });
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

/// The shipped content, but with the background first in the theme panel's catalogue.
fs::path ContentWith(const fs::path& folder, const shell::ThemeBgConfig& background) {
  const fs::path content = folder / "content";
  fs::create_directories(folder);
  fs::copy(DefaultContentDir(), content, fs::copy_options::recursive);
  const fs::path config = content / content_layout::kBundleFolder / "config.ab";
  pack::RewriteBundle(config, BuildBundleKey(), [&](ArchiveFile& file) {
    if (file.path != kCatalogue) return;
    std::map<int, shell::ThemeBgConfig> shipped, changed{{1, background}};
    if (!JsonUtils::FormJson(file.bytes, shipped)) throw std::runtime_error("no catalogue");
    for (const auto& [key, record] : shipped) changed.emplace(key + 1, record);
    file.bytes = JsonUtils::ToJson(changed);
  });
  return content;
}

/// Runs frames, in step with the real time that a server needs, until the condition holds.
void Await(Player& player, const std::function<bool()>& condition, std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(fmt::format("{} did not happen", what));
    player.Step();
    std::this_thread::sleep_for(1ms);
  }
}

Vec2 FirstThemeCell() {
  std::vector<drive::ButtonState> cells = drive::ReachableButtons();
  std::erase_if(cells, [](auto& button) { return button.name != "btn_theme"; });
  if (cells.empty()) throw std::runtime_error("the theme panel shows no cell");
  return std::ranges::min(cells, {},
                          [](auto& cell) { return std::pair(cell.point.y, cell.point.x); })
      .point;
}

}  // namespace

Stretch DownloadPicture(const fs::path& folder) {
  ArtServer server;
  const std::string picture = NoisyPicture();
  const shell::ThemeBgConfig background{
      .id = kBackgroundId,
      .url = server.Serve("/background.jpg", picture),
      .sUrl =
          server.Serve("/preview.png", Bitmap(kPreviewSize, Pixel(90, 140, 200, 255)).EncodePng()),
      .size = static_cast<float>(picture.size()) / (1 << 20)};
  server.Start();
  Player player(folder / "data", ContentWith(folder, background));
  FrameMeter meter(player);
  player.SitDown();
  player.Use("btn_themes");
  const fs::path preview = services::LoadImageMgr::CachedPictureFile(background.sUrl);
  Await(
      player, [&] { return fs::exists(preview); }, "the preview's arrival");
  player.Wait(0.5);

  meter.Begin(kPictureDownload);
  player.Tap(FirstThemeCell());
  player.Use("btn_download");
  const auto* hall = Player::GetModel<shell::HallModel>();
  Await(
      player, [&] { return hall->NowMainBgId == kBackgroundId; }, "the background's arrival");
  player.Use("btn_close", 3);
  player.CheckForFailures();
  if (!ReadFile(services::LoadImageMgr::CachedPictureFile(background.url)).starts_with("\x89PNG"))
    throw std::runtime_error("the background was not cached as a PNG");
  return *std::ranges::find(meter.stretches(), kPictureDownload, &Stretch::name);
}

}  // namespace vorqa::bench
