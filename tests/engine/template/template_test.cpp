/*
 * Checks how JSON templates become nodes, how nodes are cloned and how an Animator drives their
 * fields. Gadget is a component with a field of each tested kind, and its Describe names them for
 * templates, copies and animation tracks alike. Make builds a tree from JSON with one known asset,
 * and most checks then follow references between the nodes it made. Faulty templates must throw
 * with the path of the node and leave the scene empty.
 */
#include "engine/template/template.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/template/fields.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Gadget final : Behaviour {
  enum class Mode { Off, On };

  void Describe(Fields& fields) override {
    fields("level", level);
    fields("tint", tint);
    fields("mode", mode, {"off", "on"});
    fields("parts", parts);
    fields("peer", peer);
    fields("note", note);
    fields("onUse", onUse);
    // Offered on the node "top" alone, so an "onUse" written on "row" has to find its action on
    // another node.
    if (node()->name == "top") fields.Action("Count", this, &Gadget::Count);
  }
  // Keeps what the peer held at this moment: -1 without a peer, 0 if the peer's fields had not
  // been set yet.
  void Awake() override { levelAtAwake = peer ? peer->level : -1; }
  void Count(int by) { count += by; }

  float level = 0;
  Color tint;
  Mode mode = Mode::Off;
  std::vector<Ref<Node>> parts;
  Ref<Gadget> peer;
  std::shared_ptr<TextAsset> note;
  Signal<> onUse;
  float levelAtAwake = 0;
  int count = 0;
};
REGISTER_COMPONENT(Gadget);

using TemplateTest = EngineTest;

// Any asset name other than "a.txt" is unknown here, which one of the faulty templates relies on.
Node* Make(std::string json) {
  const Template::Assets assets{{"a.txt", std::make_shared<TextAsset>("a.txt", "hello")}};
  return Template("t.prefab", std::move(json), assets).Instantiate();
}

// Two nodes are called "icon", one below "top" and one below "row", so that a search by name has
// to choose between them. "top" and "row" also point at each other, so neither can be finished
// before the other exists.
constexpr char kTree[] = R"json({
  "name": "top", "size": [200, 100],
  "Gadget": {"peer": "row", "tint": "#ff000000", "parts": ["row/icon", "."], "note": "a.txt"},
  "children": [
    {"name": "icon", "active": false},
    {"name": "row", "stretch": [10, 20, 30, 40],
     "Gadget": {"level": 7, "mode": "on", "parts": ["icon"], "peer": "top", "onUse": "Count(-2)"},
     "children": [{"name": "icon", "anchor": "top-right", "position": [-5, -5]}]}]})json";

