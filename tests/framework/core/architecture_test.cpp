/*
 * Checks how the architecture starts its parts, what each role is allowed to call, and how events
 * reach their handlers. Small types write to a Journal when something happens to them, and the
 * tests compare its lines in order through TakeNotes, which also empties it. The Application is
 * built on first access, so its startup notes appear then and have to be taken before later ones
 * are compared.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/behaviour.h"
#include "framework/core/hooks.h"
#include "framework/core/roles.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Journal : std::vector<std::string> {};

void Note(std::string line) { Service<Journal>().push_back(std::move(line)); }
std::vector<std::string> TakeNotes() { return std::exchange(Service<Journal>(), {}); }

struct Ping {
  std::string text = "default";
};

struct Tool : IUtility {
  int uses = 0;
};
struct Counter : AbstractModel {
  // Application registers Tool after Counter, so finding it here shows that models start only
  // after the utilities are registered.
  void OnInit() override { SendEvent(Ping{GetUtility<Tool>() ? "counter" : "too early"}); }
  int count = 0;
};
struct Second : AbstractModel {
  void OnInit() override { Note("second"); }
};
struct Late : AbstractModel {
  void OnInit() override { Note("late"); }
};
struct System : AbstractSystem {
  void OnInit() override { Note("system"); }
};
struct Controller : AbstractController {
  void OnInit() override {
    Note("controller");
    RegisterEvent<&Controller::OnPing>(this);
  }
  void OnPing(const Ping& ping) { Note("heard " + ping.text); }
};

// The system is registered first and the controller last, yet they start the other way round,
// because starting goes by role and not by this order.
struct Application : Architecture {
  void Init() override {
    RegisterSystem<System>();
    RegisterModel<Counter>();
    RegisterModel<Second>();
    RegisterUtility<Tool>();
    RegisterController<Controller>();
  }
};

struct CountQuery : AbstractQuery<int> {
  int OnDo() override { return GetModel<Counter>()->count; }
};
struct AddCommand : AbstractCommand {
  explicit AddCommand(int amount) : amount(amount) {}
  void HandleModelData() override { GetModel<Counter>()->count += amount; }
  // This runs after HandleModelData, so the query already sees the added amount.
  void HandleEvent() override { SendEvent(Ping{std::to_string(SendQuery<CountQuery>())}); }
  int amount;
};

// The call names no object, so the concept holds for a static member that is reachable from
// outside and is false otherwise.
template <class T>
concept SendsCommands = requires {
  T::SendCommand(AddCommand(1));
};
template <class T>
concept SendsEvents = requires {
  T::SendEvent(Ping());
};
template <class T>
concept ReadsModels = requires {
  T::template GetModel<Counter>();
};

// These checks run at compile time, so giving a role one function too many stops the build. Models
// send events but no commands, queries read models but send neither, and models cannot read other
// models.
static_assert(SendsCommands<AddCommand> && !SendsCommands<Counter> && !SendsCommands<CountQuery>);
static_assert(SendsEvents<Counter> && !SendsEvents<CountQuery>);
static_assert(ReadsModels<CountQuery> && !ReadsModels<Second>);

class ArchitectureTest : public EngineTest, public IController {
 protected:
  ArchitectureTest() {
    Hooks().createArchitecture = [] { return std::make_unique<Application>(); };
  }
};

TEST_F(ArchitectureTest, StartsControllersThenModelsThenSystemsOnce) {
  // This first access builds the Application, which does not register Late, hence null.
  EXPECT_EQ(GetModel<Late>(), nullptr);
  EXPECT_THAT(TakeNotes(), ElementsAre("controller", "heard counter", "second", "system"));

  // A model registered after startup starts at once.
  Architecture::Interface().RegisterModel<Late>();
  EXPECT_THAT(TakeNotes(), ElementsAre("late"));

  GetUtility<Tool>()->uses = 3;
  Architecture::Interface().RegisterUtility<Tool>();
  EXPECT_EQ(GetUtility<Tool>()->uses, 0) << "the second replaces the first";

  Restart();
  // Counter is gone too, so the fixture's Application does not come back after a restart.
  EXPECT_EQ(GetModel<Counter>(), nullptr);
}

TEST_F(ArchitectureTest, ACommandChangesModelsBeforeItsEventAndCanBeSentAgain) {
  Architecture::Interface();
  TakeNotes();
  SendCommand<AddCommand>(1);
  AddCommand again(10);
  SendCommand(again);
  again.amount = 100;
  SendCommand(again);
  // The counts are 1, then 1 + 10, then 11 + 100, because the same command reads its amount anew
  // when sent again.
  EXPECT_THAT(TakeNotes(), ElementsAre("heard 1", "heard 11", "heard 111"));
  EXPECT_EQ(SendQuery(CountQuery()), 111);
}

struct Listener : Behaviour {
  void OnPing(const Ping&) {
    Note(node()->name);
    if (then) then();
  }
  void OnPingToo(const Ping& ping) { Note(ping.text); }
  std::function<void()> then;
};

class EventTest : public EngineTest, public IController {
 protected:
  static Listener* Listen(const char* name) {
    auto* listener = Node::Create(name)->Add<Listener>();
    RegisterEvent<&Listener::OnPing>(listener);
    return listener;
  }
  static std::vector<std::string> Hearers() {
    SendEvent<Ping>();
    return TakeNotes();
  }
};

TEST_F(EventTest, RemovalGoesByObjectAndMethodAndTakesTheLatest) {
  Listener* a = Listen("a");
  Listener* b = Listen("b");
  RegisterEvent<&Listener::OnPing>(a);
  RegisterEvent<&Listener::OnPingToo>(a);
  EXPECT_THAT(Hearers(), ElementsAre("a", "b", "a", "default"));

  // Of the two OnPing registrations of a, the later one goes, so a stays ahead of b. The next call
  // finds nothing to remove, since b never registered OnPingToo.
  UnRegisterEvent<&Listener::OnPing>(a);
  UnRegisterEvent<&Listener::OnPingToo>(b);
  EXPECT_THAT(Hearers(), ElementsAre("a", "b", "default"));
}

TEST_F(EventTest, AHandleWorksOnceAndOutlivesTheBus) {
  Listener* a = Listen("a");
  CustomUnRegister handle = RegisterEvent<&Listener::OnPing>(a);
  CustomUnRegister kept = RegisterEvent<Ping>(nullptr, [](const Ping&) { Note("free"); });
  handle.UnRegister();
  // Listen has registered the same method of a before. Repeating the call must not take that older
  // registration away as well.
  handle.UnRegister();
  EXPECT_THAT(Hearers(), ElementsAre("a", "free"));
  Restart();
  kept.UnRegister();
  EXPECT_THAT(Hearers(), IsEmpty());
}

TEST_F(EventTest, ADispatchKeepsItsListButSkipsDestroyedOwners) {
  Listener* first = Listen("first");
  Listener* removed = Listen("removed");
  Listener* destroyed = Listen("destroyed");
  // A dispatch goes on with the list it began with, so "removed" still hears the event and "added"
  // does not. The destroyed listener is on that list too but is skipped.
  first->then = [&] {
    UnRegisterEvent<&Listener::OnPing>(removed);
    destroyed->node()->Destroy();
    Listen("added");
  };
  EXPECT_THAT(Hearers(), ElementsAre("first", "removed"));
  // Running the action again would use the destroyed node and add another listener.
  first->then = nullptr;
  RunFrames();
  EXPECT_THAT(Hearers(), ElementsAre("first", "added"));
}

TEST_F(EventTest, AFailingHandlerStopsTheRestAndReachesTheSender) {
  Listen("a")->then = [] { throw std::runtime_error("broken"); };
  Listen("b");
  // The exception leaves SendEvent before b is called, so the journal holds just the note of a.
  EXPECT_THROW(SendEvent<Ping>(), std::runtime_error);
  EXPECT_THAT(TakeNotes(), ElementsAre("a"));
}

}  // namespace
}  // namespace vorqa::test
