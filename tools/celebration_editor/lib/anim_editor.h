#pragma once

#include <optional>
#include <string>

#include "celebration/anim_controller.h"
#include "celebration_editor/lib/editor_cards.h"
#include "engine/draw/camera.h"

namespace vorqa::celebration {

/// Lays out a celebration. Its node's children are the way points or cards that have been laid, in
/// the order of the path. A `fileName` is relative to the current directory and has no ".json".
class AnimEditorBehaviour final : public Behaviour {
 public:
  AnimEditorBehaviour(Camera* camera, AnimEditorCardsBehaviour* cardsBehaviour)
      : camera_(camera), cardsBehaviour_(cardsBehaviour) {}

  Node* SpawnAWayPoint(Vec3 position);
  Node* SpawnACard(Vec3 position);
  void RemoveLast();
  /// Replaces what has been laid by the way points of `data`.
  void ResetScene(const CardsCongratulationAnimData& data);

  /// Takes the positions and rotations of what has been laid, if anything has, into `animData`.
  void SaveDataFromInspector();
  bool SaveAnimDataToFile(const std::string& fileName);
  bool SaveAnimDataTemporary();
  /// A file that cannot be read changes nothing but the message.
  void ReadAnimDataAndPlay(const std::string& fileName);
  /// Goes on editing with the file that was read last.
  void ApplyToScene();

  /// Plays what SaveAnimDataTemporary wrote.
  void DoAnimDemo();
  void StopAnim();

  /// What became of the last command.
  const std::string& message() const { return message_; }

  bool needClickSpawnPoint = true;
  bool needDrawLine = true;
  /// A click lays a way point rather than a card.
  bool isSpawnPoint = true;
  CardsCongratulationAnimData animData;

 private:
  void Update() override;
  void FollowPointer();
  void DrawLines() const;
  std::optional<CardsCongratulationAnimData> Read(const std::string& fileName);
  void Play(const CardsCongratulationAnimData& data, const std::string& fileName);
  void ShowLayout(bool show);

  Ref<Camera> camera_;
  Ref<AnimEditorCardsBehaviour> cardsBehaviour_;
  Ref<CardsCongratulationAnimController> animController_ =
      &CardsCongratulationAnimController::Instance();
  std::optional<CardsCongratulationAnimData> tempData_;
  std::string message_ = "Click to lay; the wheel turns the last one.";
  bool pressedOnToolbar_ = false;
};

}  // namespace vorqa::celebration
