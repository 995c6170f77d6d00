#pragma once

#include <functional>
#include <string>
#include <utility>

#include "celebration_editor/lib/anim_editor.h"
#include "engine/ui/label.h"

namespace vorqa::celebration {

/// The editor's commands as a row of buttons at the bottom of its node, and its state at the top.
class Toolbar final : public Behaviour {
 public:
  Toolbar(AnimEditorBehaviour* editor, std::string fileName)
      : editor_(editor), fileName_(std::move(fileName)) {}

 private:
  void Awake() override;
  void LateUpdate() override;
  void AddButton(const std::string& name, std::function<void()> command);
  void NextTool();
  void NextType();

  Ref<AnimEditorBehaviour> editor_;
  std::string fileName_;
  Ref<Node> row_;
  Ref<Label> status_;
};

}  // namespace vorqa::celebration
