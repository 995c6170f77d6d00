/*
 * Gives the celebration tests their stage: SetUp makes the cards once, Play lays them on the
 * foundation and starts a figure, and RunTo moves the clock to a moment counted from that Play.
 * Place, Angle and CountCards then read the result. A test may call Play again and again on the
 * same cards.
 */
#pragma once

#include <gmock/gmock.h>

#include "celebration/anim_config_utility.h"
#include "celebration/anim_controller.h"
#include "engine/draw/camera.h"
#include "support/game/game_test.h"
#include "table/cards/card_utillity.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {

using Data = CardsCongratulationAnimData;
using Type = CardsCongratulationAnimType;
using Configs = CardsCongratulationAnimConfigUtility;

/// The controller, a camera like the table's, and 52 cards on a foundation.
class CelebrationTest : public test::GameTest {
 protected:
  static constexpr Vec3 kFoundation{-3, 4.5f, 0};

  void SetUp() override {
    LoadBundles({"config.ab", "card.ab", "common.ab"});
    Node* camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -10});
    camera->Add<Camera>()->isMain = true;
    foundation = Node::Create("Foundation");
    // A card's id is also its index in cards, which is the number that Place, Angle and the
    // predicates take.
    for (int id = 0; id < kCelebratedCards; ++id)
      cards.push_back(table::CardUtillity::CreateDealCard(id, true));
  }

  static CardsCongratulationAnimController& Controller() {
    return CardsCongratulationAnimController::Instance();
  }

  void Play(const Data& data) {
    // Stopping hides the cards and moves them to another parent, so it has to come before the loop
    // that brings them back to the foundation.
    Controller().StopAnim();
    for (table::CommonCard* card : cards) {
      card->node()->SetParent(foundation);
      card->node()->SetPosition(kFoundation);
      card->node()->SetActive(true);
    }
    Controller().DoAnim(cards, data);
    started_ = GetClock().Time();
  }
  /// Runs until so many seconds after Play.
  void RunTo(double seconds) { RunSeconds(started_ + seconds - GetClock().Time()); }

  Vec2 Place(int card) const { return cards[card]->node()->Position(); }
  // Gives the angle as a signed turn from zero, so that 270 degrees compares as -90.
  float Angle(int card) const { return DeltaAngle(0, ToEuler(cards[card]->node()->Rotation()).z); }
  template <class Predicate>
  int CountCards(Predicate holds) const {
    int count = 0;
    // The predicate gets the index, not the card, and its result adds 0 or 1.
    for (int i = 0; i < kCelebratedCards; ++i) count += holds(i);
    return count;
  }

  Node* foundation = nullptr;
  std::vector<table::CommonCard*> cards;

 private:
  double started_ = 0;
};

}  // namespace vorqa::celebration