TEST_F(TemplateTest, SetsEveryFieldBeforeAnythingWakes) {
  Node* top = Make(kTree);
  const Gadget& gadget = *top->Get<Gadget>();
  Node* icon = top->Find("row/icon");
  // 7 is the level of "row", which comes later in the text than "top".
  EXPECT_EQ(gadget.levelAtAwake, 7);
  // Eight digits are red, green, blue and alpha, in that order.
  EXPECT_EQ(gadget.tint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(gadget.note->text(), "hello");
  EXPECT_THAT(gadget.parts, ElementsAre(icon, top));
  EXPECT_EQ(gadget.peer->mode, Gadget::Mode::On);
  EXPECT_THAT(gadget.peer->parts, ElementsAre(icon)) << "the nearest of that name";
  // "top" reaches from the centre to (100, 50). The insets of "row" are left, top, right and
  // bottom, so its top right corner is (100 - 30, 50 - 20) = (70, 30), and the icon sits 5 further
  // in.
  EXPECT_EQ(icon->Position(), Vec3(65, 25, 0));
  EXPECT_FALSE(top->Find("icon")->IsActive());
  gadget.peer->onUse();
  EXPECT_EQ(gadget.count, -2);
}

TEST_F(TemplateTest, ACopyPointsIntoItselfAndOtherwiseWhereTheOriginalDoes) {
  Node* top = Make(kTree);
  Node* row = top->Find("row");
  // Differs from the template's 7, so the copy is seen to take the present value.
  row->Get<Gadget>()->level = 9;
  Node* copy = Clone(row, top);
  Gadget& gadget = *copy->Get<Gadget>();
  EXPECT_EQ(gadget.level, 9);
  // The icon lies inside the copied row, so the reference moves to the copy's own icon; the peer
  // lies outside and stays the same.
  EXPECT_THAT(gadget.parts, ElementsAre(copy->Find("icon")));
  EXPECT_EQ(gadget.peer, top->Get<Gadget>());
  EXPECT_EQ(copy->Find("icon")->Position(), row->Find("icon")->Position());

  // With the original gone, the copy's action can work only if it does not pass through it.
  row->Destroy();
  RunFrames();
  gadget.onUse();
  EXPECT_EQ(top->Get<Gadget>()->count, -2);
}

TEST_F(TemplateTest, AWrongTemplateNamesFileNodeAndFaultAndLeavesNothing) {
  // Each case is the whole content of a child "x", beginning with unknown names and wrong values
  // and going on to references that lead nowhere.
  const struct {
    const char* members;
    const char* message;
  } cases[] = {
      {R"("colour": 1)", "no member or component 'colour'"},
      {R"("size": [1])", "expected 2 numbers: [1]"},
      {R"("Gadget": {"levle": 1})", "Gadget: no field 'levle'"},
      {R"("Gadget": {"tint": "red"})", "Gadget: expected a colour"},
      {R"("Gadget": {"mode": "up"})", "Gadget: expected one of off, on"},
      {R"("Gadget": {"peer": "nobody"})", "Gadget: no node 'nobody'"},
      {R"("Gadget": {"peer": "top"})", "Gadget: the node lacks the component"},
      {R"("Gadget": {"note": "b.txt"})", "Gadget: no such asset"},
      {R"("Gadget": {"onUse": "Count"})", "Gadget: no such action"},
      {R"("Animator": {"clips": {"a": {"tracks": {".:spin": [[0, 1]]}}}})",
       "Animator: cannot animate 'spin'"},
  };
  for (const auto& [members, message] : cases) {
    // Doubled braces stand for single ones in fmt; the lone pair takes the faulty member.
    const auto json =
        fmt::format(R"({{"name": "top", "children": [{{"name": "x", {}}}]}})", members);
    EXPECT_THAT([&] { Make(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                         std::string("t.prefab: node 'top/x': ") + message)));
  }
  // The nodes made before the fault was met are gone too.
  EXPECT_THAT(GetScene().Roots(), ElementsAre());
}

TEST_F(TemplateTest, AnAnimatorPlaysLoopsTriggersAndScalesItsClips) {
  Node* top = Make(R"({
    "Animator": {"play": "idle", "speedParameter": "sp", "triggers": {"go": "flash"}, "clips": {
      "idle": {"loop": true, "tracks": {"arm:rotation": [[0, 0], [1, 80]]}},
      "flash": {"next": "idle", "tracks": {"arm:Gadget.tint.a": [[0, 0], [1, 1, "InQuad"]],
                                           "lamp:active": [[0, true], [0.75, false]]}}}},
    "children": [{"name": "arm", "Gadget": {}}, {"name": "lamp", "active": false}]})");
  Animator& animator = *top->Get<Animator>();
  const Node& arm = *top->Find("arm");
  RunSeconds(1.25);
  // The clip loops every second, so 1.25 s is a quarter of the way into the second round: 80 / 4 =
  // 20.
  EXPECT_NEAR(arm.LocalEuler().z, 20, 0.01f);
  // The clip's speed is multiplied by this parameter, so zero holds the pose.
  animator.SetFloat("sp", 0);
  RunSeconds(0.5);
  EXPECT_NEAR(arm.LocalEuler().z, 20, 0.01f);

  animator.SetFloat("sp", 1);
  animator.SetTrigger("go");
  RunSeconds(0.5);
  // InQuad at half time is 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(arm.Get<Gadget>()->tint.a, 0.25f, 0.001f);
  EXPECT_TRUE(top->Find("lamp")->IsActive());
  // Makes 1.1 s in all, past the end of "flash". "idle" does not animate the tint, which returns
  // to what it was before.
  RunSeconds(0.6);
  EXPECT_EQ(arm.Get<Gadget>()->tint, Color());
  EXPECT_FALSE(top->Find("lamp")->IsActive());
  EXPECT_EQ(animator.CurrentClip(), "idle");
}

}  // namespace
}  // namespace vorqa::test
