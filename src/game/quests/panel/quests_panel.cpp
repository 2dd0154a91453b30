/*
 * Keeps the column of quest icons in step with the player's quests. Init wires the scroll list and
 * hands Show, Hide, Update and GetGenQuest to other modules as callbacks in QuestOperations.
 * Update takes a fresh listing, moves the entries it knows, adds the new ones, puts the main quest
 * on top and drops what is no longer listed. These steps share positions_, which records the order
 * of the icons.
 */
#include "game/quests/panel/quests_panel.h"

#include <algorithm>

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/scrolls.h"

namespace curio::quests {
namespace {
constexpr Seconds kFadeTime = 0.3;
constexpr int kMainPosition = 0;
constexpr int kNewPosition = 1;
constexpr int kAdvancedPosition = 2;
constexpr const char* kList = "int_panel_quests";
}  // namespace

void QuestsPanel::Init() {
  positions_.clear();
  shown_ = false;
  Find("int_panel_quests").SetScale(cmn().GetInterfaceScale());

  const Object list = scrolls().ContainerCreate(kList, Find("scc_int_panel_quests_default").properties());
  Find("obj_int_panel_quests_arrow").SetY(list.y());
  // The list stands over the room's left side, where map objects and their locks stand too.
  const Rect column = list.input_rect().value_or(Rect{});
  scrolls().SetUpdateHandler(kList, [this, list, column](const ScrollState& state) {
    SetArrow("top", state.can_decrease);
    SetArrow("bot", state.can_increase);
    Find("obj_int_panel_quests_arrow").SetVisible(state.amount != 0);
    // A list with nowhere to go must not take the taps that are meant for the room behind it, besides its icons'.
    const bool scrolls = state.can_decrease || state.can_increase;
    list.SetDraggable(scrolls).SetInputRect(scrolls ? column : Rect{});
  });
  icons_.DummyCheck();

  auto& operations = Int<QuestOperations>();
  operations.PanelQuestsShow = [this] { Show(); };
  operations.PanelQuestsHide = [this] { Hide(); };
  // The quest's name is ignored, since Update goes through the whole listing anyway.
  operations.PanelQuestsUpdate = [this](const std::string&) { Update(); };
  operations.PanelQuestsGetGenQuest = [this] { return GetGenQuest(); };

  // The guide set comes first, because the hint looks up the main quest at once and would find
  // none in an empty set.
  listing_.FillQuestGuideList();
  hint_.CheckerQuest_Init();
}

void QuestsPanel::Show() {
  shown_ = true;
  const Object root = Find("int_panel_quests").SetActive(true).SetVisible(true);
  // Input is switched on and the event sent only when the fade ends, whereas shown_ is already
  // true and Update fills the panel while it fades in.
  root.AnimateTo(Channel::kAlpha, 1, kFadeTime, Ease::kLinear, [this, root] {
    root.SetInput(true);
    bus().CallEventHandler("interface:panel_quest_showed", true);
  });
  Update();
}

void QuestsPanel::Hide() {
  shown_ = false;
  const Object root = Find("int_panel_quests").SetInput(false);
  root.AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kLinear, [root] { root.SetShown(false); });
}

void QuestsPanel::Update() {
  const std::vector<ListedQuest> listed = listing_.GetQuestsList();
  bool advanced = false;
  for (const ListedQuest& quest : listed) {
    // Known quests go first, so that the new ones added below push them down from their updated
    // places. The |= calls UpdateKnown for each known quest, even once advanced is true.
    if (positions_.contains(quest.name)) advanced |= UpdateKnown(quest);
  }
  for (const ListedQuest& quest : listed) {
    if (!positions_.contains(quest.name)) AddNew(quest);
  }

  int cells = 0;
  for (const ListedQuest& quest : listed) {
    if (listing_.IsMainQuest(quest.name)) {
      // Everything moves down by one, the main quest included if it has an entry, and then it
      // takes position 0. It is left out of cells because it stands outside the scrolling list.
      PushDown();
      Place(quest.name, kMainPosition);
    } else {
      ++cells;
    }
  }
  RemoveUnlisted(listed);

  if (advanced) Find("scc_int_panel_quests").SetScrollPosition(0);
  scrolls().ContainerSet(kList, cells);
}

