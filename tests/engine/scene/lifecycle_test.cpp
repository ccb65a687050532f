/*
 * Checks the order of component hooks, and what becomes of objects, signals, references and scenes
 * when something is copied, destroyed or unloaded. Probe writes its hooks to a shared trace and
 * can destroy its object or throw in a chosen one. The fixture holds a detached object A with a
 * child B, and most tests set up A's probe, instantiate it, step the world and then take the
 * trace.
 */
#include <gmock/gmock.h>

#include "engine/reflect/reflect.h"
#include "engine/scene/signal.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

struct Probe : Component {
  void Note(std::string_view hook) {
    // Noted before the hook destroys or throws, so the trace also holds the hook that failed.
    trace.push_back(sceneObject->name + " " + hook);
    if (hook == dieIn) sceneObject->DestroyNow();
    if (hook == throwIn) throw std::runtime_error("a bad hook");
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  String dieIn;
  String throwIn;
  List<Handle<SceneObject>> targets;
  SignalString onNote;
};

// Copies carry over the fields named here, and signal bindings find Note through this description.
TARVIL_REFLECT(Probe, Component) {
  TARVIL_FIELDS(dieIn, throwIn, targets, onNote);
  TARVIL_METHODS(Note);
}

class Lifecycle : public WorldTest {
 protected:
  Lifecycle() { trace.clear(); }

  // Empties the trace as well, so the next check sees only what came after.
  static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
  static SignalBinding NoteOn(const Handle<Probe>& probe) { return {probe, TypeOf<Probe>().FindMember("Note")}; }

  // Detached, so the original runs no hooks and only its copies appear in the trace. It must stay
  // above the two probes, which are built from it.
  const std::shared_ptr<SceneObject> original = SceneObject::CreateDetached("A");
  const Handle<Probe> a = original->AddComponent<Probe>();
  const Handle<Probe> b = Spawn<Probe>("B", original.get());
};

TEST_F(Lifecycle, HooksRunInOrderAndAFailingOneStopsNothing) {
  a->throwIn = "update";
  const auto copy = Instantiate(a);
  // The whole tree is created before any part of it is enabled, and start waits for the first
  // step.
  EXPECT_THAT(TakeTrace(), ElementsAre("A create", "B create", "A enable", "B enable"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A start", "B start", "A update", "B update"));

  copy->sceneObject->Hide();
  Step();
  copy->SetEnabled(false);
  copy->sceneObject->Show();
  // The step while hidden adds no updates. A was switched off itself in the meantime, so showing
  // the object enables only B.
  EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "B disable", "B enable"));

  copy->sceneObject->DestroyAfter(1.5f * kFrame);
  Step(3);
  // 1.5 frames are over during the second step, which gives B two updates. A, already disabled,
  // gets no second disable but is still destroyed.
  EXPECT_THAT(TakeTrace(), ElementsAre("B update", "B update", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(copy);
  EXPECT_THROW(copy->SetEnabled(true), NullError);
}

TEST_F(Lifecycle, AComponentMayDestroyItselfInAnyHook) {
  for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    a->dieIn = hook;
    const auto copy = Instantiate(a);
    Step();
    // Where the chosen hook has not run yet, as with "disable" and "destroy", this brings it
    // about. The next step completes the destruction.
    if (copy) copy->sceneObject->Destroy();
    Step();

    EXPECT_FALSE(copy);
    const auto hooks = TakeTrace();
    const auto count = [&](const char* entry) { return std::ranges::count(hooks, entry); };
    EXPECT_EQ(count("A destroy"), 1);
    // Dying early may skip enable altogether, but then disable must be skipped too.
    EXPECT_EQ(count("A enable"), count("A disable"));
    EXPECT_EQ(count("B enable"), count("B disable"));
    EXPECT_EQ(count("B create"), count("B destroy"));
  }
}

TEST_F(Lifecycle, ASignalSurvivesTheDestructionOfItsOwnerAndTargets) {
  const auto outsider = Spawn<Probe>("C");
  a->dieIn = "raised";
  a->onNote.bindings = {NoteOn(a), NoteOn(b), NoteOn(outsider)};
  const auto copy = Instantiate(a);
  TakeTrace();

  copy->onNote.Invoke("raised");

  // A's handler destroys A and its child B in the middle of the call. The binding to the dead B is
  // skipped, and C, outside the tree, is still reached.
  EXPECT_THAT(TakeTrace(), ElementsAre("A raised", "A disable", "B disable", "A destroy", "B destroy", "C raised"));
}

TEST_F(Lifecycle, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
  const auto outside = SceneObject::Create("Outside");
  a->targets = {b->sceneObject, outside};
  const auto copy = Instantiate(a, outside);

  // B lies inside the copied tree, so the copy points to its own B. The outer object is not copied
  // and stays the same target.
  EXPECT_THAT(copy->targets, ElementsAre(outside->Find("A/B"), outside));
  EXPECT_EQ(a->targets[0], b->sceneObject);
}

TEST_F(Lifecycle, UnloadingSparesPersistentObjectsAndMovesTheActiveScene) {
  const auto first = world.AddScene("First"), second = world.AddScene("Second");
  world.FinishLoading(first);
  world.FinishLoading(second);
  const auto kept = Spawn<Probe>("Kept"), lost = Spawn<Probe>("Lost");
  kept->sceneObject->MakePersistent();
  TakeTrace();

  world.UnloadScene(first);

  EXPECT_THAT(TakeTrace(), ElementsAre("Lost disable", "Lost destroy"));
  EXPECT_TRUE(kept);
  // The first scene to finish loading was the active one, so unloading it passes that role to the
  // other.
  EXPECT_EQ(world.ActiveScene(), second);
}

TEST_F(Lifecycle, TransformsFollowTheAxesAndCanKeepTheirPlaceUnderANewParent) {
  const auto turret = SceneObject::Create("Turret"), muzzle = SceneObject::Create("Muzzle", turret);
  muzzle->SetLocalPosition({0, 0, 1});
  EXPECT_EQ(muzzle->GetPosition(), Vector3(0, 0, 1));
  turret->SetLocalScale(Vector3(2));
  turret->SetEulerAngles({30, 90, 0});
  // The scale puts the muzzle 2 ahead. Pitched down 30 and turned 90 degrees, that is 2 * cos 30 =
  // 1.732 along x and 2 * sin 30 = 1 down.
  const Vector3 rightAndDown{std::sqrt(3.0f), -1, 0};
  EXPECT_LT(glm::distance(muzzle->GetPosition(), rightAndDown), 1e-5f);

  muzzle->SetParent(nullptr, Placement::KeepWorld);
  EXPECT_LT(glm::distance(muzzle->GetLocalPosition(), rightAndDown), 1e-5f);
  EXPECT_LT(glm::distance(muzzle->GetLocalEulerAngles(), Vector3(30, 90, 0)), 1e-3f);
  // With no parent left, the scale inherited from the turret has to become the muzzle's own.
  EXPECT_EQ(muzzle->GetLocalScale(), Vector3(2));
}

}  // namespace
}  // namespace tarvil
