/*
 * Shows the guide's speeches over the game, one at a time, with a speaker's picture and bobbing
 * arrows. A request waits in GuideShow until EventToWaitFor finds nothing in its way, then Show
 * fades the panel in. A tap runs the speech's action or, without one, hides the guide. Hide starts
 * the fade-out and FinishHide ends it, firing the event that waiting speeches listen for. The
 * guide is up while open_ is set and fading out while after_hide_ holds a value.
 */
#include "game/quests/guide/raven_guide.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/database/map_queries.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/dialogs.h"
#include "game/ui/markup.h"
#include "game/ui/templates.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::quests {
namespace {
constexpr Seconds kFadeInTime = 0.5;
constexpr Seconds kFadeOutTime = kFadeInTime / 2;
constexpr double kMinTextHeight = 140;
constexpr double kTextMargin = 30;
constexpr double kBandTileHeight = 64;
constexpr int kBandColumns = 4;
constexpr double kBobDistance = 20;
constexpr Seconds kBobTime = 0.7;
}  // namespace

void RavenGuide::Init() {
  const Size screen = cmn().GetScreenSize();
  Find("int_guide").SetPosition(0, screen.h);
  Find("obj_int_guide").SetScale(cmn().GetInterfaceScale());
  for (const char* catcher : {"obj_int_guide_background", "obj_int_guide_transparent"}) {
    // The guide's root sits at y = screen.h, so each catcher is raised by the same height to cover
    // the screen.
    Find(catcher).SetY(-screen.h).SetInputRect({0, 0, screen.w, screen.h});
    Find(catcher).SetHandler(Trigger::kPress, [this] { Tap(); });
  }
  open_ = false;
  on_tap_ = {};
  after_hide_.reset();
  arrows_.clear();
  tips_.Arm();

  auto& operations = Int<QuestOperations>();
  operations.GuideShow = [this](const std::string& text, Action on_tap, bool transparent, const std::string& character,
                                const std::vector<OverlayArrow>& arrows) {
    GuideShow({text, std::move(on_tap), transparent, character, arrows});
  };
  operations.GuideHide = [this](Action done) { Hide(std::move(done)); };
  operations.IsGuideShow = [this] { return open_; };
  operations.GuideTap = [this] {
    // on_tap_ keeps its value after a hide, so a tap on a closed guide would run the last speech's
    // action again.
    if (open_) Tap();
  };
  Int<OverlayOperations>().EventChangeDialog("int_guide_text");
}

void RavenGuide::GuideShow(const Speech& speech) {
  if (const char* event = EventToWaitFor()) {
    // The speech is copied into the subscriber and all conditions are checked anew when the event
    // comes. If two speeches wait for the same hide and the first is shown, the second finds the
    // guide open and waits for the next hide.
    bus().AddSubscriber(
        event, [this, speech] { GuideShow(speech); }, Once::kYes);
  } else if (after_hide_) {
    // The fade-in would replace the fade-out and lose its end. Those who wait for that end go first.
    FinishHide();
    GuideShow(speech);
  } else {
    Show(speech);
  }
}

// Names the event that ends the first obstacle found, or null when the guide may show now. A later
// obstacle turns up at the next check, so a speech may wait for several events in turn.
const char* RavenGuide::EventToWaitFor() {
  if (GetObjectPrefix(scene().rooms().current()) != "rm") return "logic:room_opened";
  if (open_) return "int_guide:hide";
  // A busy window queue does not hold the guide back while this one dialog is the window shown.
  if (!window_queue().IsWindowQueueReleased() && windows().GetWindowShown() != "int_dialog_mtg") {
    return "interface:window_queue_released";
  }
  // Rewards hold a speech back only after this quest is completed; before that the guide may speak
  // over them.
  if (logic().quests().IsQuestCompleted("get_level_1") && logic().rewards().IsRewards())
    return "logic:reward_collected";
  return nullptr;
}

void RavenGuide::Show(const Speech& speech) {
  on_tap_ = speech.on_tap;
  open_ = true;
  cmn().back_key().EnableAndroidBackButton(false);
  bus().CallInstantEventHandler("int_guide:show");

  Find("int_guide").SetInput(true);
  // Exactly one of the two catchers takes the taps, and the shade goes with the opaque one.
  Find("obj_int_guide_transparent").SetInput(speech.transparent);
  Find("obj_int_guide_background").SetInput(!speech.transparent);
  Find("spr_int_guide_shade").SetVisible(!speech.transparent);

  // A character without a map icon is shown as the raven, under the guide's own name.
  const auto folder = database().map().GetMapObjectIconRes("chr_" + speech.character);
  Find("spr_int_guide_raven")
      .SetResource(folder ? Concat(*folder, '/', speech.character, "_0") : "assets/content/interface/resources/raven");
  Find("txt_int_guide_text_top_name").SetText(folder ? "str_chr_" + speech.character : "str_chr_guide");
  Find("txt_int_guide_text_mid_description").SetText(markup().GetColoredString(speech.text, "quest"));
  // Measures the drawn text, so it must follow the SetText above.
  FitTextPanel();

  dialogs().UniversalBlockerActivate(true);
  const Object panel = Find("obj_int_guide").SetActive(true).SetVisible(true);
  // Taps are let in when the fade-in ends, so an early tap cannot skip a text that is not yet
  // readable.
  panel.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeInTime, 1.0}}, [this, panel] {
    panel.SetInput(true);
    dialogs().UniversalBlockerActivate(false);
  });
  sound().PlayEffect("assets/content/audio/aud_guide_show");
  CreateArrows(speech.arrows);
}

