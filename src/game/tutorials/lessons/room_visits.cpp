// Inside the player's room: its first chest, the friends button and panel, and the home button that a visit to a
// friend's room shows.

#include <memory>
#include <optional>

#include "engine/scene/scene.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quest_records.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/screens.h"
#include "game/ui/scrolls.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kRoomOpened = "int_plr:opn_int_player_room";
constexpr std::string_view kChestShown = "int_plr:show_chest";
constexpr std::string_view kFriendsButton = "btn_int_prm_bot_rgt_friends";
constexpr std::string_view kFriendsList = "scc_int_prm_panelfriends_mid_list";
constexpr std::string_view kBotEntry = "obj_int_prm_panelfriends_mid_id_-2";
constexpr std::string_view kHomeButton = "btn_int_prm_bot_lft_home";

void RemoveHeld(const Tutorial& t, std::string_view event, std::optional<EventToken>& token) {
  if (token) t.bus().RemoveSubscriber(event, *token);
  token.reset();
}

// The tip closes at a press anywhere, as its text says, and the lesson ends only with the chest opened: a tap anywhere
// that went on to the friends' lessons would leave the chest shut behind them. A chest opened before the lesson began
// is no part of it.
void FirstChest(Tutorial& t) {
  struct Held {
    std::optional<EventToken> opened;
    std::optional<EventToken> chest;
    bool tip = false;
  };
  const auto held = std::make_shared<Held>();

  t.bus().AddSubscriber("int_plr:click_chest", [&t] {
    if (IsCurrent(t.logic().quests().GetQuestState(t.id()))) t.Execute("last");
  });
  t.StartOnce("prep");
  t.Add("prep", [&t, held] {
    if (t.screens().IsPlayerRoomOpened()) return t.Execute("first");
    if (!held->opened) held->opened = t.RunOn(kInstant, kRoomOpened, "first");
  });
  t.Add("first", [&t, held] {
    if (!t.IsCompleted() && !held->chest) held->chest = t.RunOn(kInstant, kChestShown, "next");
  });
  t.Add("next", [&t, held](const Value& param) {
    if (t.screens().IsCustomPlayerRoomOpened() || !t.screens().IsPlayerRoomOpened() || held->tip) return;
    const std::string_view chest = param["name"].TextView();
    if (chest.empty()) return;
    const Rect area = t.Find(chest).input_rect().value_or(Rect{});
    const Vec2 h = t.OnField(area.x, area.y);
    held->tip = true;
    ShowBlocked(t, {.text = {{"str_playerroom_first_chest", t.OnField(512, 384)}},
                    .arrows = {{h + Vec2{70, -70}, kDown}},
                    // Shown again with the chest, should the player leave it shut.
                    .transparent = [&t, held] {
                      held->tip = false;
                      t.Hide();
                    }});
  });
  t.Add("last", [&t, held] {
    if (t.IsCompleted()) return;
    t.Complete();
    RemoveHeld(t, kChestShown, held->chest);
    RemoveHeld(t, kRoomOpened, held->opened);
    held->tip = false;
    t.Hide();
  });
}

// The usual end of a hooked tap: the deed does what it always does, the quest is asked to complete.
void EndHookedTap(Tutorial& t) {
  ReleaseAndRun(t);
  t.Complete();
  t.Hide();
}

void FriendsButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.screens().IsPlayerRoomOpened()) return t.Execute("first");
    t.RunOn(kInstant, kRoomOpened, "first", Once::kYes);
  });
  t.Add("first", [&t] {
    if (t.Int<ScreenHooks>().GetPRPanelBotShowRgt()) return t.Execute("next");
    t.RunOn(kInstant, "int_plr:btn_friend_show", "next", Once::kYes);
  });
  t.Add("next", [&t] {
    HookTap(t, kFriendsButton, "last");
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 button = t.OnInterface(kFriendsButton);
    t.Show({.text = {{"str_see_btnfriends", button + Vec2{-154 * s, -213 * s}}},
            .arrows = {{button + Vec2{-50, -80}, 0.5}},
            .hole = {{button, {1, 1}}}});
  });
  t.Add("last", [&t] { EndHookedTap(t); });
}

void FriendsPanel(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] { t.RunOn(kInstant, "int_plr:show_panelfriends", "next", Once::kYes); });
  t.Add("next", [&t] {
    // Without the game's own friend among the friends there is nothing to point at, and nothing to wait for.
    if (!t.Find(kBotEntry).Exists()) return t.Complete();
    HookTap(t, kBotEntry, "last");
    t.Find(kFriendsList).SetScrollPosition(0);
    // A position set so fires nothing: the list's arrows are told of it.
    t.scrolls().ContainerUpdate(kFriendsList);
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 entry = t.OnInterface(kBotEntry);
    t.Show({.text = {{"str_see_panelfriends", entry + Vec2{80 * s, -213 * s}}},
            .arrows = {{entry + Vec2{50, -80}, -0.5}},
            .hole = {{entry, {1, 1}}}});
  });
  t.Add("last", [&t] { EndHookedTap(t); });
}

void HomeButton(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] { t.RunOn(kInstant, "int_plr:btn_home_show", "next", Once::kYes); });
  t.Add("next", [&t] {
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 button = t.OnInterface(kHomeButton);
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_see_btn_home", button + Vec2{180 * s, -213 * s}}},
                                   .arrows = {{button + Vec2{50, -80}, -0.5}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddRoomVisitTutorials(TutorialEngine& engine) {
  FirstChest(engine.Get("playerroom_first_chest"));
  FriendsButton(engine.Get("see_btnfriends"));
  FriendsPanel(engine.Get("see_panelfriends"));
  HomeButton(engine.Get("see_btn_home"));
}

}  // namespace curio::tutorials
