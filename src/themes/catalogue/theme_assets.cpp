/*
 * Answers whether a theme can be used without a download, and supplies shipped pictures for
 * previews. A theme counts as available if it is built in or its file is in the image cache; the
 * check looks for the file and does not open it. Previews go through the resource cache, with a
 * placeholder for themes that are not built in.
 */
#include "themes/catalogue/theme_assets.h"

#include <fmt/format.h>

#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "framework/util/file_utils.h"
#include "services/images/load_image_mgr.h"

namespace vorqa::themes {

using namespace shell;
using services::LoadImageMgr;

namespace {

constexpr char kPlaceholder[] = "common/texture/bg/common_null_bg.png";
constexpr char kCardBackPlaceholder[] = "common/texture/bg/common_null_card_back.png";

bool IsCached(const std::string& url, bool isBundle) {
  // Bundles and pictures get their cache paths from different functions, so the flag must match
  // the way the theme was downloaded.
  return FileUtils::FileExists(isBundle ? LoadImageMgr::CachedBundleFile(url)
                                        : LoadImageMgr::CachedPictureFile(url));
}

std::shared_ptr<Texture> Picture(const std::string& path) {
  return ResLoad::Instance().GetAssetCache<Texture>(path);
}

}  // namespace

bool IsAvailable(const ThemeBgConfig& background) {
  return background.isLocal || IsCached(background.url, background.isAb);
}

bool IsAvailable(const ThemeCardBackConfig& back) {
  // Card backs are looked up as pictures and faces as bundles; backgrounds can be either, by isAb.
  return back.isLocal || IsCached(back.url, /*isBundle=*/false);
}

bool IsAvailable(const ThemeCardFaceConfig& face) {
  return face.isLocal || IsCached(face.url, /*isBundle=*/true);
}

std::shared_ptr<Texture> ShippedPreview(const ThemeBgConfig& background) {
  if (!background.isLocal) return Picture(kPlaceholder);
  // Named by the background's own id, unlike the overloads below, which use the catalogue key.
  return Picture(fmt::format("background/mainBg/small/sBg{}.png", background.id));
}

std::shared_ptr<Texture> ShippedPreview(const ThemeCardBackConfig& back, int key) {
  if (!back.isLocal) return Picture(kCardBackPlaceholder);
  return Picture(fmt::format("card/texture/cardBack{}.png", key));
}

std::shared_ptr<Texture> ShippedPreview(const ThemeCardFaceConfig& face, int key) {
  if (!face.isLocal) return Picture(kPlaceholder);
  return Picture(fmt::format("background/mainBg/small/cardFaceSmall{}.png", key));
}

std::string ShippedCardFace(int key) {
  // Key 3 gives the path of card_face_3.ab.
  return AssetBundleUtility::GetStreamingAssetsFilePath(fmt::format("card_face_{}.ab", key));
}

}  // namespace vorqa::themes
