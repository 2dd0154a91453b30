/*
 * Collects the facts about a hidden-object scene before play and takes the player into one. Each
 * way in first asks by a message whether the scene may start; only after a yes is the window queue
 * frozen, the room loaded and the switch made. The tournament way also keeps the counts from its
 * answer in shared state, which GetHoInfoTourney reads, so that method has something to report
 * only after an accepted start.
 */
#include "game/logic/map/scene_entry.h"

#include "engine/documents/documents.h"
#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/database/scene_queries.h"
#include "game/database/settings_queries.h"
#include "game/database/tournament_queries.h"
#include "game/loaders/content_loaders.h"
#include "game/logic/map/find_effect.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/ports/scenes.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/screens.h"
#include "game/ui/window_queue.h"

namespace curio {

void SceneEntry::Init() {
  bus().AddSubscriber("mtg_used_start", [this] { AnimMTGStart(); });
  bus().AddSubscriber("mtg_used_end", [this] { AnimMTGEnd(); });
}

void SceneEntry::AnimMTGStart() { window_queue().FreezeWindowQueue(true); }

void SceneEntry::AnimMTGEnd() { window_queue().FreezeWindowQueue(false); }

HoInfo SceneEntry::GetHoInfo(std::string_view scene) {
  const Value record = documents().Run(DbQuery::Find("map:name").Like(scene)).result;
  HoInfo info{.room_name = std::string(scene),
              .event = record["event"].AsText(),
              .reward_coins = record["reward_coins"].AsInt()};
  for (const ItemCount& reward : ParseItemCounts(record["reward_items"])) {
    const std::optional<ItemInfo> item = database().items().GetItemInfo(reward.name);
    // An item that is unknown, or whose record says nothing about being unlocked, counts as locked
    // and is left out.
    if (item && item->unlocked.value_or(false)) info.reward_items.push_back({reward.name, item->res, reward.count});
  }
  ReadToolsAndHint(info);
  ReadProgress(info);
  return info;
}

HoInfo SceneEntry::GetHoInfoPlayerRoom(std::string_view scene) {
  HoInfo info = GetHoInfo(scene);
  info.event.reset();
  return info;
}

TourneyHoInfo SceneEntry::GetHoInfoTourney(std::string_view room) {
  TourneyHoInfo info;
  // ReadProgress is not called for a tournament, so the level and the best results stay 0. The
  // number of tasks comes from the last start instead of the level table.
  ReadToolsAndHint(info);
  info.room_name = room;
  info.items_count = tourney_.item_count;
  info.chip_count = tourney_.chip_count;
  info.ho_name = tourney_.ho_name;
  return info;
}

void SceneEntry::ReadToolsAndHint(HoInfo& info) {
  info.hint_time = database().settings().GetLogicSettings("ho_hint_reload_time").Number();
  for (const Value& record : database().items().GetItemsByType("IT_HoTool")) {
    // A tool without item info is skipped, while one with info but no count is listed with the
    // count absent.
    if (const auto tool = database().items().GetItemInfo(record["name"].Text()))
      info.tools.push_back({tool->name, tool->res, tool->count});
  }
}

void SceneEntry::ReadProgress(HoInfo& info) {
  // The lookup goes by info.room_name, so the caller must have set that field first.
  const PlayerSceneInfo saved = database().scenes().GetPlayerHoInfo(info.room_name);
  info.level = saved.level;
  info.level_exp = saved.exp;
  info.best_exp = saved.best_exp;
  info.best_time = saved.best_time;

  const auto row_of = [this](int level) {
    return documents().Run(DbQuery::Find("logic_settings_ho_levels:level").Like(level)).result;
  };
  const Value row = row_of(saved.level);
  info.items_count = row["items_count"].Int();
  info.cooldown_price = ParseItemPrice(row["cooldown_price"]).value_or(ItemPrice{});
  info.level_exp_min = row["experience"].Int();
  // A missing row for the next level falls back to this level's own bound. If level 4 starts at
  // 300 and level 5 at 500, the bounds are 300 and 500; with no level 5 they are 300 and 300.
  info.level_exp_max = row_of(saved.level + 1)["experience"].Int(info.level_exp_min);
}

void SceneEntry::GotoHo(std::string_view scene, std::string_view skin) {
  // The position is noted before any check, so it is kept even when the scene cools down or may
  // not start.
  logic().map_objects().SetLastSlotPos(scene);
  if (time_events().Exists(CooldownEventOf(scene))) {
    // Adding comes first because HoCooldownTimerShow ignores a scene that has no button yet.
    logic().scene_cooldowns().HoCooldownTimerAdd(scene);
    logic().scene_cooldowns().HoCooldownTimerShow(scene);
    if (auto* tutorial = modules().Find<TutorialPort>("tutorial")) tutorial->Execute("tap_ho_cooldown", "first", scene);
    return;
  }
  // A refusal is passed over in silence here, unlike in GotoHoPlayerRoom, which explains it.
  if (MessageSend("Request_Logic_TryStartHo", Record{{"room_name", scene}})["result"].Flag())
    EnterOwnScene(scene, skin);
}

void SceneEntry::GotoHoPlayerRoom(std::string_view scene, std::string_view skin, std::optional<std::string> user_id) {
  if (!user_id) user_id = cmn().info().GetUserId();
  logic().map_objects().SetLastSlotPos(scene);
  if (MessageSend("Request_Logic_TryStartHo", Record{{"room_name", scene}, {"userId", user_id}})["result"].Flag()) {
    EnterOwnScene(scene, skin);
  } else {
    ExplainRefusal(scene);
  }
}

void SceneEntry::GotoHoTourney(std::string_view room) {
  // Cleared before any check, so that a start that is refused leaves empty counts and not those of
  // an earlier one.
  tourney_ = {};
  if (time_events().Exists("tournament_stage_cooldown")) return;
  const Value answer = MessageSend("Request_Tournament_TryStartHo", Record{{"room_name", room}});
  const bool running = database().tournament().GetSocialCurrentTournamentValue("state").Text() == "current";
  // A yes alone is not enough: the tournament must also be in its current state. Otherwise its
  // screen opens and no scene is loaded.
  if (!answer["result"].Flag() || !running) {
    screens().TourneyTopOpen();
    return;
  }

  TourneyScenesModule* scenes = LoadTourneyScenes();
  // An accepted answer that leaves out a count stands for 1, whereas the 0 in TourneyStart means
  // that no start was accepted.
  tourney_ = {answer["ho_name"].Text(), answer["item_count"].Int(1), answer["chip_count"].Int(1)};
  // This check stands before the freeze, so that without the module the player stays on the map
  // with the window queue untouched.
  if (!scenes) return;
  window_queue().FreezeWindowQueue(true);
  scenes->Load(tourney_.ho_name);
  SwitchToScene(tourney_.ho_name, tourney_.ho_name);
}

TourneyScenesModule* SceneEntry::LoadTourneyScenes() {
  // The flag is set only by a load that succeeds, so after a failure the next call tries again.
  if (!loaded_mod_tourneys_hos_) {
    loaded_mod_tourneys_hos_ =
        modules().LoadAndInit("assets/content/tourneys/mod_tourneys_hos", "tourneys_hos") != nullptr;
  }
  return modules().Find<TourneyScenesModule>("tourneys_hos");
}

void SceneEntry::EnterOwnScene(std::string_view scene, std::string_view skin) {
  // The room's name carries the skin but the scene's does not: scene "ho_attic" with skin "_snow"
  // loads and enters "ho_attic_snow", while the map object clicked is still "ho_attic".
  const std::string room = Concat(scene, skin);
  window_queue().FreezeWindowQueue(true);
  modules().Find<HoLoader>("hos")->Load(room);
  SwitchToScene(scene, room);
}

void SceneEntry::SwitchToScene(std::string_view scene, std::string_view room) {
  // Takes the name without the skin, as the map's objects know it. A tournament scene has no skin,
  // so its caller passes the same name twice.
  logic().map_objects().MapObjectClicked(scene);
  logic().rewards().AutoLoot();
  Int<HudOperations>().PanelMorphsHide();
  if (auto* play = modules().Find<HoPlayPort>("int_ho")) play->Enter();
  cmn().rooms().GotoRoom(room, {.dontsave = true});
  logic().find_effect().FindEffectHide();
}

// In its own season, a scene of a player room can only have been refused because it is cooling down.
void SceneEntry::ExplainRefusal(std::string_view scene) {
  const auto text_of = [this](std::string_view name) { return strings().Get(Concat("str_", name)); };
  const std::optional<std::string> event = database().map().GetMapObjectEvent(scene);
  CommonDialogParams params;
  // A scene whose event is the one now running was refused for its cooldown; any other is told
  // when its event takes place.
  if (event == logic().GetCurrentEvent()) {
    const std::optional<std::string> room = database().map().GetMapObjectParent(scene);
    params.id_header = "str_int_dialog_common_information_top_header_prhocooldown";
    // A scene that no room of the map holds has no gate there to show its time on.
    params.id_description =
        room ? strings().Get("str_int_dialog_common_information_mid_description_prhocooldown",
                             {text_of(scene), text_of(*room)})
             : strings().Get("str_int_dialog_common_information_mid_description_prhocooldown_later", {text_of(scene)});
  } else {
    // These two scenes get a birthday wording of their own; the header is the same for both
    // wordings.
    const bool birthday = scene == "ho_manygifts" || scene == "ho_eventtw20years";
    params.id_header = "str_int_dialog_common_information_top_header_prhonotevent";
    // An event called "spring" is looked up as "str_spring_eventtime".
    params.id_description =
        strings().Get(birthday ? "str_int_dialog_common_information_mid_description_prhonoevent_birthday"
                               : "str_int_dialog_common_information_mid_description_prhonotevent",
                      {text_of(scene), text_of(event.value_or("") + "_eventtime")});
  }
  // Closes the dialog by the same kind and name under which the next line opens it.
  params.trigger = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty"); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
}

}  // namespace curio
