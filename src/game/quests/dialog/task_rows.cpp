/*
 * Fills the three task rows of the quest dialog, turning each task's type into a picture, a text,
 * a counter and a way to the place where the task is done. Show lays out a quest: LookOf gives
 * each used row its icon and way, the find buttons are wired, and Refresh then writes what may
 * change later. Refresh can run alone as counts move, but it counts on an earlier Show of the same
 * quest, since it leaves icons and ways alone. The ways are closures over this object that run
 * later, so it must outlive them.
 */
#include "game/quests/dialog/task_rows.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/object.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/logic/map/navigation.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/boxes.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {

constexpr double kTextY = 46;
// RefreshRow moves the text between 46 and 38 as the find button goes and comes.
constexpr double kTextYWithFind = 38;
constexpr double kMinFindWidth = 80;

constexpr std::string_view kItemTasks[] = {"QTT_GetItem", "GQTT_GetItem"};
// The comparison is exact, and the two families spell their endings differently ("HO" but "Ho"),
// so both spellings are listed.
constexpr std::string_view kSearchTasks[] = {"QTT_CompleteHO", "GQTT_CompleteHo", "QTT_CompleteZZ", "GQTT_CompleteZz"};
// OffersFind goes by this list and not by the look, so a type added here needs its branch in
// LookOf as well.
constexpr std::string_view kOtherTasksWithFind[] = {
    "QTT_EnterLocation",    "QTT_UnlockBuilding", "QTT_MapObjectClick", "QTT_CompleteQuestList",
    "GQTT_GetAirshipScore", "QTT_UnlockRoom",     "QTT_OpenRoomChest"};

bool IsAmong(const QuestTaskInfo& task, const auto& types) { return std::ranges::count(types, task.type) > 0; }

}  // namespace

// A lesson's record may say where it is met (`find`): a task that waits for it leads there.
struct LessonPlace {
  // A new place takes three edits: a value here, its word in kPlaces and its case in PlaceLook.
  // The switch there has no default, so a value without a case would get an icon but no way.
  enum Where {
    kSlot,
    kRoom,
    kCard,
    kPortraits,
    kTourney,
    kTourneyHall,
    kAmulets,
    kPuzzles,
    kItemCard,
    kItemToSpare,
    kPet,
    kMonthlyTasks,
    kLockedTask
  };
  Where where;
  // What it names hangs on `where`: a map slot, a control of the room or of the tourney, or an
  // item. The other places ignore it.
  std::string target;
  // May be empty. A slot then falls back on its map icon; for the other places the row shows
  // neither icon nor back.
  std::string icon;
};

namespace {

using Place = std::pair<std::string_view, LessonPlace::Where>;
constexpr Place kPlaces[] = {
    {"slot", LessonPlace::kSlot},
    {"player_room", LessonPlace::kRoom},
    {"player_card", LessonPlace::kCard},
    {"portraits", LessonPlace::kPortraits},
    {"tourney", LessonPlace::kTourney},
    {"tourney_hall", LessonPlace::kTourneyHall},
    {"amulets", LessonPlace::kAmulets},
    {"puzzles", LessonPlace::kPuzzles},
    {"item_card", LessonPlace::kItemCard},
    {"spare_item", LessonPlace::kItemToSpare},
    {"pet", LessonPlace::kPet},
    {"monthly_tasks", LessonPlace::kMonthlyTasks},
    {"monthly_locked_task", LessonPlace::kLockedTask},
};

}  // namespace

// Reads the lesson's record on each call, both when a row is laid out and when a refresh decides
// on its find button. Both callers thus agree on whether the lesson has a place.
std::optional<LessonPlace> TaskRows::PlaceOf(const QuestTaskInfo& task) {
  if (task.type != "QTT_CompleteQuest") return std::nullopt;
  const Value find = documents().Run(DbQuery::Find("quests:name").Like(task.target).Select("find")).result;
  const auto* place = std::ranges::find(kPlaces, find["place"].TextView(), &Place::first);
  // A word outside the table counts as no place: LookOf then takes the quest's own icon, and
  // OffersFind offers no button.
  if (place == std::end(kPlaces)) return std::nullopt;
  return LessonPlace{place->second, find["target"].Text(), find["icon"].Text()};
}

bool TaskRows::IsCounted(const QuestTaskInfo& task) {
  return IsAmong(task, kItemTasks) || task.type == "QTT_GetGold" || task.type == "QTT_GetDiamonds";
}

