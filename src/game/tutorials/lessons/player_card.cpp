// The player's card: its name and likeness, the achievements' tabs and chapters, and the avatar picker with its
// sorting. Each lesson waits for its screen or dialog, and ends at a press anywhere.

#include <memory>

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
// What the tips name, which their boxes leave in sight.
constexpr char kName[] = "btn_int_player_name";
constexpr char kPencil[] = "btn_int_player_avatar_edit";
constexpr char kTitle[] = "spr_int_player_lft_title_plaque";
constexpr char kDeeds[] = "txt_int_player_deeds";
constexpr char kListTitle[] = "txt_int_player_achievements_header";
constexpr char kList[] = "obj_int_player_achievements_rows";
constexpr char kLikenesses[] = "obj_int_dialog_player_avatars_rgt";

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
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_player", t.OnField(700, 285), {kName, kPencil, kTitle, kDeeds}}},
                           .arrows = {{t.OnField(455, 326), kLeft}, {t.OnField(455, 245), kLeft}}}));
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
        t,
        {.text = {{"str_opn_int_player_achievements", Proportional(t, 680, 300), {kTitle, kDeeds, kListTitle, kList}}},
         .arrows = {{Proportional(t, 770, 150), 2.5}}}));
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
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_opn_int_player_achievements_chapters",
                                             Proportional(t, 600, 200),
                                             {kTitle, kDeeds, kListTitle, kList}}},
                                   .arrows = {{Proportional(t, 850, 200), kRight}}}));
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
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_dialog_player_avatars", t.OnField(400, 450), {kLikenesses}}}}));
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
    t.Show(TapAnywhere(t, {.text = {{"str_opn_int_dialog_player_avatars_sort", t.OnField(400, 350), {kLikenesses}}},
                           .arrows = {{t.OnField(455, 190), 2.8}}}));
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
