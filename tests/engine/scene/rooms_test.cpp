/*
 * Checks the switching, pausing and resetting of rooms, and the flights of objects from one place
 * to another. A switch is only noted when asked for and carried out by a tick, and flights also
 * report their arrival from later ticks. The tests therefore wait for frames before they read the
 * log, whose word order shows the order of triggers and arrivals.
 */
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transporter.h"

namespace curio::test {
namespace {

class RoomsTest : public SceneFixture {
 protected:
  Object Room(const std::string& name) {
    const Object room = Button(name).AttachTo(scene.rooms_hub());
    for (const auto& [trigger, word] : {std::pair{Trigger::kBeforeOpen, "opening"},
                                        {Trigger::kOpened, "opened"},
                                        {Trigger::kBeforeClose, "closing"},
                                        {Trigger::kClosed, "closed"}}) {
      room.SetHandler(trigger, Note(Concat(word, ":", name)));
    }
    return room;
  }
  Object Button(const std::string& name) { return Box(name, {100, 100}).SetHandler(Trigger::kPress, Note(name)); }

  // One frame is enough for the switch itself; a fade is still under way after it.
  void Enter(std::string_view room, bool fade = false) {
    rooms.SwitchTo(room, fade);
    Wait(kFrame);
  }

  Rooms& rooms = scene.rooms();
};

TEST_F(RoomsTest, ASwitchWaitsForTheTickAndReadsEachTriggerLate) {
  const Object hall = Room("hall");
  const Object attic = Room("attic");
  rooms.SwitchTo("hall", false);
  EXPECT_EQ(rooms.current(), "");
  Wait(kFrame);
  Enter("hall");
  // Entering the current room again closes and opens it anew, and the new opening begins before
  // the old closing ends.
  EXPECT_EQ(TakeLog(), "opening:hall opened:hall closing:hall opening:hall closed:hall opened:hall");
  EXPECT_EQ(input.HitTest({100, 100}), hall);

  // The handler for the opened trigger is replaced during the opening. The new one runs, so
  // handlers are looked up when their trigger fires; by then the current room is already the
  // attic.
  attic.SetHandler(Trigger::kBeforeOpen, [&] { attic.SetHandler(Trigger::kOpened, Note("in:" + rooms.current())); });
  Enter("attic", true);
  EXPECT_EQ(TakeLog(), "closing:hall closed:hall in:attic");
  ASSERT_EQ(Drawn().size(), 1u);
  // The fade starts from black and has reached full colour after a second.
  EXPECT_EQ(Drawn()[0].color, Color::Grey(0));
  Wait(1);
  EXPECT_EQ(Drawn()[0].color, Color::Grey(1));

  Enter("nowhere");
  EXPECT_EQ(rooms.current(), "attic");
  EXPECT_EQ(TakeMisses(), "nowhere (room switch)");
}

TEST_F(RoomsTest, PauseFreezesTheRoomsOnly) {
  const Object hall = Room("hall");
  Enter("hall");
  TakeLog();
  hall.StartTimer(0.1, Note("room"));
  scene.Create(Kind::kTimer, "timer", scene.storage()).StartTimer(0.1, Note("storage"));
  rooms.SetLevelPaused(true);
  // Pausing is a flag, not a count: one resume undoes two pauses.
  rooms.SetLevelPaused(true);
  Wait(1);
  EXPECT_FALSE(input.HitTest({100, 100}).Exists());
  rooms.SetLevelPaused(false);
  Wait(1);
  EXPECT_EQ(TakeLog(), "storage room");
}

TEST_F(RoomsTest, ResetDropsEverythingButThePhonesStretch) {
  scene.SetScreenSize({2048, 384});
  Room("hall");
  // Leaves a timer, a track, a flight and a switch pending at the reset. The two seconds after it
  // would let any survivor write to the log.
  Make("loose").Detach().StartTimer(0.1, Note("timer")).Animate(Channel::kX, {{0.1, 1}}, Note("track"));
  scene.transporter().MoveObject("loose", "hall", Note("flight"));
  rooms.SwitchTo("hall", false);
  rooms.SetLevelPaused(true);
  scene.Reset();
  Wait(2);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(scene.object_count(), 0u);
  EXPECT_FALSE(rooms.level_paused());
  // The stretch doubles x and halves y for rooms only; a button on the interface layer stays at
  // 100, 100.
  EXPECT_THAT(Room("hall").ScreenPosition(), IsAt(200, 50));
  EXPECT_THAT(Button("button").ScreenPosition(), IsAt(100, 100));
}

using TransporterTest = SceneFixture;

TEST_F(TransporterTest, FliesAcrossSpacesAndAlwaysArrives) {
  const Object coin = Make("coin").AttachTo(Make("room").SetScale(2).SetX(50));
  const Object purse = Make("purse").SetPosition(600, 20);
  scene.transporter().MoveObject("coin", "purse", Note("coin"));
  // A flight without a target or without an object still reports its arrival, but from a tick and
  // not from within the call.
  scene.transporter().MoveObject("room", "nothing", Note("no_target"), 0.5);
  scene.transporter().MoveObject("nothing", "purse", Note("no_object"), 99);
  EXPECT_EQ(TakeLog(), "");
  Wait(0.4);
  // The target moves while the coin is flying, and the coin lands at its new height.
  purse.SetY(40);
  Wait(2);
  EXPECT_EQ(TakeLog(), "no_object no_target coin");
  EXPECT_THAT(coin.ScreenPosition(), IsAt(600, 40));
}

TEST_F(TransporterTest, StopAllFromAnArrivalSilencesTheRest) {
  // The first arrival stops the second flight before it can report.
  scene.transporter().MoveObject("a", "b", [&] { scene.transporter().StopAll(); });
  scene.transporter().MoveObject("c", "b", Note("second"));
  Wait(2);
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace curio::test
