#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/ports/screens.h"
#include "game/runtime/modules.h"
#include "game/scenes/play/access.h"
#include "game/tutorials/overlay/overlay_control.h"

namespace curio::test {

// A device that the lessons' tips are checked on, with the screen it is given when not its own.
struct TipDevice {
  const char* name;
  std::optional<Size> screen;

  // As test names carry it: "pc0", "android2340".
  std::string Label() const { return Concat(name, screen ? screen->w : 0); }
  friend void PrintTo(const TipDevice& device, std::ostream* out) {
    *out << device.name;
    if (device.screen) *out << " " << device.screen->w << "x" << device.screen->h;
  }
};

// A computer, a tablet, a phone, a wide phone and a tall one.
inline const TipDevice kTipDevices[] = {
    {"pc", {}}, {"ios", Size{2048, 1536}}, {"android", {}}, {"android", Size{2340, 1080}}, {"iphonex", {}}};

// Every item on every device, as cases {device, &item}.
template <class Case, class Items>
std::vector<Case> OnEveryTipDevice(const Items& items) {
  std::vector<Case> cases;
  for (const TipDevice& device : kTipDevices) {
    for (const auto& item : items) cases.push_back({device, &item});
  }
  return cases;
}

// The box of the object on the screen, or of the first of its parts that has one.
inline std::optional<Rect> BoxOf(Object object) {
  if (const std::optional<Rect> box = object.ScreenBounds()) return box;
  for (const Object part : object.Children()) {
    if (const std::optional<Rect> box = BoxOf(part)) return box;
  }
  return std::nullopt;
}

// The box around both, or the one there is.
inline std::optional<Rect> Joined(const std::optional<Rect>& one, const std::optional<Rect>& other) {
  if (!one || !other) return one ? one : other;
  const double x = std::min(one->x, other->x);
  const double y = std::min(one->y, other->y);
  return Rect{x, y, std::max(one->Right(), other->Right()) - x, std::max(one->Bottom(), other->Bottom()) - y};
}

// The part of the screen that a shown object draws on: its own box and its parts'.
inline std::optional<Rect> DrawnBoxOf(Object object) {
  if (!object.Exists() || !object.active() || !object.visible() || object.alpha() <= 0) return std::nullopt;
  std::optional<Rect> box = object.ScreenBounds();
  for (const Object part : object.Children()) box = Joined(box, DrawnBoxOf(part));
  return box;
}

// The part of the screen that a tip's box draws on: its middle and its edges' ornaments, rods that stand a little
// above, below and past its sides.
inline std::optional<Rect> TipBoxOf(Scene& scene, std::string_view lesson) {
  const auto part = [&](const char* name) { return DrawnBoxOf(scene.Find(Concat("grd_int_tutorial_", lesson, name))); };
  return Joined(part("_text_mid_bg"), Joined(part("_text_top_line"), part("_text_bot_line")));
}

// The part of a tip's box that may cover what lies beneath: its middle and its button, without the edges' ornaments,
// rods that stand a little above, below and past its sides.
inline std::optional<Rect> TipBodyOf(Scene& scene, std::string_view lesson) {
  return Joined(DrawnBoxOf(scene.Find(Concat("grd_int_tutorial_", lesson, "_text_mid_bg"))),
                DrawnBoxOf(scene.Find(Concat("btn_int_tutorial_", lesson, "_text_bot_close"))));
}

// Whether the body of a tip covers the thing by more than a sliver across: 8 units of the interface, whose scale the
// box's middle, 340 units wide, tells.
inline bool CoversMoreThanASliver(const Rect& body, double middle_width, const Rect& thing) {
  const Rect both = body.Intersection(thing);
  return !both.IsEmpty() && std::min(both.w, both.h) > 8 * middle_width / 340;
}

// A tip's arrow, taken as its shaft from tail to point along the way it points, and not as the wider box around its
// turned picture.
struct TipArrow {
  Vec2 tail;
  Vec2 point;
  double half_width;

