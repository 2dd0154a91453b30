// The buildings of the map: the wyvern tower and its ship, the wandering troupe and the card table.

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/quests/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/taps.h"

namespace curio::tutorials {
namespace {

constexpr int kBoxes = 3;
constexpr char kBoxesRow[] = "obj_bld_wyverntower_ship_mid_boxes";
constexpr Seconds kPackPulse = 0.4;

bool IsVisible(const Tutorial& t, std::string_view object) {
  const Object found = t.Find(object);
  return found.Exists() && found.active() && found.visible();
}

std::string BoxButton(int box, std::string_view kind) {
  return Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box, "_", kind);
}

// A tip beside `anchor`: its text and its arrow stand off to one side, by offsets that may grow with the interface.
struct Tip {
  std::string_view text;
  Vec2 text_offset;
  Vec2 arrow_offset;
  bool arrow_scaled = true;
  double ang = kRight;
  // What the text names, which the box leaves in sight.
  std::vector<std::string> in_sight = {};
  // What the arrow points at, which it comes to wherever the layout puts it, where the offset would stop short.
  std::string pointed = {};
};

void ShowTip(const Tutorial& t, Vec2 anchor, const Tip& tip) {
  const double s = t.cmn().GetInterfaceScale();
  const Vec2 arrow = tip.arrow_scaled ? tip.arrow_offset * s : tip.arrow_offset;
  // The overlay keeps the box whole on the screen, which beside the troupe's throw on a 4:3 screen still leaves the
  // arrow clear.
  const OverlayArrow figure{anchor + arrow, tip.ang};
  t.Show(TapAnywhere(t, {.text = {{std::string(tip.text), anchor + tip.text_offset * s, tip.in_sight}},
                         .arrows = {tip.pointed.empty() ? figure : ArrowTo(t, tip.pointed, figure)}}));
}

// Opens the building's information once the building shows, and goes on to its first deed when the box closes.
void AddInfoLesson(Tutorial& t, Tutorial& next, std::string building, std::string info_button) {
  t.StartOnce("first");
  t.Add("first", [&t, &next, building, info_button] {
    ListenUntilRelease(t, "interface:build_show", [&t, &next, building, info_button](const Value& shown) {
      if (shown.TextView() != building) return;
      t.bus().AddSubscriber(
          "interface:dialog_common_hide",
          [&t, &next] {
            t.Complete();
            t.BackupRelease();
            next.Execute("first", true);
          },
          Once::kYes);
      if (const Action info = t.taps().GetTapTrigger(info_button)) info();
    });
  });
}

// A deed taught in the building's window: at once after its information, or whenever the building shows.
void AddActionLesson(Tutorial& t, std::string building, Callback<void(Tutorial&)> on_show) {
  t.StartOnce("first");
  t.Add("first", [&t, building, on_show](const Value& instant) {
    if (instant.IsFlag() && instant.Flag()) return t.Execute("next");
    ListenUntilRelease(t, "interface:build_show", [&t, building, on_show](const Value& shown) {
      if (shown.TextView() == building) on_show(t);
    });
  });
  t.Add("last", [&t] { Finish(t); });
}

void Pack(Tutorial& t, Tutorial& find) {
  AddActionLesson(t, "bld_wyverntower",
                  [](Tutorial& lesson) { PulseBlocker(lesson, kPackPulse, lesson.Part("next"), "int_tutorial"); });
  t.Add("next", [&t, &find] {
    for (int box = 1; box <= kBoxes; ++box) {
      if (!IsVisible(t, BoxButton(box, "pack"))) continue;
      ShowTip(t, t.OnInterface(BoxButton(box, "pack")),
              {"str_bld_wyverntower_pack",
               {-360, 0},
               {-130, 0},
               true,
               kRight,
               {std::string(kBoxesRow)},
               BoxButton(box, "pack")});
      t.logic().quests().TryCompleteQuest("bld_wyverntower_find");
      return;
    }
    find.Execute("first", true);
  });
}

void Find(Tutorial& t) {
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t] {
    if (t.IsCompleted("tap_btn_find")) return;
    for (int box = 1; box <= kBoxes; ++box) {
      if (!IsVisible(t, BoxButton(box, "find"))) continue;
      return ShowTip(t, t.OnInterface(BoxButton(box, "find")),
                     {"str_bld_wyverntower_find", {-360, 0}, {-130, 0}, true, kRight, {std::string(kBoxesRow)}});
    }
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

// A lesson that waits for the building to say that its deed has become possible.
void AddEventLesson(Tutorial& t, std::string_view event, Vec2 field, const Tip& tip) {
  t.StartOnce("first");
  t.Add("first", [&t, event = std::string(event), field, tip] {
    t.bus().AddSubscriber(
        event, [&t, field, tip] { ShowTip(t, t.OnField(field.x, field.y), tip); }, Once::kYes);
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

void GoToTower(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    if (t.scene().rooms().current() == kIntersection) return t.Execute("next");
    t.RunOn(kInstant, "opn_rm_intersection", "next", Once::kYes);
    t.logic().map_rooms().GotoRm(kIntersection);
  });
  t.Add("next", [&t] {
    constexpr std::string_view kGate = "obj_intersection_bld_wyverntower_gate";
    if (!t.Find(kGate).Exists()) return;
    const Vec2 gate = t.GetObjPositions(kGate);
    const bool for_sale = t.Find("btn_intersection_bld_wyverntower_repair").Exists();
    ShowTip(t, t.OnField(gate.x, gate.y),
            {for_sale ? "str_bld_wyverntower_goto_buy" : "str_bld_wyverntower_goto", {-360, 0}, {-130, 0}, false});
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddBuildingTutorials(TutorialEngine& engine) {
  Tutorial& pack = engine.Get("bld_wyverntower_pack");
  Tutorial& roll = engine.Get("bld_wandertroupe_roll");
  Tutorial& select = engine.Get("bld_personaltable_select");
  AddInfoLesson(engine.Get("bld_wyverntower_info"), pack, "bld_wyverntower", "btn_bld_wyverntower_ship_top_info");
  Pack(pack, engine.Get("bld_wyverntower_find"));
  Find(engine.Get("bld_wyverntower_find"));
  AddEventLesson(
      engine.Get("bld_wyverntower_send"), "bld_wyverntower:can_send", {772, 747},
      {"str_bld_wyverntower_send", {-390, -80}, {-170, -10}, true, kRight, {}, "btn_bld_wyverntower_ship_send"});

  AddInfoLesson(engine.Get("bld_wandertroupe_info"), roll, "bld_wanderingtroupe", "btn_bld_wanderingtroupe_top_info");
  AddActionLesson(roll, "bld_wanderingtroupe", [](Tutorial& lesson) { lesson.Execute("next"); });
  roll.Add("next", [&roll] {
    ShowTip(roll, roll.OnInterface("btn_bld_wanderingtroupe_bot_close"),
            {"str_bld_wandertroupe_roll", {-360, 0}, {-130, 0}, false});
  });

  AddInfoLesson(engine.Get("bld_personaltable_info"), select, "bld_personaltable", "btn_bld_personaltable_top_info");
  AddActionLesson(select, "bld_personaltable", [](Tutorial& lesson) { lesson.Execute("next"); });
  select.Add("next", [&select] {
    ShowTip(select, select.OnField(380, 440),
            {"str_bld_personaltable_select", {-100, 0}, {130, 0}, true, kRight, {"obj_bld_personaltable_mid_prizes"}});
  });
  AddEventLesson(engine.Get("bld_personaltable_roll"), "bld_personaltable:can_roll", {430, 670},
                 {"str_bld_personaltable_roll", {-100, 0}, {130, 0}, true, 1.5707, {"obj_bld_personaltable_price"}});

  GoToTower(engine.Get("bld_wyverntower_goto"));
}

}  // namespace curio::tutorials
