/*
 * Checks two ways of sharing components: one instance found or made on demand, and a pool that
 * hands used ones out again. The singleton tests compare identity, node path and the count of init
 * calls. The pool tests hold their chips by Ref, so they can still ask about one the pool has
 * destroyed.
 */
#include "framework/core/object_pool.h"
#include "framework/core/singleton.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

struct Solo : BehaviourSingleton<Solo> {
  // Instance() is called while the object is still being made, and has to return this object
  // instead of starting a second.
  void Awake() override { seenInAwake = &Instance(); }
  void OnSingletonInit() override { ++inits; }
  Solo* seenInAwake = nullptr;
  int inits = 0;
};

struct Nested : BehaviourSingleton<Nested> {
  static constexpr std::string_view kPathInHierarchy = "Root/Manager";
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnFirstUseAndAgainOnceDestroyed) {
  EXPECT_EQ(Solo::Existing(), nullptr);
  const Ref<Solo> first = &Solo::Instance();
  EXPECT_EQ(first->node()->Path(), "Solo");
  EXPECT_EQ(first->seenInAwake, first.get());
  EXPECT_EQ(Solo::Instance().inits, 1);

  first->node()->Destroy();
  EXPECT_EQ(Solo::Existing(), nullptr);
  EXPECT_FALSE(Solo::Instance().IsDestroyed());
}

TEST_F(SingletonTest, TakesTheOneInTheSceneOrBuildsItsPath) {
  Nested* placed = Node::Create("placed")->Add<Nested>();
  EXPECT_EQ(&Nested::Instance(), placed);
  EXPECT_EQ(Nested::Instance().inits, 1);

  placed->node()->Destroy();
  // The first part of "Root/Manager" now exists, so only "Manager" is made, below this node.
  Node* root = Node::Create("Root");
  EXPECT_EQ(Nested::Instance().node()->Parent(), root);
  EXPECT_EQ(Nested::Instance().node()->name, "Manager");
}

struct Chip : Component, IPoolable {
  void OnRecycled() override { ++resets; }
  int resets = 0;
};

using PoolTest = EngineTest;

TEST_F(PoolTest, KeepsUpToItsMaximumAndFreesTheRest) {
  auto& pool = SafeObjectPool<Chip>::Instance();
  // The first number is the maximum kept, the second how many to make in advance.
  pool.Init(2, 0);
  const Ref<Chip> chips[] = {pool.Allocate(), pool.Allocate(), pool.Allocate()};
  EXPECT_TRUE(pool.Recycle(chips[0]));
  EXPECT_FALSE(pool.Recycle(chips[0]));
  EXPECT_EQ(chips[0]->resets, 1);
  EXPECT_TRUE(pool.Recycle(chips[1]));
  // Two already wait, so the third is refused: it is still reset, then destroyed.
  EXPECT_FALSE(pool.Recycle(chips[2]));
  EXPECT_EQ(chips[2]->resets, 1);
  EXPECT_TRUE(chips[2].IsStale());

  // The last one returned comes out first, which leaves chips[0] waiting for the step below.
  EXPECT_EQ(pool.Allocate(), chips[1].get());
  EXPECT_FALSE(chips[1]->IsRecycled);

  chips[0]->node()->Destroy();
  EXPECT_FALSE(pool.Allocate()->IsDestroyed()) << "one destroyed while it waited is not handed out";
}

TEST_F(PoolTest, InitFillsOrTrimsToTheMaximum) {
  auto& pool = SafeObjectPool<Chip>::Instance();
  pool.Init(10, 20);
  EXPECT_EQ(pool.CurCount(), 10);
  pool.Init(4, 0);
  EXPECT_EQ(GetScene().FindAll<Chip>().size(), 4u);
}

}  // namespace
}  // namespace vorqa::test
