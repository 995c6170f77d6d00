#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/json/json_record.h"

namespace vorqa::celebration {

/// How many of the collected cards a celebration plays with.
inline constexpr int kCelebratedCards = 52;

enum class CardsCongratulationAnimType {
  PathAnim,
  SpiralAnim,
  GroupLoopAnim,
  GroupSwingAnim,
  RandomExplosionAnim,
  DropDownAnim,
  FourCircleAnim,
  RotateCrossAnim,
  RotateEightAnim,
  KaleidoscopeAnim,
  MeteorAnim,
  FountainAnim,
  VerticalZipperAnim,
  HelixAnim,
  ArrowHeart,
};
inline constexpr int kAnimTypeCount = static_cast<int>(CardsCongratulationAnimType::ArrowHeart) + 1;

/// A vector as a configuration file writes it.
struct SerializableVector3 {
  float x = 0, y = 0, z = 0;
  JSON_RECORD(x, y, z);

  Vec3 ToVec3() const { return {x, y, z}; }
  static std::vector<Vec3> TransToVec3(const std::vector<SerializableVector3>& vectors);
};

/// One celebration, as in config/actionConfig. Times are seconds, lengths world units and angles
/// degrees.
struct CardsCongratulationAnimData {
  /// An unknown one plays as PathAnim.
  CardsCongratulationAnimType animType = CardsCongratulationAnimType::PathAnim;
  /// Of a card in its container.
  float scaleSize = 0.7f;
  /// From the start of the celebration to the result panel.
  float waitToGameVictoryTime = 5;

  /// Only the editor reads it.
  SerializableVector3 containerOffsetPosition;
  /// The path, or each container's place.
  std::vector<SerializableVector3> positions;
  std::vector<SerializableVector3> rotations;

  /// Of one turn or swing.
  float axisRotationDuration = 2;
  float axisRotationAngle = 30;
  float axisRotationAnimDelay = 0;

  /// When off, the cards stand still along the path.
  bool needPathAnimPlay = true;
  float pathAnimDelay = 0;
  /// Of one lap of the path, or of a card's way out of the spiral.
  float pathAnimDuration = 5;

  float spiralIntervalAngle = 15;
  float spiralCardMoveLength = 10;

  float moveCardToContainerDelay = 0;
  float moveCardsToContainersInterval = 0.02f;
  float moveCardToContainerDuration = 0.05f;

  JSON_RECORD(animType, scaleSize, waitToGameVictoryTime, containerOffsetPosition, positions,
              rotations, axisRotationDuration, axisRotationAngle, axisRotationAnimDelay,
              needPathAnimPlay, pathAnimDelay, pathAnimDuration, spiralIntervalAngle,
              spiralCardMoveLength, moveCardToContainerDelay, moveCardsToContainersInterval,
              moveCardToContainerDuration);
};

/// What keeps a configuration from being played with so many cards, if anything.
std::optional<std::string> FindFault(const CardsCongratulationAnimData& data,
                                     std::size_t cardCount = kCelebratedCards);

}  // namespace vorqa::celebration
