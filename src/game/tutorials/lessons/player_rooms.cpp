// The player's rooms: the spring scene of the parlour, the rooms button and its list, and the holiday places of the
// player's own rooms and of a friend's.

#include <memory>

#include "game/logic/services/seasons.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/screens.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kRoomScreen = "int_player_room";
constexpr std::string_view kRoomsShown = "int_plr:panel_rooms_show";
constexpr std::string_view kSpringGate = "obj_pr4_ho_eventspring_gate";
constexpr std::string_view kRoomsButton = "btn_int_prm_bot_lft_rooms";
constexpr std::string_view kRoomsArrow = "obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow";

bool IsSeason(const Tutorial& t, std::string_view season) {
  return t.logic().seasons().GetCurrentEvent().value_or("") == season;
}

void Close(const Tutorial& t) {
  t.Complete();
  t.Hide();
}

// The input is held from now until the tip has faded in, which it does after `time`; `tip` is read then, where the
// target stands at that moment.
void ShowDelayed(const Tutorial& t, Seconds time, Callback<TutorialOverlay()> tip) {
  t.Block(true);
  Delay(t, time, [&t, tip] {
    TutorialOverlay overlay = TapAnywhere(t, tip());
    overlay.func_open = [&t] { t.Block(false); };
    t.Show(overlay);
  });
}

// A tip above a control, to its right: the text box, and the arrow pointing down at it.
TutorialOverlay AboveRight(const Tutorial& t, std::string_view text, std::string_view target) {
  const double s = t.cmn().GetInterfaceScale();
  const Vec2 at = t.OnInterface(target);
  return {.text = {{std::string(text), at + Vec2{180 * s, -213 * s}}}, .arrows = {{at + Vec2{50, -80}, -0.5}}};
}

void SeePlayerScene(Tutorial& t) {
  const auto token = std::make_shared<std::optional<EventToken>>();
  t.StartOnce("prep");
  t.Add("prep", [&t, token] {
    if (!*token) *token = t.RunOn(kInstant, "int_plr:open_pr4", "first");
  });
  // Each opening of the parlour asks again, until the tip has been seen in spring.
  t.Add("first", [&t] {
    if (t.IsCompleted("see_btn_home") && !t.IsCompleted() && IsSeason(t, "spring")) t.Execute("next");
  });
  t.Add("next", [&t] {
    // An opening while the tip is on its way or on screen adds nothing.
    if (t.Find("tmr_tutorial_" + t.id()).Exists() || t.Find("obj_int_tutorial_" + t.id()).input()) return;
    ShowDelayed(t, 0.2, [&t] {
      const Vec2 gate = t.OnInterface(kSpringGate);
      return TutorialOverlay{.text = {{"str_see_player_ho", t.OnField(512, 420)}},
                             .arrows = {{gate + Vec2{-50, 70}, 2}}};
    });
  });
  t.Add("last", [&t, token] {
    if (*token) t.bus().RemoveSubscriber("int_plr:open_pr4", **token);
    token->reset();
    Close(t);
  });
}

void ChangeRoom(Tutorial& t) {
  t.RunOn(kInstant, kRoomsShown, "last", Once::kYes);
  t.StartOnce("first");
  t.Add("first", [&t] {
    const bool home = t.modules().Find<ScreenModule>(kRoomScreen) && t.screens().IsPlayerRoomOpened() &&
                      !t.Int<ScreenHooks>().PR_IsVisitFriend();
    if (home) return t.Execute("next");
    t.RunOn(kInstant, "int_plr:show_change_room_btn", "next", Once::kYes);
  });
  t.Add("next", [&t] {
    // The rooms panel may have been opened already, which ends the lesson.
    if (t.IsCompleted()) return;
    ShowBlocked(t, TapAnywhere(t, AboveRight(t, "str_btn_change_room", kRoomsButton)));
  });
  t.Add("last", [&t] { Close(t); });
}

