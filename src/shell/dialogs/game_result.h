#pragma once

#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "framework/ui/widgets.h"
#include "shell/records/result_data.h"

namespace vorqa::shell {

/// The score, time and moves of a won game, and the way on from it; opened with GameResultData.
class GameResult final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kOk = 0, kReplay = 1 };

  void OnInit(const UIData& uiData) override;
  void OnClickBtn(int type);
  /// Returns to the calendar or the map that the deal came from, or else deals anew.
  void GoOn();
  void Leave();

  GameResultData result_;
  Ref<Label> Time, Moves;
  Ref<PictureNumber> Score;
  Ref<Node> Best;
  Ref<Node> OKBtn, ReplayBtn;
};

}  // namespace vorqa::shell
