// The social screen: the way in through the buttons panel, the bot friend's request, the search for more friends, the
// login to the social network and the first postcard.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/player_queries.h"
#include "game/database/social_queries.h"
#include "game/logic/features/features.h"
#include "game/ports/hud.h"
#include "game/ports/level_modules.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr char kSocial[] = "int_social";
constexpr char kSocialOpens[] = "interface:opn_int_social";
constexpr char kPanelHandle[] = "btn_int_panel_buttons";
constexpr char kSocialButton[] = "btn_int_button_social";
constexpr char kBotAccept[] = "btn_int_social_lft_requests_panel_list_-2_requests_accept";
constexpr char kAddFriend[] = "btn_int_social_lft_friends_add";
constexpr char kFindMore[] = "btn_int_social_mid_tab_friends_open_friends_add";
constexpr char kLogin[] = "btn_int_social_mid_facebook";
constexpr int kLastLevelForThePanel = 5;  // stored, so shown as 6
constexpr double kUpLeftOfIt = -2.34;
constexpr double kLeftOfIt = -1.56;

// Runs the part now if the social screen has been loaded in this level, else when it begins to open.
void WithSocialScreen(const Tutorial& t, std::string_view part) {
  if (t.modules().IsLoaded(kSocial)) return t.Execute(part);
  t.RunOn(kInstant, kSocialOpens, part, Once::kYes);
}

// Where the object stands, or a point of the game field if it is not there.
Vec2 AnchorOf(const Tutorial& t, std::string_view object, Vec2 field) {
  return t.Find(object).Exists() ? t.OnInterface(object) : t.OnField(field.x, field.y);
}

double Scale(const Tutorial& t) { return t.cmn().GetInterfaceScale(); }

// The spotlight's scale, at least `least`, at which its hole takes in the whole object and a little round it, so that a
// press anywhere on the object reaches it: the screen's buttons are wider than the spotlight that would light a round
// one. The overlay makes the hole its ring's size times the scale and the interface scale.
Vec2 HoleOver(const Tutorial& t, std::string_view object, Vec2 least) {
  // Round the object, for a finger at its edge.
  constexpr double kMargin = 8;
  const std::optional<Rect> box = t.Find(object).ScreenBounds();
  const Object ring = t.Find("spr_int_tutorial_back_hole");
  const Size hole = ring.DrawnSize();
  if (!box || hole.w <= 0 || hole.h <= 0) return least;
  // The screen's units to one of the layer that the ring stands on.
  const Object layer = t.Find("obj_int_tutorial_back").Parent();
  const Vec2 unit = layer.ToScreen({1, 1}) - layer.ToScreen({0, 0});
  const double s = Scale(t);
  return {std::max(least.x, (box->w + 2 * kMargin * s) / (hole.w * s * unit.x)),
          std::max(least.y, (box->h + 2 * kMargin * s) / (hole.h * s * unit.y))};
}

// The overlay goes, and no press lands while it fades.
void HideBlocked(const Tutorial& t) {
  t.Hide([&t] { t.Block(false); });
  t.Block(true);
}

void PanelSocial(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    const auto* loading = t.modules().Find<LoadingScreenPort>("loading");
    if (loading && !loading->IsLoadingComplete())
      return static_cast<void>(t.RunOn(kInstant, "loading:complete", "prep2", Once::kYes));
    t.Execute("prep2");
  });
  t.Add("prep2", [&t] {
    const HudOperations& hud = t.Int<HudOperations>();
    if (hud.IsPanelButtonsOpened() || t.database().player().GetPlayerLevel().value_or(0) > kLastLevelForThePanel) {
      return t.Complete();
    }
    if (t.Int<QuestOperations>().IsGuideShow())
      return static_cast<void>(t.RunOn(kInstant, "int_guide:hide", "prep", Once::kYes));
    if (hud.IsPanelButtonsShowed()) return t.Execute("first");
    t.RunOn(kInstant, "interface:panel_buttons_showed", "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    HookTap(t, kPanelHandle, "last");
    const Vec2 anchor = t.OnInterface(kPanelHandle);
    const double s = Scale(t);
    ShowBlocked(t, {.text = {{"str_tap_btn_social", anchor + Vec2{-163 * s, -230 * s}}},
                    .arrows = {ArrowOn(kPanelHandle, {-70, -70}, kDownRight)},
                    .hole = {{anchor + Vec2{10, 0}, {0.6, 0.5}}}});
  });
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
  });
}

void SocialButton(Tutorial& t) {
  t.StartOnce("prep");
  // Resumed at a start, the lesson comes before the panel has slid in, and a panel not yet shown does not open.
  t.Add("prep", [&t] { OpenButtonsPanel(t, "first"); });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    HookTap(t, kSocialButton, "last");
    ShowBlocked(t, {.arrows = {ArrowOn(kSocialButton, {-70, -70}, kDownRight)},
                    .hole = {{t.OnInterface(kSocialButton), {0.7, 0.7}}}});
  });
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
  });
}

