#pragma once

#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// The menu bar below the table, which gives way to the auto-collect button near the end of a game.
class GameMenu final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Face { Menu, AutoCollect, Nothing };

  void Start() override;
  void ShowFace(Face face);
  void RefreshDealKind();
  bool IsJourneyDeal() const;

  void OnClickSettings();
  void OnClickDecorate();
  void OnClickGame();
  void OnClickHint();
  void OnClickUndo();
  void OnClickAutoCollect();

  Ref<Node> AutoBtn;
  Ref<Node> MenuObj;
  // The buttons of a classic deal, and those that take their place in a journey deal.
  Ref<Node> ctn_play;
  Ref<Node> ctn_pushMapMenuBtn;
};

}  // namespace vorqa::shell
