/*
 * Checks the scene as a whole: the order of calls in a frame, waking and destroying nodes,
 * placement under parents and anchors, and collider queries. Most lifecycle tests use a Probe,
 * which writes the name of each call into the fixture's `calls` and can run a hook inside a chosen
 * one. That lets a test destroy nodes or throw from the middle of a frame and then compare what
 * was called. The placement and collider tests work on bare nodes and worked-out coordinates.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Notes every call it gets, and runs `hook` in the one named `hookAt`.
struct Probe final : Behaviour {
  // The list is held by reference and belongs to the fixture, so calls noted while the probe is
  // being destroyed can still be read afterwards.
  explicit Probe(Calls& calls) : calls(calls) {}

  // Records first and runs the hook second, so a hook that clears `calls` also removes the call it
  // runs in, and one that throws leaves its call on record. A hook that destroys the node comes
  // back in here for OnDisable and OnDestroy.
  void Note(const std::string& call) {
    calls.push_back(call);
    if (call == hookAt) hook();
  }
  // Resumes twice a frame, once between Update and LateUpdate and once after LateUpdate, which
  // gives a test two places to interfere from inside a routine.
  Routine Loop() {
    while (true) {
      co_await NextFrame();
      Note("routine");
      co_await EndOfFrame();
      Note("end of frame");
    }
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  Calls& calls;
  std::string hookAt;
  std::function<void()> hook;
};

class SceneTest : public EngineTest {
 protected:
  // Probes still alive write to `calls` as they are destroyed, so the runtime has to end while the
  // list exists.
  ~SceneTest() override { Stop(); }

  /// A probe that gets every kind of call in each frame.
  Probe* MakeBusyProbe(Node* parent = nullptr) {
    Probe* probe = Node::Create("probe", parent)->Add<Probe>(calls);
    probe->StartRoutine(probe->Loop());
    // Ten seconds outlast the few frames these tests run, so the tween is still going when its
    // probe is destroyed.
    tween::Value(probe, 0, 1, 10, [probe](float) { probe->Note("tween"); });
    return probe;
  }

  Calls calls;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f)
      << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SceneTest, AFrameCallsInItsOrder) {
  MakeBusyProbe();
  // The thread is joined before the frame starts, so the post is surely waiting by then and its
  // place in the order is fixed.
  std::thread([&, mailbox = runtime->mailbox()] {
    mailbox.Post([&] { calls.push_back("posted"); });
  }).join();
  RunFrames();
  runtime->SetPaused(true);
  // Pausing again while paused adds no second "pause" to the list.
  runtime->SetPaused(true);
  Stop();
  EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable", "posted", "Start", "resume", "Update",
                                 "routine", "tween", "LateUpdate", "end of frame", "pause", "quit",
                                 "OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, ANodeWakesWhenItIsFirstActive) {
  Node* parent = Node::Create();
  // Done before the child is added; under an active parent the probe would wake at once.
  parent->SetActive(false);
  Node::Create("child", parent)->Add<Probe>(calls);
  RunFrames();
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_EQ(GetScene().Find<Probe>(), nullptr);

  // Awake comes with the first activation alone, while OnEnable comes with both.
  for (const bool active : {true, false, true}) parent->SetActive(active);
  EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
  EXPECT_EQ(GetScene().Find<Probe>()->node(), GetScene().Find("child"));
}

TEST_F(SceneTest, ANodeDestroyedInItsOwnCallbackGetsNoFurtherCall) {
  for (const char* where : {"Start", "Update", "routine", "tween", "LateUpdate", "end of frame"}) {
    SCOPED_TRACE(where);
    Node* parent = Node::Create();
    const Ref<Probe> probe = MakeBusyProbe(parent);
    probe->hookAt = where;
    probe->hook = [&] {
      // Leaves in the list just what Destroy brings about. The second Destroy must add nothing.
      calls.clear();
      parent->Destroy();
      parent->Destroy();
      // The Ref reads as empty straight after Destroy, but the object itself stays until the
      // running callback has returned.
      EXPECT_FALSE(probe);
      EXPECT_EQ(probe->hookAt, where) << "the callback can still finish";
    };
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("OnDisable", "OnDestroy"));
    // By now the object is gone: going through the Ref throws before Note is entered.
    EXPECT_THROW(probe->Note(""), std::logic_error);
    EXPECT_EQ(TweenCount() + GetScene().routines().Count(), 0);
    EXPECT_THAT(GetScene().Roots(), ElementsAre());
  }
}

TEST_F(SceneTest, OnDestroyMayRescueAChildOrDestroyTheParent) {
  const Ref<Node> parent = Node::Create();
  Probe* probe = MakeBusyProbe(parent);
  const Ref<Node> child = Node::Create("child", probe->node());
  probe->hookAt = "OnDestroy";
  // Runs while the probe's node is being destroyed. Moving the child to the root takes it out of
  // the subtree in time, and destroying the parent from within its own child's destruction must
  // not upset either.
  probe->hook = [&] {
    child->SetParent(nullptr);
    parent->Destroy();
  };
  probe->node()->Destroy();
  RunFrames();
  EXPECT_FALSE(parent);
  EXPECT_THAT(GetScene().Roots(), ElementsAre(child.get()));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  for (const char* where : {"Update", "routine", "tween"}) {
    Probe* probe = MakeBusyProbe();
    probe->hookAt = where;
    probe->hook = [where] { throw std::runtime_error(std::string("broken ") + where); };
    RunFrames();
    EXPECT_TRUE(log.Contains(std::string("broken ") + where));
    // LateUpdate follows all three places, so finding it shows that the frame went on after the
    // throw.
    EXPECT_THAT(calls, ::testing::Contains("LateUpdate"));
    probe->node()->Destroy();
    // Otherwise a LateUpdate of this round would satisfy the check in the next one.
    calls.clear();
  }
  expectedFailures = 3;
}

TEST_F(SceneTest, AStallIsOneShortFrameButTheWallClockMovesOn) {
  const DateTime before = GetClock().Now();
  runtime->Frame(90);
  EXPECT_EQ(GetClock().DeltaTime(), Clock::kLongestFrame);
  EXPECT_EQ(GetClock().Now() - before, std::chrono::seconds(90));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldOrTheLocalPlacement) {
  Node* parent = Node::Create();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEuler({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  Node* kept = Node::Create();
  Node* carried = Node::Create();
  for (Node* node : {kept, carried}) node->SetLocalPosition({12, 0, 0});

  // Keeping the world placement: the node lies (2, 0, 0) from the parent, which turned back by 90
  // degrees is (0, -2, 0) and divided by the scale of 2 is (0, -1, 0). Its own angle becomes 0 -
  // 90, read as 270.
  kept->SetParent(parent, Keep::World);
  // Keeping the local placement: (12, 0, 0) is scaled to 24, turned onto the y axis and moved by
  // 10, giving (10, 24, 0).
  carried->SetParent(parent, Keep::Local);
  ExpectNear(kept->Position(), {12, 0, 0});
  ExpectNear(kept->LocalPosition(), {0, -1, 0});
  ExpectNear(kept->LocalEuler(), {0, 0, 270});
  ExpectNear(kept->WorldScale(), {1, 1, 1});
  ExpectNear(carried->Position(), {10, 24, 0});

  parent->SetLocalPosition({0, 0, 5});
  ExpectNear(carried->Position(), {0, 24, 5});
  // An index below zero means the first place.
  carried->SetSiblingIndex(-3);
  EXPECT_THAT(parent->Children(), ElementsAre(carried, kept));
  // A node under its own child would form a loop, so this is refused.
  EXPECT_THROW(parent->SetParent(kept), std::invalid_argument);

  kept->SetLocalEuler({20, 300, 45});
  ExpectNear(kept->LocalEuler(), {20, 300, 45});
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  Node* screen = Node::Create();
  screen->SetSize({720, 1280});
  Node* bar = Node::Create("bar", screen);
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetOffsets({10, -100}, {-10, 0});
  Node* corner = Node::Create("corner", bar);
  corner->SetAnchors({1, 0}, {1, 0});
  // The screen spans -360 to 360 and -640 to 640. The bar hangs from its top edge, inset by 10 at
  // each side and 100 high, so its lower right corner is at (360 - 10, 640 - 100).
  ExpectNear(corner->Position(), {350, 540, 0});

  screen->SetSize({1000, 1600});
  EXPECT_EQ(bar->Size(), Vec2(980, 100));
  ExpectNear(corner->Position(), {490, 700, 0});
  EXPECT_EQ(screen->Find("bar/corner"), corner);
}

TEST_F(SceneTest, CollidersAreFoundByRayAndOverlapOnTheirLayers) {
  const auto box = [](Vec3 position, float degrees, const char* layer) {
    Node* node = Node::Create();
    node->layer = layer;
    node->SetLocalPosition(position);
    node->SetLocalEuler({0, 0, degrees});
    return node->Add<BoxCollider>();
  };
  BoxCollider* far = box({0, 0, 1}, 0, "Touch");
  BoxCollider* near = box({0.4f, 0, 0}, 0, "Other");
  BoxCollider* diamond = box({-1, 1, 0}, 45, "Touch");  // only its bounds reach the first box
  const Ray ray{{0.2f, 0, -10}};

  // Hits come nearest first, though `far` was made first.
  EXPECT_THAT(RaycastAll(ray, 100), ElementsAre(near, far));
  EXPECT_THAT(RaycastAll(ray, 100, {"Touch"}), ElementsAre(far));
  EXPECT_THAT(RaycastAll(ray, 10.5f), ElementsAre(near));
  // For a side of 1, the turned box reaches left to -1 - 0.707 = -1.707, while an unturned one
  // would stop at -1.5. The ray at -1.65 therefore hits only if the turn is taken into account.
  EXPECT_THAT(RaycastAll({{-1.65f, 1, -10}}, 100), ElementsAre(diamond));
  EXPECT_THAT(OverlapAll(*far), ElementsAre(near));
  near->SetEnabled(false);
  EXPECT_THAT(OverlapAll(*far), ElementsAre());
}

}  // namespace
}  // namespace vorqa::test