void AddFriend(Tutorial& t) {
  const auto shown = std::make_shared<bool>(false);
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "int_social:request_tabs_changed", "first", Once::kYes); });
  t.Add("first", [&t] {
    if (t.database().social().GetFriendInfo(kBotFriendId)["state"].TextView() == "friend") return t.Execute("last");
    t.Block(true);
    ScreenHooks& screen = t.Int<ScreenHooks>();
    const Action wait = [&t] { AwaitWindowQueue(t, "next", QueueStuck::kGoOn); };
    if (screen.SocialIsPanelRequestShowed()) return wait();
    t.bus().AddSubscriber("int_social:panel_request_showed", wait, Once::kYes);
    screen.SocialPanelRequestShow();
  });
  t.Add("next", [&t, shown] {
    HookTap(t, kBotAccept, "last");
    t.bus().AddSubscriber(
        "int_social:button_tapped",
        [&t] {
          ScreenHooks& screen = t.Int<ScreenHooks>();
          if (screen.SocialIsPanelRequestShowed()) screen.SocialPanelRequestHide();
        },
        Once::kYes);
    const Vec2 anchor = AnchorOf(t, kBotAccept, {325, 260});
    *shown = true;
    ShowBlocked(t, {.text = {{"str_tap_btn_add_friend", anchor + Vec2{260 * Scale(t), 0}}},
                    .arrows = {{anchor + Vec2{50, 50}, kUpLeftOfIt}},
                    .hole = {{anchor, HoleOver(t, kBotAccept, {0.55, 0.55})}}});
  });
  t.Add("last", [&t, shown] {
    t.Complete();
    if (t.HasBackup()) ReleaseAndRun(t);
    if (std::exchange(*shown, false)) HideBlocked(t);
  });
}

void AddingSuccessfully(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    t.Find(kAddFriend).IfPresent().SetInput(false);
    WithSocialScreen(t, "first");
  });
  t.Add("first", [&t] {
    t.Find(kAddFriend).IfPresent().SetInput(false);
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_tap_adding_successfully_friend", t.OnField(512, 384)}}}));
  });
  t.Add("last", [&t] {
    t.Find(kAddFriend).IfPresent().SetInput(true);
    t.Complete();
    HideBlocked(t);
  });
}

// The quest ends when the search that the button opens is closed.
void FindMoreFriends(Tutorial& t) {
  const auto closing = std::make_shared<EventToken>();
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    // In the screen already, the opening that it waits for would not come before the screen is left.
    if (t.scene().rooms().current() == kSocial) return t.Execute("first");
    t.RunOn(kInstant, kSocialOpens, "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next", QueueStuck::kGoOn); });
  t.Add("next", [&t] {
    HookTap(t, kFindMore, "last");
    const Vec2 anchor = t.OnInterface(kFindMore);
    ShowBlocked(t, {.text = {{"str_tap_btn_found", anchor + Vec2{280 * Scale(t), 0}}},
                    .arrows = {ArrowOn(kFindMore, {70, 0}, kLeftOfIt)},
                    .hole = {{anchor, HoleOver(t, kFindMore, {0.6, 0.6})}}});
  });
  t.Add("last", [&t, closing] {
    // The subscription holds its token only weakly, or the two would keep each other alive.
    *closing = t.bus().AddSubscriber("interface:window_closed",
                                     [&t, token = std::weak_ptr<EventToken>(closing)](const Value& window) {
                                       if (window.TextView().find("int_dialog_common") != std::string_view::npos)
                                         return;
                                       t.Complete();
                                       if (const auto held = token.lock())
                                         t.bus().RemoveSubscriber("interface:window_closed", *held);
                                     });
    ReleaseAndRun(t);
    t.Hide();
  });
}

void SocialLogin(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.logic().features().IsFacebookEnabled()) WithSocialScreen(t, "first");
  });
  t.Add("first", [&t] {
    if (t.database().player().GetPlayerFacebookStatus().value_or(false)) return t.Execute("last");
    AwaitWindowQueue(t, "next", QueueStuck::kGoOn);
  });
  t.Add("next", [&t] {
    // Only now: a blocker put on for the wait would lock the player out behind a window that cannot come.
    t.Block(true);
    t.RunOn(kInstant, "int_button_facebook:button_tapped", "last", Once::kYes);
    const Vec2 anchor = AnchorOf(t, kLogin, {512, 384});
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_tap_btn_facebook", anchor + Vec2{280 * Scale(t), 50}}},
                                   .arrows = {{anchor + Vec2{50, 50}, kUpLeftOfIt}},
                                   .hole = {{anchor, {4, 0.55}}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
    t.Block(false);
  });
}

void FirstPostcard(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { WithSocialScreen(t, "next"); });
  // Last of the screen's lessons, it comes while the card of the new friend may stand already.
  t.Add("next", [&t] {
    if (t.IsCompleted()) return;
    if (t.Int<ScreenHooks>().SocialGetCurrentPostcardObj()) return t.Execute("first");
    t.RunOn(kInstant, "social:showed_postcard", "first", Once::kYes);
  });
  t.Add("first", [&t] {
    const std::optional<std::string> postcard = t.Int<ScreenHooks>().SocialGetCurrentPostcardObj();
    if (!postcard) return;
    const Vec2 anchor = t.OnInterface(*postcard);
    const Vec2 middle = t.OnField(512, 384);
    const bool below = anchor.y > middle.y;
    t.Show(
        TapAnywhere(t, {.text = {{"str_tutoria_first_postcard", {middle.x, below ? 0.5 * middle.y : 1.5 * middle.y}}},
                        .arrows = {{anchor + Vec2{0, below ? -100.0 : 100.0}, below ? kDown : kUp}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddSocialTutorials(TutorialEngine& engine) {
  PanelSocial(engine.Get("tap_btn_panel_social"));
  SocialButton(engine.Get("tap_btn_social"));
  AddFriend(engine.Get("tap_btn_add_friend"));
  AddingSuccessfully(engine.Get("tap_adding_successfully_friend"));
  FindMoreFriends(engine.Get("tap_btn_found"));
  SocialLogin(engine.Get("tap_btn_facebook"));
  FirstPostcard(engine.Get("first_postcard"));
}

}  // namespace curio::tutorials
