/*
 * Changes an event from within its own raise and follows what an observable value tells its
 * subscribers. Listeners write down what they hear, so order, gaps and repeats show.
 */
#include "engine/base/core/event.h"

#include <gmock/gmock.h>

#include "engine/base/core/observable.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
  void Hear(int value) { heard.push_back(value); }
  void Count() { heard.push_back(-1); }
  std::vector<int> heard;
};

TEST(Event, SurvivesChangesAndFailuresDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  Listener removed, late, last;
  auto destroyed = std::make_unique<Listener>();
  // Runs first and alters the list for those after it: a removed or destroyed listener is skipped,
  // and a new one waits for a later raise.
  event->Subscribe([&] {
    event->Unsubscribe(&removed, &Listener::Hear);
    event->Subscribe(&late, &Listener::Hear);
    destroyed.reset();
  });
  event->Subscribe(&removed, &Listener::Hear);
  event->Subscribe(destroyed.get(), &Listener::Hear);
  event->Subscribe([](int) { throw std::runtime_error("a bad listener"); });
  // The event goes away while it is being raised, yet the last listener must still be called, as
  // it must after the throw above.
  event->Subscribe([&] { event.reset(); });
  event->Subscribe(&last, &Listener::Count);

  event->Invoke(7);

  EXPECT_THAT(removed.heard, ElementsAre());
  EXPECT_THAT(late.heard, ElementsAre());
  EXPECT_THAT(last.heard, ElementsAre(-1));
}

TEST(Observable, GivesItsValueOnSubscriptionAndSkipsEqualOnes) {
  Observable<int> count;
  Listener early, late;
  Subscriptions subscriptions;
  subscriptions += count.Subscribe(&early, &Listener::Hear);
  // Equal to the starting 0, so both calls are skipped. Early hears 0 on subscribing and 0 from
  // Force, then is cleared before the 1.
  count.Set(0);
  count.Set(0);
  count.Subscribe(&late, &Listener::Hear);
  count.Force(0);
  subscriptions.Clear();
  count.Set(1);

  EXPECT_THAT(early.heard, ElementsAre(0, 0));
  EXPECT_THAT(late.heard, ElementsAre(0, 0, 1));
}

}  // namespace
}  // namespace tarvil
