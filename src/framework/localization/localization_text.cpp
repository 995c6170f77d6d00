/*
 * Fills the Label on the component's own node with the localised text of Key, on Awake and again
 * on each ChangeKey; after a language switch, somebody has to call UpdateText for the shown text
 * to follow.
 */
#include "framework/localization/localization_text.h"

#include "engine/template/fields.h"

namespace vorqa::framework {

void LocalizationText::Describe(Fields& fields) { fields("Key", Key); }

void LocalizationText::Awake() { UpdateText(); }

void LocalizationText::ChangeKey(std::string key) {
  Key = std::move(key);
  UpdateText();
}

void LocalizationText::UpdateText() {
  if (!Key.empty()) SetValue(Localization::GetString(Key));
}

Label& LocalizationText::Target() const {
  Label* label = node()->Get<Label>();
  if (!label) throw std::runtime_error("the node of the text \"" + Key + "\" has no Label");
  return *label;
}

REGISTER_COMPONENT(LocalizationText);

}  // namespace vorqa::framework
