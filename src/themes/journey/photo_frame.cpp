/*
 * Chooses the two sprites of a framed photo from its id and from whether the model has it
 * unlocked. Show reads that state once, so a photo unlocked later keeps its silhouette until Show
 * is called again.
 */
#include "themes/journey/photo_frame.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/template/fields.h"
#include "framework/resources/res_load.h"
#include "services/images/load_image_mgr.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::themes {

using services::LoadImageMgr;

namespace {

/// The two frames take turns after so many photos, not counting the first.
constexpr int kPhotosPerFrame = 8;

}  // namespace

void PhotoFrame::Show(const std::string& id) {
  const Pictures pictures = PicturesOf(id);
  img_photo->sprite = pictures.photo;
  img_bg->sprite = pictures.frame;
}

PhotoFrame::Pictures PhotoFrame::PicturesOf(const std::string& id) {
  const bool unlocked = GetModel<PushMapActivityModel>()->IsPhotoUnlock(id);
  int number = 0;
  std::from_chars(id.data(), id.data() + id.size(), number);
  // Ids up to 1 get frame 0, as does an id without a leading number, which leaves number at 0.
  // Then 2 to 9 get frame 0, 10 to 17 frame 1, and 18 to 25 frame 0 again.
  const int frame = number <= 1 ? 0 : (number - 2) / kPhotosPerFrame % 2;
  return {.photo = LoadImageMgr::Instance().LoadSprite(
              id, unlocked ? LoadImageMgr::IMG_CFG : LoadImageMgr::PHOTO_SHADOW_CFG),
          .frame = ResLoad::Instance().GetAssetCache<Sprite>(
              fmt::format("common/texture/pushMap/push_map_img_bg_{}.png", frame))};
}

void PhotoFrame::Describe(Fields& fields) {
  fields("img_bg", img_bg);
  fields("img_photo", img_photo);
}

REGISTER_COMPONENT(PhotoFrame);

}  // namespace vorqa::themes