  // The arrow's picture is 96 long and 77 wide; its point goes along (sin, cos) of the arrow's angle.
  static std::optional<TipArrow> Of(Object arrow) {
    const Object picture = arrow.Children().front();
    const std::optional<Rect> drawn = picture.ScreenBounds();
    if (!drawn) return std::nullopt;
    const double ang = -picture.angle();
    const Vec2 along{std::sin(ang), std::cos(ang)};
    const double scale = drawn->w / (96 * std::abs(along.x) + 77 * std::abs(along.y));
    return TipArrow{drawn->Center() - along * (48 * scale), drawn->Center() + along * (48 * scale), 77 * scale * 0.35};
  }

  bool Covers(const Rect& box) const {
    constexpr int kSteps = 12;
    for (int step = 0; step <= kSteps; ++step) {
      const Vec2 at = tail + (point - tail) * (static_cast<double>(step) / kSteps);
      if (box.Intersects(Rect::Centered({2 * half_width, 2 * half_width}, at))) return true;
    }
    return false;
  }

  // A point this far past the point, as far as the arrow is long.
  Vec2 Past(double share) const { return point + (point - tail) * share; }

  // As near as it comes to what it points at: where it rests, moved on by its bob, which the overlay gives it over
  // that as 20 units along its way.
  static std::optional<TipArrow> AtReach(Object arrow) {
    std::optional<TipArrow> shaft = Of(arrow);
    if (!shaft) return shaft;
    const double ang = -arrow.Children().front().angle();
    const Object space = arrow.Parent();
    const Vec2 rest = space.ToScreen(arrow.position());
    const Vec2 move = rest - arrow.ScreenPosition() +
                      (space.ToScreen(arrow.position() + Vec2{std::sin(ang), std::cos(ang)} * 20) - rest);
    shaft->tail = shaft->tail + move;
    shaft->point = shaft->point + move;
    return shaft;
  }
  // The arrow's own measure: 1 where it is drawn as large as its picture.
  double Scale() const { return half_width / (77 * 0.35); }
};

// How far the point stands from the box, none within it.
inline double DistanceTo(const Rect& box, Vec2 at) {
  return std::hypot(std::max({box.x - at.x, 0.0, at.x - box.Right()}),
                    std::max({box.y - at.y, 0.0, at.y - box.Bottom()}));
}

// What the arrows of a lesson point at where the lesson stands them on the tip or on the screen's ground rather than on
// that, by each arrow's number from 1: the name of an object, or a function that finds it as the tip shows.
struct ArrowTargets {
  // Of the arrow, which may tell by the way it points which of two things it points at.
  using Target = std::function<std::string(Object arrow)>;
  struct Of {
    Of(const char* name) : find([name](Object) { return std::string(name); }) {}  // NOLINT: a table of names
    template <std::invocable<Object> F>
    Of(F finder) : find(std::move(finder)) {}  // NOLINT
    Target find;
  };
  const char* lesson;
  std::vector<Of> targets;
};

// The arrows on the screen whose points, as near as they come, stop more than a few units from what they point at:
// the object that the lesson stands an arrow on, or the one that `targets` names for it. An arrow with neither is a
// fault too. One fault a line.
inline std::vector<std::string> ArrowMisses(Scene& scene, const std::vector<ArrowTargets>& targets) {
  constexpr double kNear = 15;
  std::vector<std::string> faults;
  const Object root = scene.Find("int_tutorial");
  if (!root.Exists() || !root.visible()) return faults;
  const Size screen = scene.screen_size();
  for (const Object tip : root.Children()) {
    if (!tip.name().starts_with("obj_int_tutorial_") || !tip.visible() || tip.alpha() < 1) continue;
    const std::string lesson = tip.name().substr(std::string_view("obj_int_tutorial_").size());
    const ArrowTargets* named = nullptr;
    for (const ArrowTargets& entry : targets) {
      if (entry.lesson == lesson) named = &entry;
    }
    for (int n = 1; scene.Find(Concat("spr_int_tutorial_", lesson, "_arrow_", n)).Exists(); ++n) {
      const Object arrow = scene.Find(Concat("spr_int_tutorial_", lesson, "_arrow_", n));
      const std::optional<TipArrow> shaft = TipArrow::AtReach(arrow);
      if (!shaft || !arrow.visible()) continue;
      std::string target;
      if (named && static_cast<int>(named->targets.size()) >= n) {
        target = named->targets[n - 1].find(arrow);
      } else if (const std::optional<Rect> on = DrawnBoxOf(arrow.Parent());
                 arrow.Parent() != tip && on && on->w * on->h <= screen.w * screen.h / 4) {
        target = arrow.Parent().name();
      }
      if (target.empty()) {
        // What a press just past its point would reach, to name it by.
        const bool input = root.input();
        root.SetInput(false);
        const Object past = scene.input().HitTest(shaft->Past(0.1));
        root.SetInput(input);
        faults.push_back(Concat(lesson, ": arrow ", n, " on ", arrow.Parent().name(), " points at nothing named (",
                                past.name(), " past its point)"));
        continue;
      }
      const Object object = scene.Find(target);
      const std::optional<Rect> box = object.Exists() ? DrawnBoxOf(object) : std::nullopt;
      if (!box) {
        faults.push_back(Concat(lesson, ": arrow ", n, " points at ", target, ", not shown"));
        continue;
      }
      const double off = DistanceTo(*box, shaft->point) / shaft->Scale();
      if (off > kNear) {
        faults.push_back(Concat(lesson, ": arrow ", n, " stops ", static_cast<int>(off), " short of ", target, " (at ",
                                static_cast<int>(shaft->point.x), ",", static_cast<int>(shaft->point.y), ", it from ",
                                static_cast<int>(box->x), ",", static_cast<int>(box->y), " to ",
                                static_cast<int>(box->Right()), ",", static_cast<int>(box->Bottom()), ")"));
      }
    }
  }
  return faults;
}

// The close buttons on the screen that a press would reach, by name and box.
inline void CloseButtonsOf(Object object, Input& input, std::vector<std::pair<std::string, Rect>>& found) {
  if (!object.active() || !object.visible() || object.alpha() <= 0) return;
  if (object.resource() == "assets/content/interface/common/close") {
    const std::optional<Rect> box = object.ScreenBounds();
    if (box && input.HitTest(box->Center()).IsInside(object.Parent())) found.emplace_back(object.Parent().name(), *box);
  }
  for (const Object part : object.Children()) CloseButtonsOf(part, input, found);
}

// What a lesson's text names, which its tip leaves in sight: each shown part of each object by itself.
struct TipNames {
  const char* lesson;
  std::vector<std::string> named;
  // Whether its arrows stand clear of them too, where they point at one part among others.
  bool arrows_clear = false;
};

// The card: the player's name, likeness, level, title and deeds, and the achievements beside it with their tabs and
// chapters.
inline const std::vector<std::string> kCard = {"btn_int_player_name",
                                               "btn_int_player_avatar_edit",
                                               "spr_int_player_avatar",
                                               "anm_int_player_avatar",
                                               "obj_int_player_level",
                                               "spr_int_player_lft_title_plaque",
                                               "txt_int_player_deeds",
                                               "txt_int_player_achievements_header",
                                               "obj_int_player_achievements_rows",
                                               "btn_int_player_achievements_tab_1",
                                               "btn_int_player_achievements_tab_2",
                                               "btn_int_player_achievements_chapter_search",
                                               "btn_int_player_achievements_chapter_magic"};

// The picker: its title, the likenesses, and the one chosen with its picture, lock, name and words, and what wears or
// buys it; and the box that sorts them.
inline const std::vector<std::string> kPicker = {
    "txt_int_dialog_player_avatars_top_header",        "obj_int_dialog_player_avatars_rgt",
    "obj_int_dialog_player_avatars_lft_avatar_icon",   "spr_int_dialog_player_avatars_lft_avatar_lock",
    "txt_int_dialog_player_avatars_lft_avatar_header", "txt_int_dialog_player_avatars_lft_avatar_description",
    "btn_int_dialog_player_avatars_lft_avatar_set",    "btn_int_dialog_player_avatars_lft_avatar_purchase",
    "btn_int_dialog_player_avatars_rgt_sort_lock"};

// What the lessons' texts name: the card, the picker and the map, and the lists and rows that a tip speaks of, among
// which an arrow may point at one; the header of the scene's list, which the arrow onto the list passes; the
// tournament's doors and points; the wheel of fortune with its panel, the points, the price of a spin and the Leave;
// the scenes' rest and the price of playing on in the hall; the last task of the month with its portrait; and the
// month's rewards with the bar that marks the tasks that earn them.
inline const std::vector<TipNames> kNamed = {
    {"opn_ho_1", {"obj_int_taskpanel_header"}, /*arrows_clear=*/true},
    {"tap_map_region", {"spr_int_map_town_name_ribbon"}},
    {"tap_map_scroll", {"spr_int_map_top_plaque", "spr_int_map_town_name_ribbon", "obj_int_map_town_places"}},
    {"bld_wyverntower_pack", {"obj_bld_wyverntower_ship_mid_boxes"}},
    {"bld_wyverntower_find", {"obj_bld_wyverntower_ship_mid_boxes"}},
    {"bld_personaltable_select", {"obj_bld_personaltable_mid_prizes"}},
    {"bld_personaltable_roll", {"obj_bld_personaltable_price"}},
    {"opn_int_player", kCard},
    {"opn_int_player_achievements", kCard},
    {"opn_int_player_achievements_chapters", kCard},
    {"opn_int_dialog_player_avatars", kPicker},
    {"opn_int_dialog_player_avatars_sort", kPicker},
    {"see_essence", {"obj_int_inventory_mid_cells"}},
    {"inventori_active_tab", {"obj_int_inventory_mid_cells"}},
    {"inventori_noactive_tab", {"obj_int_inventory_mid_cells"}},
    {"inventori_search", {"obj_int_inventory_mid_cells"}},
    {"tap_btn_craft", {"obj_int_laboratory_recipes"}},
    {"win_all_doors_tourney",
     {"btn_int_tourney_mid_door_1", "btn_int_tourney_mid_door_2", "btn_int_tourney_mid_door_3",
      "txt_int_tourney_mid_stage"}},
    {"spin_wheel_tourney", {"obj_int_dialog_tourneywheel_interface", "obj_int_dialog_tourneywheel_mid"}},
    {"play_diamonds_tourney", {"txt_int_tourney_top_details_cooldown", "obj_int_tourney_top_details_join_price"}},
    {"see_monthly_tasks_swap_reward",
     {"obj_int_dialog_monthly_tasks_mid_task_6_4", "obj_int_dialog_monthly_tasks_mid_reward_3"}},
    {"see_monthly_tasks_reward1",
     {"obj_int_dialog_monthly_tasks_mid_reward_list", "obj_int_dialog_monthly_tasks_mid_progress_bar"}},
};

// The boxes of the shown object and of each of its shown parts.
inline std::vector<std::pair<std::string, Rect>> PartsOf(Object object) {
  std::vector<std::pair<std::string, Rect>> parts;
  if (!DrawnBoxOf(object)) return parts;
  if (const std::optional<Rect> own = object.ScreenBounds()) parts.emplace_back(object.name(), *own);
  for (const Object part : object.Children()) {
    if (const std::optional<Rect> box = DrawnBoxOf(part)) parts.emplace_back(part.name(), *box);
  }
  return parts;
}

// What the tips on the screen cover that a player must see: the thing each arrow points at, the close buttons and what
// the text names, under more than a sliver of a box; a box that leaves the screen; and the close buttons that an
// arrow does not point at, and what the text names, under an arrow. One fault a line. `seen` gathers the lessons whose
// tips stood there.
inline std::vector<std::string> TipFaults(Scene& scene, const std::vector<TipNames>& names = {},
                                          std::set<std::string>* seen = nullptr) {
  std::vector<std::string> faults;
  const Object root = scene.Find("int_tutorial");
  if (!root.Exists() || !root.visible()) return faults;
  const Size screen = scene.screen_size();
  // What a press would reach, were the tips not over it; larger than a quarter of the screen, it is the ground that
  // what is pointed at stands on.
  const bool input = root.input();
  root.SetInput(false);
  const auto at = [&](Vec2 point) -> std::optional<std::pair<std::string, Rect>> {
    const Object hit = scene.input().HitTest(point);
    const std::optional<Rect> box = DrawnBoxOf(hit);
    if (!box || box->w * box->h > screen.w * screen.h / 4) return std::nullopt;
    return std::pair{hit.name(), *box};
  };
  std::vector<std::pair<std::string, Rect>> close_buttons;
  CloseButtonsOf(scene.root(), scene.input(), close_buttons);
  const auto where = [](const Rect& box) {
    return Concat(static_cast<int>(box.x), ",", static_cast<int>(box.y), " to ", static_cast<int>(box.Right()), ",",
                  static_cast<int>(box.Bottom()));
  };
  for (const Object tip : root.Children()) {
    // At rest, and not set aside under a window.
    if (!tip.name().starts_with("obj_int_tutorial_") || !tip.visible() || tip.alpha() < 1) continue;
    const std::string lesson = tip.name().substr(std::string_view("obj_int_tutorial_").size());
    if (!scene.Find(Concat(tip.name(), "_transparent")).Exists() && !scene.Find(Concat(tip.name(), "_text")).Exists())
      continue;
    if (seen) seen->insert(lesson);
    const std::optional<Rect> box = TipBoxOf(scene, lesson);
    std::vector<std::pair<std::string, Rect>> named;
    bool arrows_clear = false;
    for (const TipNames& entry : names) {
      if (entry.lesson != lesson) continue;
      arrows_clear = entry.arrows_clear;
      for (const std::string& object : entry.named) {
        for (auto& part : PartsOf(scene.Find(object))) named.push_back(std::move(part));
      }
    }
    std::vector<std::pair<std::string, Rect>> pointed;
    for (int n = 1; scene.Find(Concat("spr_int_tutorial_", lesson, "_arrow_", n)).Exists(); ++n) {
      const Object arrow = scene.Find(Concat("spr_int_tutorial_", lesson, "_arrow_", n));
      const std::optional<TipArrow> shaft = TipArrow::Of(arrow);
      if (!shaft || !arrow.visible()) continue;
      std::optional<std::pair<std::string, Rect>> thing;
      for (const double share : {0.1, 0.25, 0.5}) {
        if ((thing = at(shaft->Past(share)))) break;
      }
      if (thing) pointed.push_back(*thing);
      for (const auto& [button, close] : close_buttons) {
        if (thing && close.Intersects(thing->second)) continue;
        if (shaft->Covers(close)) faults.push_back(Concat(lesson, ": arrow ", n, " over ", button));
      }
      for (const auto& [part, named_box] : named) {
        if (arrows_clear && shaft->Covers(named_box))
          faults.push_back(Concat(lesson, ": arrow ", n, " over ", part, ", named"));
      }
    }
    if (!box) continue;
    if (box->x < -0.5 || box->y < -0.5 || box->Right() > screen.w + 0.5 || box->Bottom() > screen.h + 0.5)
      faults.push_back(Concat(lesson, ": the box ", where(*box), " off the screen"));
    const std::optional<Rect> body = TipBodyOf(scene, lesson);
    const double middle = scene.Find(Concat("grd_int_tutorial_", lesson, "_text_mid_bg")).ScreenBounds()->w;
    const auto over = [&](const Rect& thing) { return CoversMoreThanASliver(*body, middle, thing); };
    for (const auto& [name, thing] : pointed) {
      if (over(thing))
        faults.push_back(Concat(lesson, ": the box ", where(*body), " over ", name, " ", where(thing), ", pointed at"));
    }
    for (const auto& [button, close] : close_buttons) {
      if (over(close)) faults.push_back(Concat(lesson, ": the box ", where(*body), " over ", button));
    }
    for (const auto& [part, named_box] : named) {
      if (over(named_box))
        faults.push_back(Concat(lesson, ": the box ", where(*body), " over ", part, " ", where(named_box), ", named"));
    }
  }
  root.SetInput(input);
  return faults;
}

// The lessons whose tips stand on the screen at rest, not set aside under a window.
inline std::vector<std::string> TipsAtRest(Scene& scene) {
  std::vector<std::string> lessons;
  const Object root = scene.Find("int_tutorial");
  if (!root.Exists() || !root.visible()) return lessons;
  for (const Object tip : root.Children()) {
    if (!tip.name().starts_with("obj_int_tutorial_") || !tip.visible() || tip.alpha() < 1) continue;
    lessons.push_back(tip.name().substr(std::string_view("obj_int_tutorial_").size()));
  }
  return lessons;
}

// The shown object whose name is the stem and a number, as the flying rewards are named.
inline std::string Numbered(Scene& scene, std::string_view stem) {
  std::string found;
  const std::function<void(Object)> walk = [&](Object object) {
    const std::string_view name = object.name();
    if (found.empty() && name.starts_with(stem) && name.size() > stem.size() &&
        name.find_first_not_of("0123456789", stem.size()) == std::string_view::npos && DrawnBoxOf(object)) {
      found = object.name();
    }
    for (const Object part : object.Children()) walk(part);
  };
  walk(scene.root());
  return found;
}

// What the arrows point at that their lessons do not stand them on, as the road and the tips above meet them.
template <class Base>
class ArrowTargetsOn : public Base {
 protected:
  std::vector<ArrowTargets> ArrowTargetsHere() {
    // The game may start anew on the way, with a scene of its own.
    const auto numbered = [this](const char* stem) {
      return [this, stem](Object) { return Numbered(this->engine().scene(), stem); };
    };
    const auto first_shown = [this](std::vector<std::string> names) {
      return [this, names](Object) {
        for (const std::string& name : names) {
          if (DrawnBoxOf(this->Find(name))) return name;
        }
        return std::string();
      };
    };
    const ArrowTargets::Target pets_cell = [this](Object) {
      return this->template Int<ScreenHooks>().Inventory_FindItem("snowgriffin").value_or("");
    };
    const ArrowTargets::Target first_chip = [this](Object) {
      const std::vector<std::string> chips = scenes::HoPlayOf(this->context()).GetAvailableChips();
      return chips.empty() ? std::string() : chips.front();
    };
    const ArrowTargets::Target first_item = [this](Object) {
      const std::vector<std::string> items = scenes::HoPlayOf(this->context()).GetAvailableItemsList();
      return items.empty() ? std::string() : items.front();
    };
    // The lock, and the Unlock button that its unfolded panel shows, which the arrow points at from the left.
    const ArrowTargets::Target unlock_or_lock = [](Object arrow) {
      return std::string(std::abs(-arrow.Children().front().angle() - 1.57) < 0.01
                             ? "btn_intersection_rm_castlegate_repair_required"
                             : "btn_intersection_rm_castlegate_repair");
    };
    return {
        {"bld_personaltable_roll", {"btn_bld_personaltable_bot_roll"}},
        {"bld_personaltable_select", {"obj_bld_personaltable_mid_prizes"}},
        {"bld_wandertroupe_roll", {"btn_bld_wanderingtroupe_bot_close"}},
        {"bld_wyverntower_goto", {"obj_intersection_bld_wyverntower_gate"}},
        {"bld_wyverntower_pack",
         {first_shown({"btn_bld_wyverntower_ship_mid_boxes_box_1_pack", "btn_bld_wyverntower_ship_mid_boxes_box_2_pack",
                       "btn_bld_wyverntower_ship_mid_boxes_box_3_pack"})}},
        {"bld_wyverntower_send", {"btn_bld_wyverntower_ship_send"}},
        {"btn_change_room", {"btn_int_prm_bot_lft_rooms"}},
        {"btn_scroll_list_room", {"obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow"}},
        {"dialog_open_room", {"btn_int_button_playerroom"}},
        {"first_ho_tool_3", {"obj_int_toolspanel_tool_3"}},
        {"first_enter_hall_tourney", {"btn_int_tourney_mid_door_1"}},
        {"play_diamonds_tourney", {"btn_int_tourney_top_details_join"}},
        {"see_monthly_tasks_swap_reward", {"btn_int_dialog_monthly_tasks_mid_reward_editing_3"}},
        {"see_player_firtree", {"obj_pr3_slot_firtree_gate"}},
        {"spin_wheel_tourney", {"btn_int_dialog_tourneywheel_interface_rotate"}},
        {"tap_ho_chip_tourney", {first_chip}},
        {"first_postcard", {"obj_int_social_mid_tab_friends_postcard"}},
        {"get_compass", {numbered("spr_compass_")}},
        {"get_compass_arrow", {numbered("spr_compass_arrow_")}},
        {"get_first_room_key", {numbered("spr_room_key_")}},
        {"opn_map_region_east", {"btn_int_button_map"}},
        {"playerroom_first_chest", {"obj_pr1_chest"}},
        {"see_amulet_timer", {"obj_int_active_amulet_1"}},
        {"see_btn_home", {"btn_int_prm_bot_lft_home"}},
        {"see_btnfriends", {"btn_int_prm_bot_rgt_friends"}},
        {"see_disenchant_button", {"btn_int_inventory_popup_item_btn_disenchant"}},
        {"see_disenchant_tap_btn_inventory", {"btn_int_button_inventory"}},
        {"see_friend_firtree", {"obj_pr3_slot_firtree_gate"}},
        {"see_monthly_tasks_active_task1", {"obj_int_dialog_monthly_tasks_mid_task_1_1"}},
        {"see_monthly_tasks_locked_task1", {"obj_int_dialog_monthly_tasks_mid_task_4_2"}},
        {"see_monthly_tasks_reward1",
         {"obj_int_dialog_monthly_tasks_mid_reward_slot_1", "obj_int_dialog_monthly_tasks_mid_reward_slot_2",
          "obj_int_dialog_monthly_tasks_mid_reward_slot_3"}},
        {"see_monthly_tasks_timer1", {"obj_int_dialog_monthly_tasks_mid_timer"}},
        {"see_panelfriends", {"obj_int_prm_panelfriends_mid_id_-2"}},
        {"see_pet_slot", {"btn_pr1_slot_petbowl_unlock"}},
        {"set_pet", {pets_cell}},
        {"tap_amulet_energy", {"btn_int_amulet_charge_2"}},
        {"tap_amulet_first", {"btn_int_button_amulets"}},
        {"tap_btn_add_friend", {"btn_int_social_lft_requests_panel_list_-2_requests_accept"}},
        {"tap_btn_craft", {"btn_int_laboratory_mid_craft"}},
        {"tap_btn_customization", {"btn_int_prm_bot_mid_customization"}},
        {"tap_btn_facebook", {"btn_int_social_mid_facebook_fb_door"}},
        {"tap_btn_goto", {"btn_int_dialog_quest_mid_task_1_find"}},
        {"tap_btn_laboratory", {"btn_int_button_laboratory"}},
        {"tap_btn_map", {"btn_int_button_map"}},
        {"tap_btn_monthly_tasks1", {"btn_int_button_monthly_tasks"}},
        {"tap_btn_panel_playerroom", {"btn_int_panel_buttons"}},
        {"tap_btn_participate", {"btn_int_tourney_top_details_join"}},
        {"tap_btn_playerroom", {"btn_int_button_playerroom"}},
        {"tap_btn_puzzle_first", {"btn_int_button_puzzle"}},
        {"tap_btn_tourney", {"btn_int_button_tourney"}},
        {"tap_buy_slot", {"btn_int_dialog_buy_slotitem_bot_close"}},
        {"tap_check_table", {"btn_int_prm_slotshop_mid_dialog_slot_set"}},
        {"tap_gate_rm_castlesquare", {"btn_castlegate_rm_castlesquare_repair"}},
        {"tap_ho_2_repair", {"btn_castlegate_ho_hidingplace_repair"}},
        {"tap_ho_item", {first_item}},
        {"tap_map_region", {"btn_int_map_town"}},
        {"tap_map_scroll", {"obj_int_map_mid_scroll_pages_rgt_arrow"}},
        {"tap_monthly_tasks_locked_task1", {"obj_int_dialog_monthly_tasks_mid_popup_timer"}},
        {"tap_rm_2_repair", {unlock_or_lock}},
        {"tap_set_up_slot", {"btn_int_prm_slotshop_mid_slots_change_set"}},
        {"tap_slot_table", {"btn_pr1_slot_table_changeitem"}},
        {"tap_zz_1_repair", {"btn_castlegate_zz_cromlech_repair"}},
        {"unlocked_player_room", {"btn_int_button_playerroom"}},
        {"opn_int_player", {"btn_int_player_name", "btn_int_player_avatar_edit"}},
        {"opn_int_player_achievements", {"btn_int_player_achievements_tab_1"}},
        {"opn_int_player_achievements_chapters", {"btn_int_player_achievements_chapter_search"}},
        {"opn_int_dialog_player_avatars_sort", {"btn_int_dialog_player_avatars_rgt_sort_lock"}},
    };
  }
};

// A road played on each device of the tips, whose tips are looked at before each press: what they cover, one fault a
// line, and the lessons whose tips stood there.
template <class Road>
class TipsOnTheRoad : public ArrowTargetsOn<Road>, public testing::WithParamInterface<TipDevice> {
 protected:
  // On the device, at Christmas, whose fir trees bring their tips.
  void WatchTheTips() {
    this->UseDevice(this->GetParam().name, this->GetParam().screen);
    this->UseSeason("christmas");
    this->player.LookBeforePressing([this] {
      for (std::string& fault : TipFaults(this->engine().scene(), kNamed, &seen_)) faults_.insert(std::move(fault));
      for (std::string& fault : ArrowMisses(this->engine().scene(), targets_)) faults_.insert(std::move(fault));
      const auto* overlay = this->context().modules().template Find<tutorials::OverlayControl>("int_tutorial");
      for (const std::string& lesson : TipsAtRest(this->engine().scene())) {
        std::set<std::string>& why = off_places_[lesson];
        for (std::string& line : overlay->OffTheirPlaces(lesson)) why.insert(std::move(line));
      }
    });
  }

  std::set<std::string> faults_;
  std::set<std::string> seen_;
  // Every lesson whose tip stood at rest, with why its box or its arrows stood off where the lesson put them.
  std::map<std::string, std::set<std::string>> off_places_;
  const std::vector<ArrowTargets> targets_ = this->ArrowTargetsHere();
};

}  // namespace curio::test