// Sets all three rows on each call, used or not, because the same objects serve quest after quest.
// Tasks past the third are not shown: a quest with five fills rows 1 to 3.
void TaskRows::Show(const QuestSheet& quest, const Callback<void(Action)>& on_find) {
  for (std::size_t index = 0; index < kRowCount; ++index) {
    const bool used = index < quest.tasks.size();
    const Look look = used ? LookOf(quest.tasks[index]) : Look{};
    Part("spr", index, "_icon").SetResource(look.icon);
    // A back without a picture would stand as an empty frame, so it needs both the look's wish and
    // an icon.
    Part("spr", index, "_back").SetVisible(look.plate && !look.icon.empty());
    if (!used) {
      Part("obj", index).Detach();
      continue;
    }
    // An earlier quest with fewer tasks may have detached this row, so it is attached again each
    // time.
    Part("obj", index).AttachTo("obj_int_dialog_quest_mid");
    const Object find = Part("btn", index, "_find");
    layout().FitButton(find, SmallButton(kMinFindWidth));
    // The tap hands the way over and does not run it. Both captures are copies, as `look` ends
    // with this pass of the loop while the button stays.
    taps().SetTapTrigger(find, [on_find, navigate = look.navigate] { on_find(navigate); });
  }
  Refresh(quest);
}

// Bounded by both numbers, since a quest may have fewer tasks than rows or more.
void TaskRows::Refresh(const QuestSheet& quest) {
  for (std::size_t index = 0; index < std::min(kRowCount, quest.tasks.size()); ++index) RefreshRow(quest, index);
}

void TaskRows::RefreshRow(const QuestSheet& quest, std::size_t index) {
  const QuestTaskInfo& task = quest.tasks[index];
  // The core keeps no counts for a generated quest until it is accepted.
  const bool counts_held = task.type == "GQTT_GetItem" && quest.state == QuestState::kAvailable;
  const int count = counts_held ? database().items().GetItemCount(task.target) : task.count_current;
  // Uses the count chosen above, not the task's own, so an offered quest whose items are already
  // in the bag shows no find button.
  const bool find = !task.completed && !task.locked && OffersFind(quest.name, task, count);

  Part("txt", index, "_description").SetText(TextOf(quest, index)).SetY(find ? kTextYWithFind : kTextY);
  // More than asked are shown held to the goal: "3 of 2" would read as a fault.
  Part("txt", index, "_count")
      .SetParam(0, std::min(count, task.count_need))
      .SetParam(1, task.count_need)
      .SetVisible(!task.completed);
  Part("spr", index, "_check").SetVisible(task.completed);
  Part("btn", index, "_find").SetShown(find);
}

// The argument is passed only when the quest has text keys and the task has a target. Searches get
// the slot's name with its skin added, so that the text names the scene as it now looks.
std::string TaskRows::TextOf(const QuestSheet& quest, std::size_t index) {
  const QuestTaskInfo& task = quest.tasks[index];
  std::optional<std::string> argument;
  if (quest.HasTextKeys() && !task.target.empty()) {
    argument = IsAmong(task, kSearchTasks) ? WithSkin(task.target) : task.target;
  }
  return markup().GetColoredString(quest.TaskId(index), "task", argument);
}

bool TaskRows::OffersFind(const std::string& quest, const QuestTaskInfo& task, int count) {
  // A row that already reads as done, as an offered quest's deed done before it does, has nowhere left to lead.
  if (count >= task.count_need) return false;
  // Past this branch there are only item tasks, so the quest names below hold back the button for
  // items alone. An item task in any other quest always offers it.
  if (!IsAmong(task, kItemTasks)) {
    return IsAmong(task, kSearchTasks) || IsAmong(task, kOtherTasksWithFind) || PlaceOf(task).has_value();
  }
  // In these quests a tutorial shows the way first.
  if (quest == "qst_vampire_1") return logic().quests().IsQuestCompleted("win_ho_hidingplace");
  if (quest == "qst_guide_4") return logic().quests().IsQuestCompleted("tap_btn_laboratory");
  return quest != "qst_trina_first";
}

