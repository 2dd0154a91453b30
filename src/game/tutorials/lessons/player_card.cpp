// The player's card: its name and likeness, the achievements' tabs and chapters, and the avatar picker with its
// sorting. Each lesson waits for its screen or dialog, and ends at a press anywhere.

#include <memory>
#include <string>
#include <vector>

#include "game/logic/logic.h"
#include "game/ports/collections.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr char kCard[] = "int_player";
constexpr char kCardOpened[] = "int_player:opened";
constexpr char kPickerShow[] = "int_dialog_player_avatars:show";
constexpr char kPickerHide[] = "int_dialog_player_avatars:hide";
// What the card's tips name, which their boxes leave in sight: the card, with the player's name, likeness, level,
// title and deeds, and the achievements beside it with their tabs and chapters.
std::vector<std::string> CardInSight() {
  return {"btn_int_player_name",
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
}

// What the picker's tips name: its title, the likenesses, and the one chosen with its picture, lock, name and words,
// and the buttons that wear or buy it; and the box that sorts them.
std::vector<std::string> PickerInSight() {
  return {"txt_int_dialog_player_avatars_top_header",        "obj_int_dialog_player_avatars_rgt",
          "obj_int_dialog_player_avatars_lft_avatar_icon",   "spr_int_dialog_player_avatars_lft_avatar_lock",
          "txt_int_dialog_player_avatars_lft_avatar_header", "txt_int_dialog_player_avatars_lft_avatar_description",
          "btn_int_dialog_player_avatars_lft_avatar_set",    "btn_int_dialog_player_avatars_lft_avatar_purchase",
          "btn_int_dialog_player_avatars_rgt_sort_lock"};
}

// A lesson's subscriptions that outlive its parts. Removing one ends it; forgetting one only clears the slot, so that
// a later firing runs the part again, which finds the quest completed.
struct Waits {
  EventToken opened;
  EventToken hidden;
  EventToken shown;
};

void Remove(const Tutorial& t, std::string_view event, EventToken& wait) {
  t.bus().RemoveSubscriber(event, wait);
  wait = {};
}

Vec2 Proportional(const Tutorial& t, double x, double y) {
  return t.cmn().screen().CorrectCoordsProportionally({x, y});
}

bool IsCardOpen(const Tutorial& t) { return t.Int<ScreenHooks>().Is_Player_Opened(); }
bool IsPickerShown(const Tutorial& t) { return t.Int<CollectionOperations>().IsDialogPlayerAvatarsShowed(); }

void NameAndAvatar(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.modules().IsLoaded(kCard)) return t.Execute("first");
    t.bus().AddSubscriber("interface:screen_loaded", [&t](const Value& screen) {
      if (screen.TextView() == kCard && !t.IsCompleted()) t.Execute("first");
    });
  });
  t.Add("first", [&t] { HookOpening(t, kCard, "next"); });
  t.Add("next", [&t] {
    ReleaseAndRun(t);
    // Its arrows stand beside the name and the pencil, where they would be drawn over the box.
    std::vector<std::string> in_sight = CardInSight();
    in_sight.insert(in_sight.end(),
                    {"spr_int_tutorial_opn_int_player_arrow_1", "spr_int_tutorial_opn_int_player_arrow_2"});
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_player", t.OnField(700, 285), in_sight}},
                           .arrows = {ArrowTo(t, "btn_int_player_name", {t.OnField(455, 326), kLeft}),
                                      ArrowTo(t, "btn_int_player_avatar_edit", {t.OnField(455, 245), kLeft})}}));
  });
  t.Add("last", [&t] { Finish(t); });
}

void AchievementTabs(Tutorial& t) {
  const auto waits = std::make_shared<Waits>();
  t.StartOnce("prep");
  t.Add("prep", [&t, waits] {
    waits->opened = t.bus().AddSubscriber(kCardOpened, [&t] {
      if (!t.IsCompleted()) t.Execute("first");
    });
    waits->hidden = t.RunOn(kInstant, kPickerHide, "first1");
  });
  t.Add("first", [&t, waits] {
    Remove(t, kPickerHide, waits->hidden);
    t.Execute("next");
  });
  t.Add("first1", [&t, waits] {
    Remove(t, kCardOpened, waits->opened);
    if (t.IsCompleted()) return static_cast<void>(waits->hidden = {});
    t.Execute("next");
  });
  t.Add("next", [&t] {
    t.Show(TapAnywhere(
        t, {.text = {{"str_opn_int_player_achievements", Proportional(t, 680, 300), CardInSight()}},
            .arrows = {ArrowTo(t, "btn_int_player_achievements_tab_1", {Proportional(t, 770, 150), 2.5})}}));
  });
  t.Add("last", [&t, waits] {
    Remove(t, kCardOpened, waits->opened);
    Remove(t, kPickerHide, waits->hidden);
    Finish(t);
  });
}

