#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"

namespace vorqa::themes {

/// A journey photo in its frame: the picture once it is unlocked, its silhouette until then.
class PhotoFrame final : public Component, ICanGetModel {
 public:
  struct Pictures {
    std::shared_ptr<Sprite> photo, frame;
  };

  void Show(const std::string& id);
  /// What Show draws for a photo.
  static Pictures PicturesOf(const std::string& id);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> img_bg;
  Ref<Image> img_photo;
};

}  // namespace vorqa::themes