void ScrollRoomList(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    if (t.screens().Is_PanelRooms_Opened()) return t.Execute("next");
    t.RunOn(kInstant, kRoomsShown, "next", Once::kYes);
  });
  t.Add("next", [&t] {
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 arrow = t.OnInterface(kRoomsArrow);
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_btn_scroll_list_room", arrow + Vec2{-320 * s, 150 * s}}},
                                   .arrows = {{arrow + Vec2{-80, 70}, 2.3}}}));
  });
  t.Add("last", [&t] { Close(t); });
}

// The holiday place of a room, by the room on show: what the tip points at, and where its text and arrow stand.
struct HolidayPlace {
  std::string_view room;
  std::string_view target;
  std::string_view text;
  Vec2 text_offset;  // times the interface scale
  Vec2 arrow_offset;
  double angle;
};

struct HolidayLesson {
  std::string_view event;
  Seconds delay;
  std::string_view text_elsewhere;
  std::vector<HolidayPlace> places;
};

void SeeHolidayPlace(Tutorial& t, HolidayLesson lesson) {
  const auto shared = std::make_shared<const HolidayLesson>(std::move(lesson));
  t.StartOnce("first");
  t.Add("first", [&t, shared] {
    // One event only: out of season, or once the lesson is done, it is spent until the next level start.
    t.bus().AddSubscriber(
        shared->event,
        [&t] {
          if (!t.IsCompleted() && IsSeason(t, "christmas")) t.Execute("next");
        },
        Once::kYes);
  });
  t.Add("next", [&t, shared] {
    const std::string room = t.Int<ScreenHooks>().GetCurrentPR();
    ShowDelayed(t, shared->delay, [&t, shared, room] {
      for (const HolidayPlace& place : shared->places) {
        if (place.room != room) continue;
        const double s = t.cmn().GetInterfaceScale();
        const Vec2 at = t.OnInterface(place.target);
        return TutorialOverlay{.text = {{std::string(place.text), at + place.text_offset * s}},
                               .arrows = {{at + place.arrow_offset, place.angle}}};
      }
      // Elsewhere the tip stands at the interface's centre as it is.
      const Vec2 centre{512, 384};
      return TutorialOverlay{.text = {{std::string(shared->text_elsewhere), centre}}, .arrows = {{centre, -0.5}}};
    });
  });
  t.Add("last", [&t] { Close(t); });
}

}  // namespace

void AddPlayerRoomsTutorials(TutorialEngine& engine) {
  SeePlayerScene(engine.Get("see_player_ho"));
  ChangeRoom(engine.Get("btn_change_room"));
  ScrollRoomList(engine.Get("btn_scroll_list_room"));
  SeeHolidayPlace(engine.Get("see_player_firtree"),
                  {"int_plr:see_player_firtree",
                   0.2,
                   "str_see_player_firtree",
                   {{"pr3", "obj_pr3_slot_firtree_gate", "str_see_player_firtree", {180, -213}, {50, -80}, -0.5},
                    {"pr5", "obj_pr5_slot_gift_gate", "str_see_player_gift_pr5", {180, -270}, {30, -90}, -0.5},
                    {"pr13", "obj_pr13_slot_gift_gate", "str_see_player_gift_pr5", {180, -270}, {30, -90}, -0.5},
                    {"pr16", "obj_pr16_slot_gift_gate", "str_see_player_gift_pr5", {-320, -210}, {-100, -100}, 0.8}}});
  SeeHolidayPlace(engine.Get("see_friend_firtree"),
                  {"int_plr:see_friend_firtree",
                   0.3,
                   "str_see_friend_firtree",
                   {{"pr3", "obj_pr3_slot_firtree_gate", "str_see_friend_firtree", {180, -213}, {50, -80}, -0.5},
                    {"pr5", "obj_pr5_slot_gift_gate", "str_see_friend_gift_pr5", {180, -270}, {30, -90}, -0.5}}});
}

}  // namespace curio::tutorials