void AchievementChapters(Tutorial& t) {
  const auto waits = std::make_shared<Waits>();
  t.StartOnce("prep");
  t.Add("prep", [&t, waits] {
    if (IsCardOpen(t)) {
      // Over the picker it would point past it: the next level's start tries again.
      if (!IsPickerShown(t)) t.Execute("first");
      return;
    }
    waits->opened = t.bus().AddSubscriber(kCardOpened, [&t] {
      if (!t.IsCompleted()) t.Execute("first");
    });
    waits->hidden = t.RunOn(kInstant, kPickerHide, "first1");
  });
  t.Add("first", [&t, waits] {
    Remove(t, kPickerHide, waits->hidden);
    t.Execute("next");
  });
  t.Add("first1", [&t, waits] {
    Remove(t, kCardOpened, waits->opened);
    if (t.IsCompleted()) return static_cast<void>(waits->hidden = {});
    t.Execute("next");
  });
  t.Add("next", [&t] {
    ShowBlocked(
        t, TapAnywhere(
               t, {.text = {{"str_opn_int_player_achievements_chapters", Proportional(t, 600, 200), CardInSight()}},
                   .arrows = {ArrowTo(t, "btn_int_player_achievements_chapter_search",
                                      {Proportional(t, 850, 200), kRight})}}));
  });
  t.Add("last", [&t, waits] {
    Remove(t, kCardOpened, waits->opened);
    Remove(t, kPickerHide, waits->hidden);
    Finish(t);
  });
}

void AvatarList(Tutorial& t) {
  const auto waits = std::make_shared<Waits>();
  t.StartOnce("prep");
  t.Add("prep", [&t, waits] {
    if (IsPickerShown(t)) return t.Execute("first");
    waits->shown = t.RunOn(kInstant, kPickerShow, "first");
  });
  t.Add("first", [&t, waits] {
    if (t.IsCompleted()) return static_cast<void>(waits->shown = {});
    t.Execute("next");
  });
  t.Add("next", [&t] {
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_dialog_player_avatars", t.OnField(400, 450), PickerInSight()}}}));
  });
  t.Add("last", [&t, waits] {
    Remove(t, kPickerShow, waits->shown);
    Finish(t);
  });
}

void AvatarSort(Tutorial& t) {
  constexpr Seconds kSettle = 1.0;
  constexpr Seconds kHold = 0.5;
  const auto waits = std::make_shared<Waits>();
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.logic().Timer_Sleep(kSettle, t.Part("prep2")); });
  t.Add("prep2", [&t, waits] {
    if (IsPickerShown(t)) return t.Execute("first");
    waits->shown = t.RunOn(kInstant, kPickerShow, "first");
  });
  t.Add("first", [&t] {
    t.Block(true);
    t.logic().Timer_Sleep(kHold, [&t] {
      t.Block(false);
      t.Execute("next");
    });
  });
  t.Add("next", [&t, waits] {
    if (t.IsCompleted()) return static_cast<void>(waits->shown = {});
    // Where its own place stops short, from the left: the likenesses stand right under the box, and one coming up to
    // it would stand over them.
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_dialog_player_avatars_sort", t.OnField(400, 350), PickerInSight()}},
                           .arrows = {ArrowTo(t, "btn_int_dialog_player_avatars_rgt_sort_lock",
                                              {t.OnField(455, 190), 2.8}, kRight)}}));
  });
  t.Add("last", [&t, waits] {
    Remove(t, kPickerShow, waits->shown);
    Finish(t);
  });
}

}  // namespace

void AddPlayerCardTutorials(TutorialEngine& engine) {
  NameAndAvatar(engine.Get("opn_int_player"));
  AchievementTabs(engine.Get("opn_int_player_achievements"));
  AchievementChapters(engine.Get("opn_int_player_achievements_chapters"));
  AvatarList(engine.Get("opn_int_dialog_player_avatars"));
  AvatarSort(engine.Get("opn_int_dialog_player_avatars_sort"));
}

}  // namespace curio::tutorials