// The order of the branches matters: the generated searches without a target must be caught before
// the general search branch, which would look up a map icon for an empty name. A type that no
// branch knows gives an empty look.
TaskRows::Look TaskRows::LookOf(const QuestTaskInfo& task) {
  const std::string& type = task.type;
  const std::string& target = task.target;
  if (IsAmong(task, kItemTasks)) return ItemLook(task);
  if (type == "GQTT_CompleteHo" && target.empty()) {
    return {"assets/content/icons_quests/ho_random", true, GoTo({LocationType::kHo, "random"})};
  }
  if (type == "GQTT_CompleteZz" && target.empty()) return RandomZoneLook();
  if (IsAmong(task, kSearchTasks)) return SlotLook(MapIcon(WithSkin(target)), target);
  if (type == "QTT_EnterLocation" || type == "QTT_UnlockBuilding") return SlotLook(MapIcon(target), target);
  if (type == "QTT_MapObjectClick") {
    // The map icon is a folder here and the picture in it bears the object's name. With no folder
    // the icon stays empty, rather than becoming a path that starts with a slash.
    const std::string folder = MapIcon(target);
    return SlotLook(folder.empty() ? "" : Concat(folder, '/', target), target);
  }
  if (type == "QTT_CompleteQuestList") return QuestListLook(target);
  if (type == "QTT_UnlockRoom") return RoomLook(target);
  if (type == "QTT_OpenRoomChest") return RoomChestLook(target);
  if (type == "GQTT_GetAirshipScore") return SlotLook("assets/content/icons_quests/steering_wheel", "bld_wyverntower");
  // Gold and diamonds have no way, in keeping with OffersFind, which gives them no button.
  if (type == "QTT_GetGold") return {"assets/content/items_cmn/coins"};
  if (type == "QTT_GetDiamonds") return {"assets/content/items_cmn/diamonds"};
  // Asked before the plain lesson below, since a lesson with a known place has both an icon and a
  // way.
  if (const std::optional<LessonPlace> place = PlaceOf(task)) return PlaceLook(*place);
  if (type == "QTT_CompleteQuest") {
    return {documents().Run(DbQuery::Find("quests:name").Like(target).Select("icon_res")).result.Text()};
  }
  return {};
}

// Items are drawn without a back, unlike the looks made by SlotLook. An item without a picture
// resource gives an empty icon.
TaskRows::Look TaskRows::ItemLook(const QuestTaskInfo& task) {
  const std::string& item = task.target;
  Look look{database().items().GetItemRes(item).value_or("")};
  if (task.type == "GQTT_GetItem" && (item == "essence" || item == "postcard")) {
    look.navigate = GoTo({LocationType::kGetPostOrDust, item});
  } else {
    // The location is looked up at the tap, not when the row is drawn, so it fits the state of the
    // game at that moment.
    look.navigate = [this, item] { logic().navigation().GotoObject(logic().navigation().FindItemLocation(item)); };
  }
  return look;
}

// The target holds quest names joined by '-', and the first one stands for the list: "a-b-c" is
// looked up as "a". Without a '-' the find gives npos and substr keeps the whole string.
TaskRows::Look TaskRows::QuestListLook(const std::string& quests) {
  const Value first = documents().Run(DbQuery::Find("quests:name").Like(quests.substr(0, quests.find('-')))).result;
  if (!first.Has("character")) return {first["icon_res"].Text(), true};
  const std::string giver = "chr_" + first["character"].Text();
  // The giver's picture lies in the folder of the giver's map icon, and the way leads to the
  // giver's slot.
  return SlotLook(Concat(MapIcon(giver), '/', giver), giver);
}

// A room of the player's is unlocked from the list of their rooms, where its picture is shown.
TaskRows::Look TaskRows::RoomLook(const std::string& room) {
  return {Concat("assets/content/player_room/rooms/", room), true,
          [this, room] { logic().navigation().GotoRoomInList(room); }};
}

// The chest waits in the room, where it is marked.
TaskRows::Look TaskRows::RoomChestLook(const std::string& room) {
  return {"assets/content/items_chests/wooden", true, [this, room] { logic().navigation().GotoRoomChest(room); }};
}

// The zone is drawn once, when the row is laid out, so repeated taps and refreshes keep the same
// goal. With no owned zone the tap opens a message box instead.
TaskRows::Look TaskRows::RandomZoneLook() {
  constexpr const char* kIcon = "assets/content/icons_quests/zz_random";
  std::vector<std::string> owned;
  for (const MapEntry& entry : database().map().GetMapObjects()) {
    if (entry.type == "zz" && database().map().GetMapObjectState(entry.name) == MapObjectState::kOwned) {
      owned.push_back(entry.name);
    }
  }
  if (!owned.empty()) return SlotLook(kIcon, random().Pick(owned));
  return {kIcon, true, [this] {
            CommonDialogParams box;
            box.id_header = "Error";
            box.id_description = "You are cheater! Not available zz!";
            Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", box);
          }};
}

