/*
 * Keeps one collection set on the bottom edge and lets the player open, use or drag it. The set
 * comes from the player's documents in Load, or from the state message in OnSetStateChanged; both
 * leave its name and state in set_ and set_state_, on which Show, Tap and OnDrop branch.
 * ReadComponents keeps the names of the parts, so that gaining one lights the task glow. For a
 * whole set, tap and drop both lead to Use, which fires the set's event.
 */
#include "game/hud/buttons/set_button.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/quests/quests.h"
#include "game/models/content_model.h"
#include "game/models/find_model.h"
#include "game/ports/boxes.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"

namespace curio::hud {
namespace {

constexpr int kPlace = 3;
constexpr std::string_view kFirstSet = "mtg_compass";
constexpr std::string_view kFirstTapQuest = "tap_btn_mtg_1st";

std::string FrameOf(std::string_view set) { return Concat("assets/content/", set, "/frame_a"); }

}  // namespace

void SetButton::Init() {
  InitButton([this] { Tap(); });
  // A drag is no tap: the press is let go of, so that the release after the drop does nothing.
  button()
      .SetHandler(Trigger::kDragStart, [this] { button().Fire(Trigger::kLeave); })
      .SetHandler(Trigger::kDrop, [this] { OnDrop(); });
  PlaceOnBottomEdge(kPlace);
  Forget();

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonMTGShow = [this](bool loading, bool force) {
    // Load also subscribes to the state changes, so a show without loading works with whatever set
    // is already held.
    if (loading) Load();
    Show(force);
  };
  hud.ButtonMTGHide = [this] { SlideOut(); };
  hud.ButtonMTGFxTaskHide = [this] { SetPresent(task_glow(), false); };
}

SetButton::SetState SetButton::ParseState(std::string_view text) {
  if (text == "MTGS_Current") return SetState::kCurrent;
  if (text == "MTGS_Collected") return SetState::kCollected;
  // Any other text becomes kNone, which Show treats like a closed set: nothing appears unless the
  // show is forced.
  return text == "MTGS_Closed" ? SetState::kClosed : SetState::kNone;
}

// Of several sets in hand, the last by name is held.
void SetButton::Load() {
  const Value sets = documents().Run(DbQuery::FindAll("player/mtgs:name")).result;
  for (const Value& set : sets.Items()) {
    const SetState state = ParseState(set["state"].TextView());
    if (state != SetState::kCurrent && state != SetState::kCollected) continue;
    set_ = set["name"].Text();
    set_state_ = state;
  }
  ReadComponents();
  SubscribeToMessage("Event_Logic_MTGStateChanged", &SetButton::OnSetStateChanged);
}

Value SetButton::Rules() const { return documents().Run(DbQuery::Find("mtgs:name").Like(set_)).result; }

void SetButton::ReadComponents() {
  const Value components = Rules()["comps"];
  // Without components the old list stays, and neither the count subscription nor the glow's
  // resource is set up.
  if (components.IsNothing()) return;
  components_.clear();
  for (const Value& component : components.Items()) components_.push_back(component["name"].Text());
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &SetButton::OnItemCountChanged);
  completed_glow().SetResource(Concat("assets/content/", set_, "/effects/", GetObjectName(set_), "_collected_icon"));
}

void SetButton::Show(bool force) {
  // The kind of room is checked first, so even a forced show does nothing in a room prefixed "int"
  // or "ho".
  const std::string room_kind = GetObjectPrefix(scene().rooms().current());
  if (room_kind == "int" || room_kind == "ho") return;

  const bool collected = set_state_ == SetState::kCollected;
  if (collected || set_state_ == SetState::kCurrent) {
    icon().SetResource(FrameOf(set_)).LoopClip(collected ? "icon_fill" : "icon_empty").SetVisible(true);
    if (collected) SetLit(completed_glow(), true);
    button().SetDraggable(collected);
  } else if (force) {
    // An empty frame, for the first set to fly into.
    icon().SetResource(FrameOf(kFirstSet)).SetPlaying(false).SetVisible(false);
  } else {
    return;
  }
  SlideIn();
}

void SetButton::Forget() {
  SetPresent(completed_glow(), false);
  button().SetDraggable(false);
  set_.clear();
  set_state_ = SetState::kNone;
  components_.clear();
  // Only the count message is dropped. The subscription to state changes stays, so that the next
  // set can bring the button back.
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &SetButton::OnItemCountChanged);
}

void SetButton::OnSetStateChanged(const Value& params) {
  set_ = params["name"].Text();
  set_state_ = ParseState(params["state"].TextView());
  if (set_state_ == SetState::kClosed) {
    Forget();
    SlideOut();
    return;
  }
  // The parts are read only while the list is empty; Forget empties it when a set closes, so the
  // next current set reads its own.
  if (set_state_ == SetState::kCurrent && components_.empty()) ReadComponents();
  Show(/*force=*/false);
}

void SetButton::OnItemCountChanged(const Value& params) {
  const bool is_component = std::ranges::find(components_, params["name"].TextView()) != components_.end();
  // Only a gain lights the glow: a delta of 1 does, a delta of -1 leaves it as it was.
  if (is_component && params["delta"].Int() > 0) SetLit(task_glow(), true);
}

void SetButton::Tap() {
  SetPresent(task_glow(), false);
  if (set_state_ == SetState::kCurrent) {
    OpenDevice();
  } else if (set_state_ == SetState::kCollected) {
    // Using a set opens the next part of the map, which must be on the device.
    if (FindModel<ContentModel>(modules())->HasContentToDownload()) {
      OfferDownload();
    } else {
      GoAndUse();
    }
  }
}

void SetButton::OpenDevice() {
  if (IsCurrent(logic().quests().GetQuestState(kFirstTapQuest))) {
    logic().quests().TryCompleteQuest(kFirstTapQuest, /*silent=*/true);
  }
  logic().map_objects().SetLastSlotPos();
  Int<SceneOperations>().DialogMTGShow(set_);
}

void SetButton::OfferDownload() {
  CommonDialogParams params;
  params.trg_accept = [this] {
    Int<BoxOperations>().DialogCommonHide(BoxKind::kConfirmation, "content_update");
    FindModel<ContentModel>(modules())->TryDownloadPackets();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "content_update", params);
}

void SetButton::GoAndUse() {
  SetLit(completed_glow(), false);
  const std::string location = Rules()["location"].Text();
  // The name is captured by copy, because the action may run much later, when set_ can already
  // hold another set or be empty.
  const Action use = [this, set = set_] { Use(set); };
  if (scene().rooms().current() == location) {
    use();
  } else {
    // Subscribing comes before the move, so the room's opening event cannot pass unheard.
    // Once::kYes keeps later visits to the room from using the set again.
    bus().AddSubscriber(location, "opn_" + location, use, Once::kYes);
    logic().map_rooms().GotoRm(location);
  }
}

// A whole set dropped on its place in the room that holds it is used there.
void SetButton::OnDrop() {
  if (set_state_ != SetState::kCollected) return;
  const std::string location = Rules()["location"].Text();
  // The gate belongs to the set's own room, so a drop in any other room is ignored before the
  // overlap is tested.
  if (scene().rooms().current() != location) return;
  if (!button().Intersects(Concat("obj_", MainName(location, set_), "_gate"))) return;
  SetLit(completed_glow(), false);
  Use(set_);
}

void SetButton::Use(const std::string& set) {
  SlideOut();
  logic().map_objects().SetLastSlotPos(set);
  bus().CallEventHandler("mtg_used:" + set);
}

}  // namespace curio::hud
