/*
 * Keeps the marker and the tap of each quest giver in step with the quests, and announces their
 * changes on the bus. Live messages and the replay at boot meet in Handle, which looks the quest
 * up and passes it to the handler of its new state. Most handlers first set the marker and the tap
 * and then announce the event. The loading flag travels with the report and decides whether that
 * event is queued or called straight away.
 */
#include "game/logic/quests/quest_states.h"

#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/trace.h"
#include "game/database/quest_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/object_states.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/runtime/controller.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

constexpr std::string_view kGuide = "guide";
// Her marker and her tap outlast a quest of hers while another is on offer or in hand, whose report may have come
// first.
constexpr std::string_view kTrina = "trina";
constexpr Color kGeneratedMarkColor{0, 0.82, 0.99};

void QuestMarkChrAnim(const Object& mark) {
  // Both tracks last 1.8 seconds and end on the value they began with, so the bob and the stretch
  // stay in step and loop without a jump.
  mark.AnimateWith(Channel::kY, {{0, 0.0}, {0.2, -5}, {0.8, -12}, {1.6, -5}, {1.8, 0.0}},
                   {.loop = true, .relative = true});
  mark.Loop(Channel::kScaleY, {{0, 0.95}, {0.2, 1}, {1.6, 1}, {1.8, 0.95}});
}

}  // namespace

void QuestStates::Init() {
  Listen("Event_Logic_QuestAvailable", &QuestStates::QuestAvailable);
  Listen("Event_Logic_QuestStarted", &QuestStates::QuestStarted);
  // With no handler, this message only refreshes the quest panel.
  Listen("Event_Logic_QuestTaskCompleted", nullptr);
  Listen("Event_Logic_QuestReadyToComplete", &QuestStates::QuestReadyToComplete);
  Listen("Event_Logic_QuestStateDropped", &QuestStates::QuestStateDropped);
  Listen("Event_Logic_QuestCompleted", &QuestStates::QuestCompleted);
  Listen("Event_Logic_QuestNotAvailable", &QuestStates::QuestCompleted);
}

void QuestStates::LoadQuests() {
  const auto replay = [this](const SavedQuest& quest, StateHandler handler) { Handle(quest.name, true, handler); };
  const QuestQueries& saved = database().quests();

  // Later replays override earlier ones on the same character, so the order matters: a giver with
  // one completed quest and one on offer ends with the marker and the tap of the one on offer.
  for (const SavedQuest& quest : saved.GetQuests(QuestList::kCompleted)) replay(quest, &QuestStates::QuestCompleted);
  for (const SavedQuest& quest : saved.GetQuests(QuestList::kCurrent)) {
    // A quest that is ready to complete is replayed as started too, so "qs:" is queued ahead of
    // "qr:".
    replay(quest, &QuestStates::QuestStarted);
    if (quest.state == QuestState::kReadyToComplete) replay(quest, &QuestStates::QuestReadyToComplete);
  }
  for (const SavedQuest& quest : saved.GetQuests(QuestList::kAvailable)) replay(quest, &QuestStates::QuestAvailable);

  for (const SavedQuest& quest : saved.GetGenerationQuests()) {
    // A generated quest gets a single replay, so one that is ready queues "qr:" without "qs:".
    // States other than these three are passed over.
    if (quest.state == QuestState::kReadyToComplete) {
      replay(quest, &QuestStates::QuestReadyToComplete);
    } else if (IsCurrent(quest.state)) {
      replay(quest, &QuestStates::QuestStarted);
    } else if (quest.state == QuestState::kAvailable) {
      replay(quest, &QuestStates::QuestAvailable);
    }
  }
}

// The map keeps only a view of the message's name as its key, so the text must outlive this
// object, as the literals in Init do.
void QuestStates::Listen(std::string_view message, StateHandler handler) {
  // A level can end without "unsubscribe", which leaves the last boot's subscription in place.
  HandlerId& subscription = subscriptions_[message];
  UnsubscribeFromMessage(message, subscription);
  subscription = SubscribeToMessage(message, [this, handler](const Value& params) {
    const std::string quest = params["name"].Text();
    const auto& update_panel = Int<QuestOperations>().PanelQuestsUpdate;
    // The panel's operation may not be published yet, in which case only the handler runs.
    if (update_panel.IsPublished()) update_panel(quest);
    if (handler) Handle(quest, params["loading"].Flag(), handler);
  });
}

void QuestStates::Handle(std::string_view quest, bool loading, StateHandler handler) {
  // A report without a name is dropped silently, while a name that the quest list does not know is
  // written to the trace.
  if (quest.empty()) return;
  if (const std::optional<QuestInfo> info = logic().quests().GetQuestInfo(quest)) {
    (this->*handler)({*info, loading});
  } else {
    trace().Write(Concat("[QuestStates] Warning, quest error: ", quest));
  }
}

void QuestStates::QuestAvailable(const Report& report) {
  // Must come before Announce, because it subscribes to the very "qa:" event that Announce raises.
  if (report.quest.character == kGuide) OpenDialogWhenAvailable(report);
  if (const std::optional<Giver> giver = GiverOf(report.quest)) {
    MarkChrShow(*giver, "available", report.quest.name);
    SetQuestTap(*giver, report.quest.name);
  }
  Announce("qa:", report);
}

void QuestStates::QuestStarted(const Report& report) {
  if (const std::optional<Giver> giver = GiverOf(report.quest)) {
    // The marker goes, but the tap still opens the quest's dialog while the quest is in hand.
    MarkChrHide(*giver);
    SetQuestTap(*giver, report.quest.name);
  }
  Announce("qs:", report);
}

