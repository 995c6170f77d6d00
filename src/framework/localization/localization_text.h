#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/localization/localization.h"

namespace vorqa::framework {

/// Shows the text of a key on the Label of its node.
class LocalizationText final : public Component {
 public:
  std::string Key;

  /// An empty key leaves the shown text as it is.
  void ChangeKey(std::string key);
  void UpdateText();

  const std::string& Value() const { return Target().text; }
  void SetValue(std::string value) { Target().text = std::move(value); }
  /// Throws when the node has no Label.
  Label& Target() const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
};

}  // namespace vorqa::framework
