/*
 * Holds the expected displacements of tutorial tips and compares them with what a run on one
 * device saw. ExpectedPlaces flattens the table for a single device into a map from lesson to its
 * set of reasons, and PlacesApart sets that map against a map of the same shape filled by the
 * caller. An empty set means that the tip stood at its places, while a lesson missing from the map
 * means that its tip was not met, and the comparison rests on keeping the two apart. Everything
 * here is inline, so several test sources can include the header and share one table.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace curio::test {

// Where the tips of the lessons that a road reaches stand off the places that their lessons give them, and why, as the
// overlay tells it: one row a lesson, which lists the devices where its box or its arrows move, by their labels
// ("pc0 ios2048"), or "*" for all five, with what their places covered or missed there. On every other device they
// stand at their places. "not reached" marks a device on which the road passes the tip by before it comes to rest.
struct TipPlaces {
  // One group of devices that share the same reasons. Groups of a row add up rather than replace
  // each other: for see_monthly_tasks_reward1 the "*" group gives three lines on each device, and
  // ios2048 also matches the second group, which adds the line for arrow 2, so four are expected
  // there.
  struct Off {
    // Labels stand apart by exactly one space, since the lookup searches for a label with a space
    // on each side. The "*" counts as a wildcard only when it is the whole string.
    const char* devices;
    // Each line is matched as exact text against what was seen, so a changed word or object name
    // counts as a difference. Order and repeats do not matter, because the lines end up in a set.
    std::vector<std::string> why;
  };
  // The key of the row, which must be unique in the table. Only the pointer is kept, so the text
  // has to outlive the row, as a string literal does.
  const char* lesson;
  // Left empty, it says that the road reaches the lesson on every device and that its tip stays
  // put, which is why many rows give a name alone.
  std::vector<Off> off = {};
};

// Compared with a whole line of a group, so rows must spell it exactly like this. It steers the
// lookup and is never expected as a reason.
inline constexpr std::string_view kNotReached = "not reached";

// The table's word for a device, with every lesson that the road reaches there: none for one at its places.
inline std::map<std::string, std::set<std::string>> ExpectedPlaces(const std::vector<TipPlaces>& table,
                                                                   std::string_view device) {
  std::map<std::string, std::set<std::string>> expected;
  for (const TipPlaces& row : table) {
    std::set<std::string> why;
    // A row starts as reached with no reasons, so a device that none of its groups name still gets
    // an entry, with an empty set.
    bool reached = true;
    for (const TipPlaces::Off& off : row.off) {
      // The spaces on both ends let the first and last labels match like those in the middle, and
      // keep a label from matching inside a longer one: " ios2048 " is found in " pc0 ios2048 ",
      // but " ios2 " would not be.
      const std::string devices = Concat(" ", off.devices, " ");
      if (devices != " * " && devices.find(Concat(" ", device, " ")) == std::string::npos) continue;
      for (const std::string& line : off.why) {
        // One such line takes the lesson out for this device, whatever else the matching groups
        // say. The line still enters the set below, which is then dropped whole.
        if (line == kNotReached) reached = false;
        why.insert(line);
      }
    }
    // get_compass thus has no entry on pc0 and an empty set on ios2048. If a lesson had two rows,
    // the later reached one would overwrite the earlier here; PlacesApart reports the repetition
    // itself.
    if (reached) expected[row.lesson] = why;
  }
  return expected;
}

// Where the road's tips and the table part, one line each: a lesson that the table has no row for, a row that the road
// did not reach, and a lesson whose tip moved otherwise than its row says.
inline std::vector<std::string> PlacesApart(const std::vector<TipPlaces>& table, std::string_view device,
                                            const std::map<std::string, std::set<std::string>>& seen) {
  // Words a set of reasons for a message. The empty set gets a phrase of its own, so that a tip
  // that stayed put does not read as a blank.
  const auto listed = [](const std::set<std::string>& why) {
    if (why.empty()) return std::string("at its places");
    std::string text;
    // The text is still empty only at the first line, so the comma goes between lines and not
    // before them. The quotes show where each reason begins and ends.
    for (const std::string& line : why) text += Concat(text.empty() ? "" : ", ", "\"", line, "\"");
    return text;
  };
  std::vector<std::string> apart;
  // Lessons of the whole table, whatever the device. It tells a lesson with no row at all from one
  // whose row says that this device passes it by, as both are missing from the expected map.
  std::set<std::string> rows;
  for (const TipPlaces& row : table) {
    // The insertion fails for a name already present, so each repetition after the first row adds
    // a line.
    if (!rows.insert(row.lesson).second) apart.push_back(Concat(row.lesson, ": a second row"));
  }
  const std::map<std::string, std::set<std::string>> expected = ExpectedPlaces(table, device);
  for (const auto& [lesson, why] : seen) {
    // This has to come before the lookup in the expected map, where a lesson without a row would
    // otherwise be reported as not reached by its row.
    if (!rows.contains(lesson)) {
      apart.push_back(Concat(lesson, ": no row; seen ", listed(why)));
    } else if (const auto row = expected.find(lesson); row == expected.end()) {
      // Seeing get_compass unmoved on pc0 ends here, as "get_compass: not reached by its row, seen
      // at its places".
      apart.push_back(Concat(lesson, ": not reached by its row, seen ", listed(why)));
    } else if (row->second != why) {
      // Whole sets are compared, so a reason too many and a reason too few both land here. If
      // bld_wandertroupe_roll stayed put on pc0, the message would give its left edge reason by
      // its row, and "at its places" as seen.
      apart.push_back(Concat(lesson, ": ", listed(row->second), " by its row, seen ", listed(why)));
    }
  }
  // The pass above walks only what was seen, so lessons that never showed need this one. Rows
  // marked as not reached on this device are absent from the expected map and raise nothing.
  for (const auto& [lesson, why] : expected) {
    if (!seen.contains(lesson)) apart.push_back(Concat(lesson, ": a row, not reached"));
  }
  // Empty when table and run agree. Otherwise repeated rows come first in table order, then the
  // seen lessons and then the missing ones, each by name, so the same input gives the same list.
  return apart;
}

// The whole road's, from an empty save to the drawer's lessons and the months' tasks.
inline const std::vector<TipPlaces> kWholeRoadTipPlaces = {
    {"bld_personaltable_roll",
     {{"*", {"box: over obj_bld_personaltable_price", "box: past the screen's bottom edge"}}}},
    {"bld_personaltable_select"},
    {"bld_wandertroupe_roll", {{"pc0 ios2048", {"box: past the screen's left edge"}}}},
    {"bld_wyverntower_goto"},
    {"bld_wyverntower_pack",
     {{"pc0 android0", {"box: over obj_bld_wyverntower_ship_mid_boxes"}},
      {"ios2048 android2340 iphonex0",
       {"arrow 1: its place stops short of btn_bld_wyverntower_ship_mid_boxes_box_1_pack",
        "box: over obj_bld_wyverntower_ship_mid_boxes"}}}},
    {"bld_wyverntower_send", {{"*", {"arrow 1: its place stops short of btn_bld_wyverntower_ship_send"}}}},
    {"btn_change_room"},
    {"btn_scroll_list_room"},
    {"cls_mtg_compass"},
    {"dialog_open_room", {{"iphonex0", {"box: past the screen's top edge"}}}},
    {"first_enter_hall_tourney", {{"*", {"box: over btn_int_tourney_mid_door_1"}}}},
    {"first_go_to_room"},
    {"first_ho_tool_3"},
    {"first_postcard"},
    {"get_compass", {{"pc0", {"not reached"}}}},
    {"get_compass_arrow"},
    {"get_first_room_key"},
    {"get_greatbook"},
    {"get_keyring", {{"pc0", {"not reached"}}}},
    {"get_map_town"},
    {"inventori_active_tab", {{"*", {"box: over obj_int_inventory_mid_cells"}}}},
    {"inventori_noactive_tab", {{"*", {"box: over obj_int_inventory_mid_cells"}}}},
    {"inventori_search", {{"*", {"box: over obj_int_inventory_mid_cells"}}}},
    {"opn_ho_1"},
    {"opn_int_dialog_player_avatars",
     {{"pc0 ios2048 android0",
       {"box: over obj_int_dialog_player_avatars_rgt", "box: over txt_int_dialog_player_avatars_lft_avatar_description",
        "box: over txt_int_dialog_player_avatars_lft_avatar_header"}},
      {"android2340 iphonex0",
       {"box: over txt_int_dialog_player_avatars_lft_avatar_description",
        "box: over txt_int_dialog_player_avatars_lft_avatar_header"}}}},
    {"opn_int_dialog_player_avatars_sort",
     {{"pc0 ios2048 android0",
       {"arrow 1: its place stops short of btn_int_dialog_player_avatars_rgt_sort_lock",
        "box: over obj_int_dialog_player_avatars_lft_avatar_icon", "box: over obj_int_dialog_player_avatars_rgt",
        "box: over txt_int_dialog_player_avatars_lft_avatar_header"}},
      {"android2340 iphonex0",
       {"arrow 1: its place stops short of btn_int_dialog_player_avatars_rgt_sort_lock",
        "box: over obj_int_dialog_player_avatars_lft_avatar_icon",
        "box: over txt_int_dialog_player_avatars_lft_avatar_header"}}}},
    {"opn_int_player",
     {{"pc0 android0 android2340 iphonex0",
       {"arrow 1: its place stops short of btn_int_player_name", "box: over obj_int_player_achievements_rows"}},
      {"ios2048",
       {"arrow 1: its place stops short of btn_int_player_name",
        "arrow 2: its place stops short of btn_int_player_avatar_edit",
        "box: over obj_int_player_achievements_rows"}}}},
    {"opn_int_player_achievements",
     {{"*",
       {"arrow 1: its place stops short of btn_int_player_achievements_tab_1",
        "box: over obj_int_player_achievements_rows"}}}},
    {"opn_int_player_achievements_chapters",
     {{"pc0", {"box: over obj_int_player_achievements_rows", "box: over txt_int_player_achievements_header"}},
      {"ios2048 android0 android2340 iphonex0",
       {"arrow 1: its place stops short of btn_int_player_achievements_chapter_search",
        "box: over obj_int_player_achievements_rows", "box: over txt_int_player_achievements_header"}}}},
    {"opn_map_region_east"},
    {"play_diamonds_tourney", {{"pc0", {"box: past the screen's right edge"}}}},
    {"playerroom_first_chest"},
    {"see_amulet_timer", {{"pc0 ios2048 android0", {"box: past the screen's left edge"}}}},
    {"see_btn_home"},
    {"see_btnfriends"},
    {"see_disenchant_button"},
    {"see_disenchant_tap_btn_inventory"},
    {"see_essence", {{"*", {"box: over obj_int_inventory_mid_cells"}}}},
    {"see_friend_firtree"},
    {"see_monthly_tasks_active_task1"},
    {"see_monthly_tasks_locked_task1", {{"android0", {"box: over obj_int_dialog_monthly_tasks_mid_task_list"}}}},
    {"see_monthly_tasks_reward1",
     {{"*",
       {"arrow 1: its place stops short of obj_int_dialog_monthly_tasks_mid_reward_slot_1",
        "arrow 3: its place stops short of obj_int_dialog_monthly_tasks_mid_reward_slot_3",
        "box: past the screen's bottom edge"}},
      {"ios2048 android2340 iphonex0",
       {"arrow 2: its place stops short of obj_int_dialog_monthly_tasks_mid_reward_slot_2"}}}},
    {"see_monthly_tasks_swap_reward", {{"*", {"box: over obj_int_dialog_monthly_tasks_mid_task_6_4"}}}},
    {"see_monthly_tasks_timer1"},
    {"see_panelfriends"},
    {"see_pet_slot", {{"*", {"box: past the screen's right edge"}}}},
    {"see_player_firtree"},
    {"set_pet", {{"*", {"box: over its arrow 1"}}}},
    {"spin_wheel_tourney",
     {{"pc0 android0 android2340 iphonex0",
       {"box: over obj_int_dialog_tourneywheel_interface", "box: over obj_int_dialog_tourneywheel_mid"}},
      {"ios2048",
       {"arrow 1: its place stops short of btn_int_dialog_tourneywheel_interface_rotate",
        "box: over obj_int_dialog_tourneywheel_interface", "box: over obj_int_dialog_tourneywheel_mid"}}}},
    {"tap_adding_successfully_friend"},
    {"tap_amulet_energy",
     {{"pc0 android0", {"box: over scc_int_dialog_amulets_list", "box: past the screen's right edge"}},
      {"ios2048", {"box: past the screen's right edge"}},
      {"android2340 iphonex0", {"box: over scc_int_dialog_amulets_list"}}}},
    {"tap_amulet_first", {{"pc0 android0", {"box: over grd_int_panel_buttons_back"}}}},
    {"tap_btn_add_friend"},
    {"tap_btn_craft", {{"*", {"box: over obj_int_laboratory_recipes"}}}},
    {"tap_btn_customization"},
    {"tap_btn_facebook",
     {{"pc0 ios2048 android0",
       {"box: over btn_int_social_mid_facebook_fb_door", "box: past the screen's bottom edge",
        "box: past the screen's right edge"}},
      {"android2340 iphonex0",
       {"box: over btn_int_social_mid_facebook_fb_door", "box: past the screen's bottom edge"}}}},
    {"tap_btn_find"},
    {"tap_btn_found",
     {{"pc0 ios2048 android0",
       {"box: over btn_int_social_mid_tab_friends_open_friends_add", "box: over its arrow 1",
        "box: past the screen's right edge"}},
      {"android2340 iphonex0",
       {"box: over btn_int_social_mid_tab_friends_open_friends_add", "box: over its arrow 1"}}}},
    {"tap_btn_goto"},
    {"tap_btn_inventory"},
    {"tap_btn_item_key"},
    {"tap_btn_laboratory", {{"ios2048 android2340 iphonex0", {"box: past the screen's right edge"}}}},
    {"tap_btn_map"},
    {"tap_btn_monthly_tasks1", {{"iphonex0", {"box: past the screen's top edge"}}}},
    {"tap_btn_mtg"},
    {"tap_btn_panel_playerroom"},
    {"tap_btn_participate", {{"pc0", {"box: past the screen's right edge"}}}},
    {"tap_btn_playerroom"},
    {"tap_btn_puzzle_first", {{"pc0 android0", {"box: over grd_int_panel_buttons_back"}}}},
    {"tap_btn_set_pet"},
    {"tap_btn_social"},
    {"tap_btn_spray_object"},
    {"tap_btn_tourney"},
    {"tap_buy_slot"},
    {"tap_check_table"},
    {"tap_chest",
     {{"ios2048 android0 android2340 iphonex0", {"box: over its arrow 1", "box: over spr_int_pet_chest"}}}},
    {"tap_gate_rm_castlesquare"},
    {"tap_ho_2_gate"},
    {"tap_ho_2_repair"},
    {"tap_ho_chip_tourney",
     {{"pc0", {"arrow 1: its place stops short of itm_moonlitroad_tourneychip_2"}},
      {"android0", {"arrow 1: its place stops short of itm_moonlitroad_tourneychip_2"}}}},
    {"tap_ho_item"},
    {"tap_map_region", {{"android2340 iphonex0", {"box: over btn_int_map_town"}}}},
    {"tap_map_scroll",
     {{"pc0 android0 android2340 iphonex0", {"box: over obj_int_map_town_places"}},
      {"ios2048", {"box: over obj_int_map_town_places", "box: over spr_int_map_top_plaque"}}}},
    {"tap_monthly_tasks_locked_task1"},
    {"tap_quest_guide_1_icon"},
    {"tap_rm_2_repair"},
    {"tap_set_up_slot", {{"*", {"box: over btn_int_prm_slotshop_top_exit"}}}},
    {"tap_slot_table"},
    {"tap_zz_1_gate"},
    {"tap_zz_1_repair"},
    {"unlocked_player_room"},
    {"use_pet", {{"*", {"box: over its arrow 1"}}}},
    {"win_all_doors_tourney", {{"*", {"box: over btn_int_tourney_mid_door_1"}}}},
    {"win_ho_carriage"},
};

}  // namespace curio::test
