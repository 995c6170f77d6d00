/*
 * Offers two named actions, one to confirm and one to close, and binds both to the same handler,
 * so either just closes the panel.
 */
#include "engine/template/fields.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// Says that the network cannot be reached.
class NoNetworkPanel final : public UIPanel {
 public:
  void Describe(Fields& fields) override {
    UIPanel::Describe(fields);
    fields.Action("OnOK", this, &NoNetworkPanel::OnClosePanel);
    fields.Action("OnClosePanel", this, &NoNetworkPanel::OnClosePanel);
  }

 private:
  void OnClosePanel() { CloseSelf(); }
};

REGISTER_COMPONENT(NoNetworkPanel);

}  // namespace vorqa::shell
