#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"

namespace vorqa::themes {

/// A journey photo in its frame: the picture once it is unlocked, its silhouette until then.
class PhotoFrame final : public Component, ICanGetModel {
 public:
  void Show(const std::string& id);

  void Describe(Fields& fields) override;

 private:
  void SetPhotoBg(const std::string& id);

  Ref<Image> img_bg;
  Ref<Image> img_photo;
};

}  // namespace vorqa::themes