bool QuestsPanel::UpdateKnown(const ListedQuest& quest) {
  const bool advanced = quest.state == QuestState::kStartedProgress || quest.state == QuestState::kReadyToComplete;
  if (advanced) {
    PushDown(positions_[quest.name]);
    Place(quest.name, kAdvancedPosition);
  }
  MarkUpdate(quest);
  return advanced;
}

void QuestsPanel::AddNew(const ListedQuest& quest) {
  const bool is_main = listing_.IsMainQuest(quest.name);
  icons_.QuestCreate(quest, is_main);
  // A new main quest gets no position here; Update gives it one when it places the main quest.
  if (!is_main) {
    PushDown();
    positions_[quest.name] = kNewPosition;
  }
  MarkUpdate(quest);
}

void QuestsPanel::RemoveUnlisted(const std::vector<ListedQuest>& listed) {
  std::erase_if(positions_, [&](const auto& entry) {
    const bool gone = std::ranges::count(listed, entry.first, &ListedQuest::name) == 0;
    // The icon is deleted while the entry still holds its name, before erase_if removes it.
    if (gone) icons_.QuestDelete(entry.first);
    return gone;
  });
}

void QuestsPanel::MarkUpdate(const ListedQuest& quest) {
  const bool is_main = listing_.IsMainQuest(quest.name);
  icons_.MarkUpdate(quest, is_main);
  // Each update that finds the main quest in this state asks the hint for a full period again.
  if (is_main && quest.state == QuestState::kStartedProgress) hint_.CheckerQuest_TryStartTimer();
}

void QuestsPanel::PushDown(std::optional<int> above) {
  for (const auto& [quest, position] : positions_) {
    // With positions 1, 2 and 3 and above at 3, the first two become 2 and 3, while the third
    // stays for the caller to place. Place only assigns to keys that exist here, so the loop's
    // iterators stay valid.
    if (!above || position < *above) Place(quest, position + 1);
  }
}

// A known entry's hub follows its position at once; a new one keeps depth 0 until its position next changes.
void QuestsPanel::Place(const std::string& quest, int position) {
  const auto [entry, is_new] = positions_.insert_or_assign(quest, position);
  if (!is_new) icons_.Hub(quest).SetZ(position);
}

std::optional<std::string> QuestsPanel::GetGenQuest() const {
  // The map runs by name, so of several matches the first by name is returned, whatever its
  // position.
  for (const auto& [quest, position] : positions_) {
    if (Contains(quest, "gen_qst")) return quest;
  }
  return std::nullopt;
}

std::vector<std::string> QuestsPanel::SortPOS() const {
  std::vector<std::pair<int, std::string>> ranked;
  for (const auto& [quest, position] : positions_) ranked.emplace_back(position, quest);
  // Equal positions keep the map's order by name.
  std::ranges::stable_sort(ranked, {}, &std::pair<int, std::string>::first);
  std::vector<std::string> quests;
  for (auto& [position, quest] : ranked) quests.push_back(std::move(quest));
  return quests;
}

bool QuestsPanel::IsMainQuest(const std::string& quest) const {
  const Value rule = documents().Run(DbQuery::Find("quests:name").Like(quest)).result;
  return rule["character"].TextView() == "guide";
}

void QuestsPanel::QuestGoto(const std::string& quest) {
  MessageSend("Event_Logic_QuestViewed", Record{{"name", quest}});
  Find(Concat("spr_int_panel_quests_quest_", quest, "_view")).Delete();
  Int<ScreenHooks>().DiaryOpen(quest);
}

void QuestsPanel::SetArrow(std::string_view arrow, bool can_scroll) {
  const std::string sprite = Concat("spr_int_panel_quests_arrow_", arrow);
  // The top arrow gets -1 when it can scroll and 1 when it can't; the bottom arrow gets the
  // reverse.
  const double flip = (arrow == "top") == can_scroll ? -1 : 1;
  Find(sprite).LoopClip(can_scroll ? "arrow_quest_2" : "arrow_quest_1").SetScaleY(flip);
  Find(sprite + "_line").LoopClip(can_scroll ? "scroll_light_2" : "scroll_light_1").SetScaleY(flip);
}

void QuestsPanel::SetLinesVisible(bool visible) {
  Find("spr_int_panel_quests_arrow_top_line").SetVisible(visible);
  Find("spr_int_panel_quests_arrow_bot_line").SetVisible(visible);
}

}  // namespace curio::quests