TaskRows::Look TaskRows::PlaceLook(const LessonPlace& place) {
  Look look{place.icon, true};
  switch (place.where) {
    case LessonPlace::kSlot:
      // A building's lessons are met in its window, and a map object's look is its own unless the lesson gives one.
      return SlotLook(place.icon.empty() ? MapIcon(place.target) : place.icon, place.target);
    case LessonPlace::kRoom:
      look.navigate = GoTo({LocationType::kPlayerRoom, ""});
      // With a target the way has two steps. The closure takes a copy of the plain way before
      // look.navigate is replaced, so it does not call itself.
      if (!place.target.empty()) {
        // The control is pointed at once the room stands open.
        look.navigate = [this, open = look.navigate, point = GoTo({LocationType::kPlayerRoom, place.target})] {
          // The second step is handed over before the room is opened, so the opening event finds
          // it waiting.
          logic().navigation().OnTheWay("int_plr:opn_int_player_room", point);
          open();
        };
      }
      break;
    case LessonPlace::kCard:
      look.navigate = [this] { screens().PlayerOpen(); };
      break;
    case LessonPlace::kPortraits:
      look.navigate = [this] { OpenPortraits(); };
      break;
    case LessonPlace::kTourney:
      look.navigate = [this, control = place.target] { logic().navigation().GotoTourney(control); };
      break;
    case LessonPlace::kTourneyHall:
      look.navigate = [this] { logic().navigation().GotoTourneyHall(); };
      break;
    case LessonPlace::kAmulets:
      look.navigate = [this] { logic().navigation().GotoAmulets(); };
      break;
    case LessonPlace::kPuzzles:
      look.navigate = [this] { logic().navigation().GotoPuzzles(); };
      break;
    case LessonPlace::kItemCard:
      look.navigate = [this, item = place.target] { logic().navigation().GotoItemCard(item); };
      break;
    // With nothing to spare, the way leads to where a curio to spare is found, as essence's own way does.
    case LessonPlace::kItemToSpare:
      look.navigate = GoTo({LocationType::kGetPostOrDust, "essence"});
      break;
    case LessonPlace::kPet:
      look.navigate = GoTo({LocationType::kPet});
      break;
    case LessonPlace::kMonthlyTasks:
      look.navigate = [this] { logic().navigation().GotoMonthlyTasks(/*mark_locked=*/false); };
      break;
    case LessonPlace::kLockedTask:
      look.navigate = [this] { logic().navigation().GotoMonthlyTasks(/*mark_locked=*/true); };
      break;
  }
  return look;
}

// The portraits are chosen over the card, once it stands open.
void TaskRows::OpenPortraits() {
  constexpr std::string_view kOpened = "int_player:opened";
  // Subscribed before the card is asked to open, so that the event cannot pass unheard. It serves
  // one opening.
  const EventToken token = bus().AddSubscriber(
      kOpened,
      [this] {
        if (auto* picker = modules().Find<AvatarPickerPort>("int_dialog_player_avatars")) picker->Show();
      },
      Once::kYes);
  // If the card does not open, the subscriber is removed; otherwise the portraits would pop up at
  // some later, unrelated opening of the card.
  if (!screens().PlayerOpen()) bus().RemoveSubscriber(kOpened, token);
}

TaskRows::Look TaskRows::SlotLook(std::string icon, const std::string& slot) {
  return {std::move(icon), true, GoTo({LocationType::kSlot, slot})};
}

Action TaskRows::GoTo(LocationInfo location) {
  return [this, location = std::move(location)] { logic().navigation().GotoObject(location); };
}

std::string TaskRows::MapIcon(const std::string& object) {
  return database().map().GetMapObjectIconRes(object).value_or("");
}

std::string TaskRows::WithSkin(const std::string& slot) { return slot + logic().skins().GetSkinSlot(slot); }

// Indexes count from 0 and the scene's names from 1: prefix "spr", index 0 and part "_icon" give
// "spr_int_dialog_quest_mid_task_1_icon".
Object TaskRows::Part(std::string_view prefix, std::size_t index, std::string_view part) const {
  return Find(Concat(prefix, "_int_dialog_quest_mid_task_", index + 1, part));
}

}  // namespace curio::quests