void QuestStates::QuestReadyToComplete(const Report& report) {
  if (const std::optional<Giver> giver = GiverOf(report.quest)) {
    MarkChrShow(*giver, "completed", report.quest.name);
    SetQuestTap(*giver, report.quest.name);
  }
  Announce("qr:", report);
}

// Also serves a quest that is no longer available: whatever hangs on its completion must not wait for ever.
void QuestStates::QuestCompleted(const Report& report) {
  const std::optional<Giver> giver = GiverOf(report.quest);
  // At boot her marker is still hidden and her tap unset, which is the reply of a character without quests.
  const bool stays = report.quest.character == kTrina && (report.loading || HoldsQuestOf(report.quest.character));
  if (giver && !stays) {
    MarkChrHide(*giver);
    // Replaces the tap that opened the finished quest's dialog. The name is copied into the
    // action, since the giver is gone by the time of a tap.
    taps().SetTapTrigger(GateName(giver->main_name),
                         [this, character = giver->map_object] { logic().object_states().CharNoQuests(character); });
  }
  Announce("qc:", report);
}

void QuestStates::QuestStateDropped(const Report& report) {
  // Neither the tap is changed nor an event announced.
  if (const std::optional<Giver> giver = GiverOf(report.quest)) MarkChrHide(*giver);
}

void QuestStates::Announce(std::string_view prefix, const Report& report) {
  // A started quest "q1" gives the event "qs:q1".
  const std::string event = Concat(prefix, report.quest.name);
  if (report.loading) {
    bus().AddSubscribersToQueue(event);
  } else {
    bus().CallEventHandler(event, true);
  }
}

// Whether the player has a quest of this character on offer or in hand.
bool QuestStates::HoldsQuestOf(std::string_view character) {
  const QuestQueries& saved = database().quests();
  // Generated quests are read from a list of their own in LoadQuests, and that list is not
  // consulted here.
  for (const QuestList list : {QuestList::kAvailable, QuestList::kCurrent}) {
    for (const SavedQuest& quest : saved.GetQuests(list)) {
      const std::optional<QuestInfo> info = logic().quests().GetQuestInfo(quest.name);
      if (info && info->character == character) return true;
    }
  }
  return false;
}

// Gives nothing for a quest without a character, for the guide, and for a character whose map
// object is unknown or has no parent. Handlers then leave marker and tap alone but still announce.
// The character "trina" is looked up as "chr_trina".
std::optional<QuestStates::Giver> QuestStates::GiverOf(const QuestInfo& quest) {
  if (quest.character.empty() || quest.character == kGuide) return std::nullopt;
  const std::optional<MapObjectInfo> object = logic().map_objects().GetMapObjectInfo("chr_" + quest.character);
  if (!object || object->parent.empty()) return std::nullopt;
  return Giver{object->name, MainName(object->parent, object->name)};
}

void QuestStates::OpenDialogWhenAvailable(const Report& report) {
  const Action open = [this, quest = report.quest.name] { Int<QuestOperations>().DialogQuestShow(quest, true); };
  // At boot the dialog takes two steps: the queued "qa:" event runs first and only then subscribes
  // to the next opening of a room, which shows the dialog once.
  const Action open_in_first_room = [this, open] { bus().AddSubscriber("logic:room_opened", open, Once::kYes); };
  bus().AddSubscriber("qa:" + report.quest.name, report.loading ? open_in_first_room : open);
}

void QuestStates::SetQuestTap(const Giver& giver, const std::string& quest) {
  // The quest's name is held by the action, so a later report has to set the tap again to make it
  // open another quest.
  taps().SetTapTrigger(GateName(giver.main_name), [this, character = giver.map_object, quest] {
    logic().map_objects().MapObjectClicked(character);
    logic().object_states().TryOwnChar(character);
    Int<QuestOperations>().DialogQuestShow(quest, true);
  });
}

void QuestStates::MarkChrShow(const Giver& giver, std::string_view state, std::string_view quest) {
  // A generated quest is told by "gen_qst" anywhere in its name. On offer it plays
  // "quest_icon_available_gen", and an ordinary one "quest_icon_available".
  const bool generated = Contains(quest, "gen_qst");
  const Object mark = Find(Concat("spr_", giver.main_name, "_mark"));
  mark.SetActive(true).SetVisible(true).LoopClip(Concat("quest_icon_", state, generated ? "_gen" : ""));
  // The colour is set in both cases because a character's quests share one mark; otherwise an
  // ordinary quest would keep the tint of a generated one before it.
  mark.SetColor(generated ? kGeneratedMarkColor : Color{});
  QuestMarkChrAnim(mark);
  // Two effects belong to a giver, one named with the "_mark" ending and one without; MarkChrHide
  // stops the same pair.
  for (const char* ending : {"_mark", ""})
    Find(Concat("pfx_", giver.main_name, ending)).SetActive(true).SetVisible(true).StartParticles();
  Notify("MarkChrShow");
}

void QuestStates::MarkChrHide(const Giver& giver) {
  Find(Concat("spr_", giver.main_name, "_mark")).SetActive(false).SetVisible(false);
  for (const char* ending : {"_mark", ""})
    Find(Concat("pfx_", giver.main_name, ending)).StopParticles().SetActive(false).SetVisible(false);
  Notify("MarkChrHide");
}

void QuestStates::Notify(const std::string& notice) {
  // Without a controller the notice is dropped.
  if (auto* controller = modules().Find<Controller>("controller")) controller->Notify(notice);
}

}  // namespace curio
