/*
 * Plays the opening chapter as a list of steps, each an action on the screen paired with a check
 * that it took effect. PlayRoad runs the steps in order, clears stray pop-ups after each and stops
 * at the first whose check fails. The steps lean on small helpers that wait for an object, tap it
 * and give the game time to react. Begin or Restart must come before any step that takes a reward,
 * since both attach the watch on dropping rewards which that reads. Outcome then boils the save
 * down to a map, so that two runs can be compared.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "game/runtime/event_bus.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "support/game_test.h"

namespace curio::test {

// The first chapter's road, step by step, from an empty save, by taps and drags alone. On a game test, or on a
// gallery page.
template <class Base>
class ChapterOn : public Base {
 protected:
  using Base::content;
  using Base::context;
  using Base::CountOf;
  using Base::CurrentRoom;
  using Base::engine;
  using Base::Find;
  using Base::IsShown;
  using Base::Launch;
  using Base::player;
  using Base::PlayThroughLoading;
  using Base::Query;
  using Base::Quit;
  using Base::save;
  using Base::StartGame;
  using Base::TextOf;
  using Base::TopWindow;
  using Base::WaitForWindow;
  using Base::Watch;

  // The one button both accepts a quest and hands it in, so the steps tell the two apart by the
  // quest's state afterwards.
  static constexpr char kQuestButton[] = "btn_int_dialog_quest_bot_close";
  static constexpr char kLevelUp[] = "int_dialog_levelup";
  static constexpr char kCarriage[] = "ho_carriage";
  static constexpr char kCarriageGate[] = "obj_intersection_ho_carriage_gate";
  static constexpr char kTaskListLesson[] = "obj_int_tutorial_opn_ho_1_transparent";
  static constexpr char kGoToLesson[] = "obj_int_tutorial_tap_btn_goto_transparent";
  static constexpr char kGuideIcon[] = "obj_int_panel_quests_quest_qst_guide_1";
  static constexpr char kVampire[] = "obj_castlegate_chr_vampire_gate";
  static constexpr char kCircleGate[] = "obj_castlegate_zz_cromlech_gate";
  // From the tap on an item until the next one stands in its slot.
  static constexpr Seconds kFlight = 1.8;
  // Bounds the search in FindEveryItem, so that a scene whose list never empties ends in a failed
  // check instead of an endless loop.
  static constexpr int kMostItems = 40;

  // What the lessons of the chapter's rooms point at, when they are there to be tapped.
  static constexpr const char* kLessonTargets[] = {
      "btn_intersection_rm_castlegate_repair", "btn_castlegate_ho_hidingplace_repair",
      "btn_castlegate_zz_cromlech_repair", "btn_castlegate_rm_castlesquare_repair"};

  // What the chapter hands out for good: its story items and its quests.
  static constexpr const char* kKeptItems[] = {"compass", "compass_arrow", "phoenixkey",
                                               "keyring", "crystalball",   "wand"};

  // Tests also look steps up by name, so a renamed step must be renamed there too. The back-key
  // test calls done() before play() and skips the play if it already holds, so done() must only
  // look and change nothing.
  struct Step {
    const char* name;
    std::function<void()> play;
    // Whether the road has passed this step: the quest it ends, or what the player must see next.
    std::function<bool()> done;
  };

  // The base is a template parameter, so `this->template` is needed for the compiler to read
  // Core<...> as a member template.
  QuestState State(std::string_view quest) { return this->template Core<core::Quests>().State(quest); }
  // The quest's state is read each time the check is called, not when it is made. The closure
  // keeps the bare pointer, so pass a string literal or something that lives as long.
  std::function<bool()> Completed(const char* quest) {
    return [this, quest] { return State(quest) == QuestState::kCompleted; };
  }

  // Through the logos, which a tap skips, and the menu, which goes on by itself.
  void Begin() {
    Launch();
    EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_corvanegames"));
    EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_tarnwickgames", 3));
    PlayThroughLoading();
    WatchRewards();
  }

  // The save is left as it is, so the game comes back with the progress made so far. covered_ and
  // the counters are not reset either, and add up over all the starts of a test.
  void Restart() {
    Quit();
    StartGame();
    WatchRewards();
  }

  // Where a reward lands, it must leave the lessons' targets clear, or the player's press would take the reward.
  void WatchRewards() {
    // Kept as a pointer because each start sets it anew; TakeReward reads the list through it
    // later, as it grows.
    jumps_ = &Watch("logic:reward_jump");
    this->bus().AddSubscriber("logic:reward_jump", [this](const Value& sprite) {
      const std::optional<Rect> reward = Find(sprite.TextView()).ScreenBounds();
      for (const char* target : kLessonTargets) {
        const Object object = Find(target);
        const std::optional<Rect> bounds = object.ScreenBounds();
        // An object without bounds has no place to compare, and a target off the screen cannot be
        // pressed, so neither counts. An overlap is only noted here; the test decides at its end
        // whether covered_ must be empty.
        if (reward && bounds && object.IsOnScreen() && reward->Intersects(*bounds)) {
          covered_.push_back(sprite.Text() + " over " + target);
        }
      }
    });
  }

  // A failed tap is reported but does not stop the caller; the step's own check then shows whether
  // the road can go on.
  void Tap(std::string_view object, Seconds settle = 1.5) {
    EXPECT_TRUE(player.TapWhenReady(object)) << object;
    player.Wait(settle);
  }

  // A reward on the map: it is collected by the tap, or by the pointer passing over it as it lands.
  void TakeReward(const std::string& item) {
    const auto dropped = [&] {
      for (const Value& sprite : *jumps_) {
        // The list also holds rewards that jumped earlier, so a sprite that is gone is passed
        // over. For "keyring" the name must begin with "spr_keyring_".
        if (sprite.TextView().starts_with("spr_" + item + "_") && Find(sprite.TextView()).Exists())
          return sprite.Text();
      }
      // An empty name means that nothing lies there now. It is a std::string because all returns
      // of a lambda must have one type.
      return std::string();
    };
    const auto taken = [&] { return CountOf(item) > 0 || State("get_" + item) == QuestState::kCompleted; };
    // Being taken already counts as well, since the pointer may have collected the reward before
    // this looks.
    EXPECT_TRUE(player.WaitUntil([&] { return !dropped().empty() || taken(); }, 30)) << item << " does not drop";
    const std::string sprite = dropped();
    // The sprite may vanish while it is waited for, so the wait also ends when it is gone, and the
    // tap is made only if it still exists. Whether the item was really gained is settled by the
    // check on taken below.
    if (!sprite.empty() && player.WaitUntil([&] { return player.CanTap(sprite) || !Find(sprite).Exists(); })) {
      if (Find(sprite).Exists()) {
        EXPECT_TRUE(player.Tap(sprite));
      }
    }
    EXPECT_TRUE(player.WaitUntil(taken)) << item;
    player.Wait(1.5);
  }

  void FindEveryItem() {
    scenes::HoPlay& play = scenes::HoPlayOf(context());
    // A scene played in a new way says so in a note, and the candle that comes with it has its lesson: a press
    // anywhere puts either away.
    const auto note = [&] {
      for (const char* catcher : {"obj_int_popup_transparent", "obj_int_tutorial_first_ho_tool_3_transparent"}) {
        if (player.CanTap(catcher)) return catcher;
      }
      // The cast gives both returns the type const char*; a bare nullptr would not compile beside
      // the other return.
      return static_cast<const char*>(nullptr);
    };
    // The list is read afresh on each pass, because every find changes it. Items found before a
    // restart are no longer in it, so the search can be taken up halfway.
    for (int left = kMostItems; left > 0 && !play.GetAvailableItemsList().empty(); --left) {
      const std::string item = play.GetAvailableItemsList().front();
      const auto ready = [&] { return player.CanTap(item) || note(); };
      // Puts away up to three notes that stand before the item. If the wait succeeds and the item
      // still cannot be tapped, it was a note that ended the wait, so note() has a name to give.
      // If the wait runs out, the loop ends and the tap below reports the item.
      for (int notes = 0; notes < 3 && player.WaitUntil(ready, 3) && !player.CanTap(item); ++notes) Tap(note(), 1);
      // ASSERT leaves only this function, so PlayScene still goes on to CloseResult after a
      // failure here.
      ASSERT_TRUE(player.TapWhenReady(item, 3));
      player.Wait(kFlight);
    }
    EXPECT_TRUE(WaitForWindow("int_dialog_ho"));
  }

  // Does nothing when another window or none is on top, so a step may call it even if a restart
  // has already done away with the result.
  void CloseResult() {
    if (TopWindow() == "int_dialog_ho") Tap("btn_int_dialog_ho_bot_close", 3);
  }

  // Through the gate, unless the player is in the scene already.
  void Enter(const char* scene, const char* gate) {
    // Lets a step start with Enter whether the last one left the player inside or a restart put
    // them back before the gate.
    if (CurrentRoom() != scene) Tap(gate, 3);
  }

  void PlayScene(const char* scene, const char* gate) {
    Enter(scene, gate);
    // The first scene begins with its task list.
    if (player.CanTap(kTaskListLesson)) Tap(kTaskListLesson, 1);
    FindEveryItem();
    CloseResult();
  }

  // The level-up comes when it comes: after a result, a hand-in, a restart. So does a word from the raven.
  void Settle() {
    // Clears at most one word of the raven and one level-up per call; what comes later waits for
    // the next call. It runs before a step's check, because a level-up on top would hide the
    // window that the check looks for.
    if (player.CanTap("obj_int_guide_background")) {
      ++raven_words_;
      Tap("obj_int_guide_background", 1);
    }
    if (TopWindow() != kLevelUp) return;
    ++level_ups_;
    Tap("btn_int_dialog_levelup_bot_close", 2);
  }

  // The first tap only opens the lock's panel, and the second presses the button on it, named
  // after the lock with "_required" added. The hideout and the stone circle open with a single
  // tap, so their steps do not come through here.
  void Repair(const std::string& lock) {
    Tap(lock, 1);
    Tap(lock + "_required", 3);
  }

  // A quest at its giver, read and accepted or handed in.
  void AtGiver(const char* gate) {
    // A level-up or the raven's word would lie over the gate and take the tap. The count's errand
    // shows the whole use: the first visit leaves qst_vampire_1 ready to complete, and the second
    // completes it.
    Settle();
    Tap(gate, 2);
    ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
    if (player.CanTap(kGoToLesson)) Tap(kGoToLesson, 1);
    Tap(kQuestButton, 2.5);
  }

  // The lambdas outlive this call, so they may use only members, through the captured this; a
  // local caught by [&] would dangle. Each step builds on the state left by the one before, and
  // many first repeat the way in, since a restart may have closed a window or moved the player.
  std::vector<Step> Road() {
    return {
        {"the story card", [&] { Tap("btn_intro1_card", 1); }, [&] { return CurrentRoom() == "rm_intersection"; }},
        {"the compass", [&] { TakeReward("compass"); }, Completed("get_compass")},
        {"a look at the compass",
         [&] {
           ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
           Tap("btn_int_button_exit", 2);
         },
         Completed("cls_mtg_compass")},
        {"into the carriage", [&] { Enter(kCarriage, kCarriageGate); },
         [&] { return CurrentRoom() == kCarriage && IsShown(kTaskListLesson); }},
        {"the task list read",
         [&] {
           Enter(kCarriage, kCarriageGate);
           Tap(kTaskListLesson, 1);
         },
         [&] { return CurrentRoom() == kCarriage && !IsShown(kTaskListLesson); }},
        {"the first item",
         [&] {
           Enter(kCarriage, kCarriageGate);
           if (player.CanTap(kTaskListLesson)) Tap(kTaskListLesson, 1);
           // Takes a single item, as the lesson's quest ends with the first one; the next step
           // searches for the rest.
           Tap(scenes::HoPlayOf(context()).GetAvailableItemsList().front(), kFlight);
         },
         Completed("tap_ho_1_item")},
        {"the carriage searched",
         [&] {
           Enter(kCarriage, kCarriageGate);
           if (player.CanTap(kTaskListLesson)) Tap(kTaskListLesson, 1);
           FindEveryItem();
         },
         Completed("win_ho_carriage")},
        {"the carriage's result", [&] { CloseResult(); }, [&] { return CurrentRoom() == "rm_intersection"; }},
        {"the compass arrow", [&] { TakeReward("compass_arrow"); }, Completed("get_compass_arrow")},
        {"the compass opened", [&] { Tap("btn_int_button_mtg"); }, [&] { return TopWindow() == "int_dialog_mtg"; }},
        {"the arrow fitted",
         [&] {
           // The step before leaves the dialog open, but a restart closes it, and then it has to
           // be opened again.
           if (TopWindow() != "int_dialog_mtg") Tap("btn_int_button_mtg");
           ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
           ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("spr_mtg_compass_arrow_drag"); }));
           player.Drag("spr_mtg_compass_arrow_drag", "obj_mtg_compass_arrow_apply");
           player.Wait(2);
         },
         Completed("use_mtg_item")},
        {"the guide's quest",
         [&] {
           ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
           Tap(kQuestButton, 2);
         },
         [&] { return IsCurrent(State("qst_guide_1")); }},
        {"the castle gate repaired", [&] { Repair("btn_intersection_rm_castlegate_repair"); },
         Completed("rm_castlegate_owned")},
        {"through the gate", [&] { Tap("obj_intersection_rm_castlegate_gate", 3); },
         [&] { return CurrentRoom() == "rm_castlegate"; }},
        {"the guide's quest read again", [&] { Tap(kGuideIcon, 2); },
         [&] { return TopWindow() == "int_dialog_quest"; }},
        {"the guide's quest handed in",
         [&] {
           if (TopWindow() != "int_dialog_quest") Tap(kGuideIcon, 2);
           ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
           Tap(kQuestButton, 2.5);
         },
         Completed("qst_guide_1")},
        {"the hideout repaired", [&] { Tap("btn_castlegate_ho_hidingplace_repair", 3); },
         Completed("opn_ho_hidingplace")},
        {"the hideout", [&] { PlayScene("ho_hidingplace", "obj_castlegate_ho_hidingplace_gate"); },
         Completed("win_ho_hidingplace")},
        {"the count's errand", [&] { AtGiver("obj_castlegate_chr_vampire_gate"); },
         [&] { return State("qst_vampire_1") == QuestState::kReadyToComplete; }},
        {"the key handed in", [&] { AtGiver("obj_castlegate_chr_vampire_gate"); }, Completed("qst_vampire_1")},
        {"the stone circle's quest read", [&] { Tap(kVampire, 2); },
         [&] { return TopWindow() == "int_dialog_quest" && IsShown(kGoToLesson); }},
        {"the stone circle offered",
         [&] {
           if (TopWindow() != "int_dialog_quest") Tap(kVampire, 2);
           ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
           if (player.CanTap(kGoToLesson)) Tap(kGoToLesson, 1);
           Tap(kQuestButton, 2.5);
         },
         [&] { return IsCurrent(State("qst_vampire_2")); }},
        {"the stone circle repaired", [&] { Tap("btn_castlegate_zz_cromlech_repair", 3); },
         Completed("opn_zz_cromlech")},
        {"the circle opened", [&] { Tap(kCircleGate, 2); }, [&] { return TopWindow() == "int_dialog_zz"; }},
        {"the key turned",
         [&] {
           if (TopWindow() != "int_dialog_zz") Tap(kCircleGate, 2);
           ASSERT_TRUE(WaitForWindow("int_dialog_zz"));
           player.Drag("obj_int_dialog_zz_bot_required_phoenixkey", "obj_int_dialog_zz_mid_apply");
           // The reward's name is not fixed here, so the step waits for a child to appear and taps
           // the first one by its name. The check also keeps front() from being called on an empty
           // list.
           ASSERT_TRUE(player.WaitUntil([&] { return !Find("obj_zz_cromlech_reward").Children().empty(); }));
           player.Wait(1);
           Tap(Find("obj_zz_cromlech_reward").Children().front().name(), 4);
         },
         [&] { return State("qst_vampire_2") == QuestState::kReadyToComplete; }},
        {"the circle's quest handed in", [&] { AtGiver("obj_castlegate_chr_vampire_gate"); },
         Completed("qst_vampire_2")},
        {"the way to the square",
         [&] {
           // The lesson over the gate may or may not be up, and is put away before the lock is
           // tapped.
           if (player.CanTap("obj_int_tutorial_tap_gate_rm_castlesquare_transparent")) {
             Tap("obj_int_tutorial_tap_gate_rm_castlesquare_transparent", 1);
           }
           Settle();
           Repair("btn_castlegate_rm_castlesquare_repair");
           Tap("obj_castlegate_rm_castlesquare_gate", 3);
         },
         [&] { return CurrentRoom() == "rm_castlesquare"; }},
        {"the knight's quest", [&] { AtGiver("obj_castlesquare_chr_ironknight_gate"); },
         [&] { return IsCurrent(State("qst_ironknight_1")); }},
        {"the compass set on its pedestal",
         [&] {
           Tap("obj_castlesquare_mtg_compass_gate", 2);
           // Setting the compass down makes the keyring drop, and the knight's quest is ready only
           // once that is picked up.
           TakeReward("keyring");
         },
         [&] { return State("qst_ironknight_1") == QuestState::kReadyToComplete; }},
        {"the knight's quest handed in", [&] { AtGiver("obj_castlesquare_chr_ironknight_gate"); },
         Completed("qst_ironknight_1")},
        {"the chapter's end",
         [&] {
           ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
           EXPECT_EQ(TextOf("txt_int_dialog_quest_top_header"), "The End of Chapter One");
           // The way on is the door beside the knight.
           EXPECT_THAT(TextOf("txt_int_dialog_quest_mid_description"), testing::HasSubstr("Keymaster’s Workshop"));
           Tap(kQuestButton, 2);
         },
         [&] { return IsCurrent(State("qst_guide_2")); }},
    };
  }

  // Plays each step up to the one named, and restarts the game after each if asked.
  void PlayRoad(bool restart, std::string_view until = {}) {
    Begin();
    for (const Step& step : Road()) {
      // Stops before the named step is played, so the caller finds the game just ahead of it. The
      // default empty name matches no step, and a misspelt one plays the whole road without a
      // word.
      if (step.name == until) return;
      SCOPED_TRACE(step.name);
      step.play();
      Settle();
      ASSERT_TRUE(step.done()) << "the road stops at " << step.name << ": room " << CurrentRoom() << ", window \""
                               << TopWindow() << "\"";
      if (restart) {
        // Comes after the check, so a step must hold before its progress is put to the test of a
        // restart. The Settle that follows clears a level-up shown at the start, which would cover
        // the next step's target.
        Restart();
        Settle();
      }
    }
  }

  // What the chapter leaves behind.
  std::map<std::string, int> Outcome() {
    // Items, finished quests, level and balances share one set of keys. An item that is gone is
    // still entered with 0, as the keyring is after the knight takes it, so the comparison of two
    // runs covers it too.
    std::map<std::string, int> outcome;
    for (const char* item : kKeptItems) outcome[item] = CountOf(item);
    const Value completed = Query(DbQuery::FindAll("player/quests_completed"));
    for (const Value& quest : completed.Items()) outcome[quest["name"].Text()] = 1;
    outcome["level"] = Query(DbQuery::Find("player/info:level"))["level"].Int();
    for (const char* balance : {"coin", "diamond", "experience"}) outcome[balance] = CountOf(balance);
    return outcome;
  }

  // One line for each overlap, the reward's sprite and then the target it lay over.
  std::vector<std::string> covered_;
  // A test that plays the road twice sets this back to 0 itself between the runs.
  int level_ups_ = 0;
  int raven_words_ = 0;
  // Null until WatchRewards has run, and not owned here; TakeReward follows it without a check.
  const std::vector<Value>* jumps_ = nullptr;
};

using Chapter = ChapterOn<GameTest>;

}  // namespace curio::test