// Stretches the middle band to the text and sets the top and bottom parts at its edges. A text 100
// high is raised to 140 and gets a margin of 30: the band is 170 high, from -85 to 85.
void RavenGuide::FitTextPanel() {
  const double height =
      std::max(Find("txt_int_guide_text_mid_description").DrawnHeight(), kMinTextHeight) + kTextMargin;
  const Object band = Find("grd_int_guide_text_mid_tile");
  for (int column = 0; column < kBandColumns; ++column) {
    // Vertices 0 to 3 form the upper edge and 4 to 7 the lower. V grows with the height, to about
    // 2.66 for 170 / 64, so the pattern keeps its scale.
    band.SetVertexY(column, -height / 2).SetVertexV(column, 0);
    band.SetVertexY(kBandColumns + column, height / 2).SetVertexV(kBandColumns + column, height / kBandTileHeight);
  }
  Find("obj_int_guide_text_top").SetY(-height / 2);
  Find("obj_int_guide_text_bot").SetY(height / 2);
}

void RavenGuide::CreateArrows(const std::vector<OverlayArrow>& arrows) {
  for (const OverlayArrow& record : arrows) {
    const Object arrow =
        templates().CreateFrom("spr_int_guide_default_arrow", Concat("spr_int_guide_arrow_", arrows_.size() + 1),
                               record.target.empty() ? "obj_int_guide_arrows" : record.target);
    arrows_.push_back(arrow);

    const Vec2 scale = record.scale.value_or(arrow.scale());
    // The record's angle turns against the clock, the scene's with it.
    arrow.SetAngle(-record.ang).SetScale(record.level_space ? cmn().screen().CorrectInterfaceScale(scale) : scale);
    const Vec2 rest{record.pos.x, record.pos.y / cmn().GetInterfaceScale()};
    // The arrow swings 20 units along its angle, in radians: angle 0 moves it by (0, 20). It is
    // back at rest after 1.4 seconds, so the loop joins without a jump.
    const Vec2 reach = rest + Vec2{std::sin(record.ang), std::cos(record.ang)} * kBobDistance;
    arrow.Loop(Channel::kPosition, {{0, rest}, {kBobTime, Ease::kInOut, reach}, {2 * kBobTime, Ease::kInOut, rest}});
  }
}

// An action takes the place of the hiding: the guide stays open unless the action itself hides it.
void RavenGuide::Tap() {
  // A copy, since the action may well ask for the next text.
  if (const Action action = on_tap_) {
    action();
  } else {
    Hide({});
  }
}

void RavenGuide::Hide(Action done) {
  // When the guide is not open, the call ends here and `done` is not run.
  if (!open_) return;
  for (const Object& arrow : std::exchange(arrows_, {})) arrow.Delete();
  cmn().back_key().EnableAndroidBackButton(true);
  open_ = false;
  // Even an empty action fills the optional, which is what marks the fade-out as running.
  after_hide_ = std::move(done);
  dialogs().UniversalBlockerActivate(true);
  Find("obj_int_guide").SetInput(false).Animate(Channel::kAlpha, {{0, 1.0}, {kFadeOutTime, 0.0}}, [this] {
    FinishHide();
  });
}

// Needs after_hide_ to hold a value. It is reached at the end of the fade, or early from GuideShow
// when a new speech cuts the fade short.
void RavenGuide::FinishHide() {
  // Emptied before the event below, so that a speech shown from its handler does not take this
  // hide for one still running.
  const Action done = *std::exchange(after_hide_, std::nullopt);
  dialogs().UniversalBlockerActivate(false);
  // Stopping the fade matters on the early path, where its end would otherwise call in a second
  // time and find no action.
  Find("obj_int_guide").Stop(Channel::kAlpha).SetShown(false);
  Find("int_guide").SetInput(false);
  bus().CallInstantEventHandler("int_guide:hide");
  done();
}

}  // namespace curio::quests
