/*
 * Ties the cheat panel to the game: it wires the buttons, follows the game's interface events and
 * maps hot keys to the same actions. The event handlers record in seen_ what is open and show the
 * fitting button, and CheatActions reads those records when a button or key is pressed. Init comes
 * first at each level and asks the core whether cheats are on; if not, no button, event or key is
 * wired. Other modules can also add increase buttons and unlock placeholders, which are tracked
 * here by name.
 */
#include "game/devtools/cheat_panel.h"

#include <utility>

#include "engine/device.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/devtools/key_codes.h"
#include "game/logic/logic.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"
#include "game/ui/windows.h"

namespace curio::devtools {
namespace {

constexpr char kIncreaseTemplate[] = "btn_cheater_increase";
constexpr double kPlaceholderZ = 666;
constexpr double kPlaceholderScale = 20;
constexpr double kPlaceholderTextScale = 0.05;
constexpr double kPlaceholderFontSize = 20;

// The checks run in order, so a slot with both "zz_" and "ho_" in its name is marked "UZ".
std::string PlaceholderLabel(std::string_view slot) {
  if (Contains(slot, "zz_")) return "UZ";
  if (Contains(slot, "ho_")) return "UH";
  if (Contains(slot, "rm_")) return "UR";
  return "U";
}

}  // namespace

void CheatPanel::Init() {
  // Off until the core says otherwise, so a yes from an earlier level does not carry over.
  enabled_ = false;
  if (MessageSend("Request_Logic_IsCheatsEnabled")["result"].Flag()) {
    enabled_ = true;
    open_ = false;
    WireControls();
    SubscribeContext();
    SubscribeToMessage("Event_Logic_CheatKeyPressed", &CheatPanel::HotKey);
    Find("btn_cheater").SetHandler(Trigger::kPress, [this] { Switch(); });
    Find("cheater").AttachTo(scene().level_root());
    if (device().IsIphoneX()) Find("btn_cheater_orientation").SetShown(true);
    entries_.Init();
    // Drops the names only; no object is deleted here.
    increase_buttons_.clear();
  }
  // Done with cheats off too, because AddCheatUnlockMapObj records placeholders without asking
  // enabled_.
  placeholders_.clear();
  placeholders_shown_ = false;
  log_.Init();
  actions_.Init();
  const double scale = cmn().GetInterfaceScale();
  Find("cheater").SetScale(scale, scale);
}

void CheatPanel::WireControls() {
  // One row for each button with a fixed action. The actions hold this, so the panel must outlive
  // any press on these objects.
  const std::pair<const char*, Action> presses[] = {
      {"btn_cheater_exp", [this] { actions_.Exp(); }},
      {"btn_cheater_coin", [this] { actions_.Coin(); }},
      {"btn_cheater_diamond", [this] { actions_.Diamond(); }},
      {"btn_cheater_postcard", [this] { actions_.Postcard(); }},
      {"btn_cheater_medallionpet", [this] { actions_.Medallionpet(); }},
      {"btn_cheater_ho", [this] { actions_.Ho(); }},
      {"btn_cheater_ho_level", [this] { actions_.HoLvl(); }},
      {"btn_cheater_ho_mode", [this] { actions_.HoMode(); }},
      {"btn_cheater_zz", [this] { actions_.Zz(); }},
      {"btn_cheater_quest", [this] { actions_.Quest(); }},
      {"btn_cheater_daily_quest", [this] { actions_.DailyQuest(); }},
      {"btn_cheater_craft", [this] { actions_.CraftItem(); }},
      {"btn_cheater_ho_event_coold", [this] { actions_.HoEventDropCooldowns(); }},
      {"btn_cheater_reset", [this] { actions_.Reset(); }},
      {"btn_cheater_john", [this] { actions_.John(); }},
      {"btn_cheater_ghost", [this] { actions_.Ghost(); }},
      {"btn_cheater_ghost_groupe", [this] { actions_.GhostGroupe(); }},
      {"btn_cheater_disable_save", [this] { actions_.DisableSave(); }},
      {"btn_cheater_video", [this] { actions_.Video_Test(); }},
      {"btn_cheater_orientation", [this] { actions_.InterfaceOrientation(); }},
      {"btn_cheater_tab", [this] { Tab(); }},
      {"btn_cheater_map_obj", [this] { ToggleMapObj(); }},
      {"btn_cheater_log", [this] { log_.LogShow(); }},
      {"btn_cheater_sendlog", [this] { log_.SendLog(); }},
  };
  for (const auto& [object, action] : presses) Find(object).SetHandler(Trigger::kPress, action);
}

// Shows one completion button and hides the rivals the caller lists; a button that is not listed
// keeps its state.
void CheatPanel::ShowOnly(std::string_view button, std::initializer_list<const char*> hidden) {
  Find(button).SetShown(true);
  for (const char* other : hidden) Find(other).SetShown(false);
}

void CheatPanel::SubscribeContext() {
  EventBus& events = bus();
  events.AddSubscriber("interface:ho_start", [this](const Value& start) {
    for (const char* button : {"btn_cheater_ho", "btn_cheater_ho_level", "btn_cheater_ho_mode"})
      Find(button).SetShown(true);
    for (const char* button : {"btn_cheater_zz", "btn_cheater_quest", "btn_cheater_daily_quest"})
      Find(button).SetShown(false);
    // The record is set before ShowModeOf reads it through the optional, which must not be empty
    // there.
    seen_.running_scene = start["name_ho"].Text();
    actions_.ShowModeOf(*seen_.running_scene);
  });
  events.AddSubscriber("interface:ho_finish", [this] {
    for (const char* button : {"btn_cheater_ho", "btn_cheater_ho_level", "btn_cheater_ho_mode"})
      Find(button).SetShown(false);
    seen_.running_scene.reset();
  });
  events.AddSubscriber("interface:zz_show", [this](const Value& zone) {
    ShowOnly("btn_cheater_zz", {"btn_cheater_ho", "btn_cheater_quest", "btn_cheater_daily_quest"});
    seen_.zoom_zone = zone.Text();
  });
  events.AddSubscriber("interface:zz_hide", [this] {
    seen_.zoom_zone.reset();
    Find("btn_cheater_zz").SetShown(false);
  });
  events.AddSubscriber("interface:quest_show", [this](const Value& quest) {
    ShowOnly("btn_cheater_quest", {"btn_cheater_ho", "btn_cheater_zz", "btn_cheater_daily_quest"});
    seen_.quest = quest.Text();
  });
  events.AddSubscriber("interface:quest_hide", [this] {
    seen_.quest.reset();
    Find("btn_cheater_quest").SetShown(false);
  });
  events.AddSubscriber("interface:daily_quest_show", [this](const Value& quest) {
    ShowOnly("btn_cheater_daily_quest", {"btn_cheater_ho", "btn_cheater_zz", "btn_cheater_quest"});
    seen_.daily_quest = quest.Text();
  });
  events.AddSubscriber("interface:daily_quest_hide", [this] {
    seen_.daily_quest.reset();
    Find("btn_cheater_daily_quest").SetShown(false);
  });
  events.AddSubscriber("int_social:john_is_friend", [this] {
    Find("btn_cheater_john").SetShown(true);
    // The bot state outlasts the level and the window, so the button is painted afresh each time
    // it appears.
    actions_.PaintJohn();
  });
  events.AddSubscriber("interface:social_hide", [this] { Find("btn_cheater_john").SetShown(false); });
  events.AddSubscriber("interface:btn_craft_show", [this](const Value& offer) {
    // An offer without an item's name changes neither the button nor the record.
    if (!offer.Has("name_item")) return;
    Find("btn_cheater_craft").SetShown(true);
    seen_.craft_item = offer["name_item"].Text();
  });
  events.AddSubscriber("interface:btn_craft_hide", [this] {
    seen_.craft_item.reset();
    Find("btn_cheater_craft").SetShown(false);
  });
  events.AddSubscriber("logic:room_opened", [this] { Find("btn_cheater_map_obj").SetShown(true); });
  events.AddSubscriber("logic:room_closed", [this] { Find("btn_cheater_map_obj").SetShown(false); });
  events.AddSubscriber("interface:int_dialog_album_show", [this] {
    Find("btn_cheater_ghost").SetShown(true);
    // With no current event the record holds an empty string rather than nothing, so the state can
    // be looked up without a further check.
    seen_.catchable_event = logic().GetCurrentEvent().value_or("");
    const CatchableCheatState* state = CatchableCheatOf(Int<CollectionOperations>(), *seen_.catchable_event);
    // The switch may still be on from an earlier visit to the album, whose closing hid this
    // button.
    if (state && state->on) Find("btn_cheater_ghost_groupe").SetShown(true);
  });
  events.AddSubscriber("interface:int_dialog_album_hide", [this] { actions_.CloseCatchables(); });
  events.AddSubscriber("int_plr:opn_int_player_room", [this] { Find("btn_cheater_ho_event_coold").SetShown(true); });
  events.AddSubscriber("int_plr:cls_int_player_room", [this] { Find("btn_cheater_ho_event_coold").SetShown(false); });
}

void CheatPanel::Switch() {
  open_ = !open_;
  Find("obj_cheater").SetShown(open_);
  if (open_) {
    // Rewritten at each opening, so the field shows the clock's real offset and not text left from
    // before.
    entries_.ShowOffset();
    meters_.Start();
  } else {
    // An entry left open would keep its keyboard up after the panel is hidden.
    entries_.CloseBoth();
    meters_.Stop();
  }
}

// Letters typed into a text field must not set off a cheat.
bool CheatPanel::IsTyping() const {
  // The port's type is deduced from the method passed in, so each call names just the module and
  // the question. A module that is not found counts as not editing.
  const auto editing = [this]<class Port>(const char* module, bool (Port::*is_editing)()) {
    auto* owner = modules().Find<Port>(module);
    return owner && (owner->*is_editing)();
  };
  // The first yes ends the search. The friend dialog is asked only while int_social is loaded, and
  // the letter window counts as typing for as long as it is shown.
  return editing("int_player", &PlayerNameEntryPort::IsPlayerNameEditing) ||
         (modules().IsLoaded("int_social") && editing("int_dialog_friend", &FriendSearchPort::IsFindUser)) ||
         editing("int_social", &FilterEntryPort::IsFilterEditing) ||
         editing("int_inventory", &FilterEntryPort::IsFilterEditing) ||
         editing("int_laboratory", &FilterEntryPort::IsFilterEditing) ||
         editing("int_dialog_puzzle_settings_reward", &FilterEntryPort::IsFilterEditing) ||
         editing("int_prm_top", &RoomNameEntryPort::IsRoomNameEditing) ||
         editing("review", &ReviewPort::IsReviewTextEditing) ||
         editing("int_dialog_invite_friend_facebook", &FilterEntryPort::IsFilterEditing) ||
         entries_.IsItemEntryOpen() || windows().GetWindowShown() == "int_dialog_letter";
}

void CheatPanel::HotKey(const Value& params) {
  if (IsTyping()) return;
  switch (params["key"].Int()) {
    case key::kF1:
      return actions_.Reset();
    case key::kF2:
      trace().Write("[CHEATS] click 'f2' ");
      return cmn().back_key().AndroidBackPressed();
    case key::kL:
      // The same key raises the scene's level while one runs, and the player's level otherwise.
      return seen_.running_scene ? actions_.HoLvl() : actions_.Exp();
    case key::kC:
      return actions_.Coin();
    case key::kD:
      return actions_.Diamond();
    case key::kW:
      return CompleteWhatIsOpen();
    case key::kP:
      return actions_.Postcard();
    case key::kM:
      return actions_.Medallionpet();
    case key::kU:
      trace().Write("[CHEATS] click 'U' ");
      // Listeners to the hot key hear of it before the test letter is made.
      bus().CallInstantEventHandler("cheater:hotkey", Record{{"key", "U"}});
      return actions_.SendMail();
    default:
      return;
  }
}

// By the records, whatever buttons are on show.
void CheatPanel::CompleteWhatIsOpen() {
  // The order decides when several records are set: a zoom zone shown during a running scene
  // leaves both, and the scene is completed. Each branch returns, so one press does one thing.
  if (seen_.running_scene) return actions_.Ho();
  if (seen_.zoom_zone) return actions_.Zz();
  if (seen_.quest) return actions_.Quest();
  if (seen_.daily_quest) return actions_.DailyQuest();
  if (seen_.craft_item) return actions_.CraftItem();
  const std::string room = scene().rooms().current();
  // Reached only when nothing is open to complete; outside the player's room the key then does
  // nothing.
  if (Contains(room, "int_player_room")) actions_.DropCooldownsInCore(room);
}

// Stands in for the Tab key by sending the message a key press sends. HotKey has no case for it,
// so it is meant for other listeners.
void CheatPanel::Tab() { MessageSend("Event_Logic_CheatKeyPressed", Record{{"key", key::kTab}}); }

void CheatPanel::AddBtnIncrease(std::string_view name, std::string_view parent, Action on_tap, Vec2 position,
                                double z) {
  if (!enabled_) return;
  const std::string button = Concat(kIncreaseTemplate, "_", name);
  // A second call with the same name keeps the first button, with its action, parent and place.
  if (Find(button).Exists()) return;
  // ObjectClone takes the name without its "btn_": "cheater_increase_x" is found afterwards as
  // "btn_cheater_increase_x". An empty parent puts the button in the panel's own hub.
  cmn().objects().ObjectClone(kIncreaseTemplate, Concat("cheater_increase_", name), true,
                              parent.empty() ? "hub_cheater" : parent);
  Find(button).SetShown(true).SetPosition(position).SetZ(z);
  // An empty action is replaced by one that does nothing, so the trigger can always be called.
  taps().SetTapTrigger(button, on_tap ? std::move(on_tap) : Action([] {}));
  increase_buttons_.emplace(name);
}

void CheatPanel::DelBtnIncrease(std::string_view name) {
  if (!enabled_) return;
  const Object button = Find(Concat(kIncreaseTemplate, "_", name));
  if (!button.Exists()) return;
  button.Delete();
  if (const auto found = increase_buttons_.find(name); found != increase_buttons_.end()) increase_buttons_.erase(found);
}

void CheatPanel::DelAllBtnIncrease() {
  // The set is emptied before the first deletion, and the loop walks the names taken out of it.
  for (const std::string& name : std::exchange(increase_buttons_, {}))
    Find(Concat(kIncreaseTemplate, "_", name)).Delete();
}

// Puts a hidden sprite where the map object's gate stands; a press on it asks the core to own the
// object. ToggleMapObj shows it later. Without a gate there is nothing to unlock and no sprite is
// made.
void CheatPanel::AddCheatUnlockMapObj(std::string_view main_name, std::string_view slot) {
  const Object gate = Find(Concat("obj_", main_name, "_gate"));
  if (!gate.Exists()) return;
  const std::string name = Concat("rep_", main_name, "_cheat_unlock");
  const Object placeholder = scene().Create(Kind::kSprite, name);
  placeholders_.push_back(name);
  // The press handler runs long after this call, so it needs its own string rather than a view of
  // the caller's.
  const std::string object(slot);
  placeholder.SetPosition(gate.position())
      .SetZ(kPlaceholderZ)
      .SetResource("assets/content/cheater/editor_back")
      .SetScale(kPlaceholderScale)
      .SetVisible(false)
      .SetActive(false)
      .SetInput(false)
      .SetHandler(Trigger::kPress, [this, placeholder, object] {
        placeholder.Delete();
        MessageSend("Request_Logic_CheatOwnMapObject", Record{{"name", object}});
      });
  placeholder.AttachTo(Concat("rep_", main_name));
  // The label hangs under a sprite scaled 20 times, and its own 0.05 undoes that: 20 * 0.05 = 1.
  // It takes no input, so presses are left to the sprite.
  const Object label = scene().Create(Kind::kText, Concat(name, "_text"), placeholder);
  label.SetRaw(true)
      .SetText(PlaceholderLabel(slot))
      .SetFontSize(kPlaceholderFontSize)
      .SetScale(kPlaceholderTextScale)
      .SetTextColor({1, 0, 0})
      .SetInput(false);
  // The style is read back, changed in its font alone and set again, which keeps the size and
  // colour given above.
  TextStyle style = label.style();
  style.font = "assets/fonts/qmfont";
  label.SetStyle(style);
}

void CheatPanel::ToggleMapObj() {
  placeholders_shown_ = !placeholders_shown_;
  // A pressed placeholder deletes itself but its name stays in the list, so IfPresent has to pass
  // over those that are gone.
  for (const std::string& name : placeholders_) Find(name).IfPresent().SetShown(placeholders_shown_);
}

}  // namespace curio::devtools
