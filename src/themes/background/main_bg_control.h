#pragma once

#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "shell/events/theme_events.h"

namespace vorqa::themes {

/// Draws the table's background: the chosen theme, or a journey photo in its place. It keeps no
/// choice of its own and redraws only when it is told to.
class MainBgControl final : public Behaviour, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  static bool IsInPushMap();
  void PreloadChoice(const shell::ThemeChoose& event);
  void UpdateView(const shell::MainBgUpdate& event);
  void OnMainBgTempChangeEvent(const shell::MainBgTempChangeEvent& event);
  void SetTempBg(const std::string& id, const std::string& configName);

  /// Removes the animated background, and abandons a load that could overtake a newer choice.
  void Clear();
  Routine LoadPicture(std::string url);
  // An animated background: built in, or downloaded.
  Routine LoadStreamingBundle(shell::ThemeBgConfig record);
  Routine LoadBgBundle(shell::ThemeBgConfig record);
  Routine ShowAnimated(std::shared_ptr<Bundle> bundle);
  void OnShown();

  Ref<RawImage> Bg;
  Ref<Node> BgAnimator;
  bool isFromLoading = false;
  RoutineHandle load_;
};

}  // namespace vorqa::themes
