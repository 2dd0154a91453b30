/*
 * Runs the wheel dialog as a chain of animation callbacks on named scene objects. Show fades the
 * root in and brings up the interface; Spin hides that interface, grows the big wheel and only
 * then asks the core for the outcome; the turn ends in a result box, and closing it shrinks the
 * wheel and brings the interface back. Callbacks and handlers check dialog_is_open_,
 * wheel_is_open_ and result_shown_, which Hide clears as it stops the animations. Sectors count
 * from 1 in object names and in bonus_, but from 0 in sectors_.
 */
#include "game/events/tourney/tourney_wheel_dialog.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/random.h"
#include "base/text.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/database/tournament_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/services/motivation_effect.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialogs.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/windows.h"

namespace curio::events {
namespace {

constexpr char kWindow[] = "int_dialog_tourneywheel";
constexpr char kRoot[] = "obj_int_dialog_tourneywheel";
constexpr char kInterface[] = "obj_int_dialog_tourneywheel_interface";
constexpr char kRotate[] = "btn_int_dialog_tourneywheel_interface_rotate";
constexpr char kBigWheel[] = "obj_int_dialog_tourneywheel_mid";
constexpr char kDisc[] = "obj_int_dialog_tourneywheel_mid_circle";
constexpr char kSmallWheel[] = "anm_int_dialog_tourneywheel_small_wheel";
constexpr char kSmallRing[] = "anm_int_dialog_tourneywheel_small_round";
constexpr char kAppear[] = "anm_int_dialog_tourneywheel_small_app";
constexpr char kArrow[] = "spr_int_dialog_tourneywheel_arrow";
constexpr char kLights[] = "pfx_int_dialog_tourneywheel_mid_light";
constexpr char kSparks[] = "pfx_int_dialog_tourneywheel_mid_arrow_spark";
constexpr char kLanded[] = "pfx_int_dialog_tourneywheel_round";
constexpr char kPanel[] = "int_panel_topleft_tourney";
constexpr char kInformation[] = "wnd_int_dialog_common_information";
constexpr char kSound[] = "assets/content/audio/aud_roulette";
constexpr char kChip[] = "tournament_chip";

constexpr double kSmallY = 240;
constexpr double kSmallScale = 0.35;
constexpr double kBigY = 384;
constexpr double kBigScale = 1.0;
constexpr Seconds kGrowTime = 1.0;
constexpr Seconds kFade = 0.3;
constexpr Seconds kInterfaceFade = 0.2;
constexpr double kTurn = 2 * std::numbers::pi;
// With y growing downwards, the panel stands 120 units higher when the wheels are hidden for want
// of chips.
constexpr Vec2 kPanelWithChips{0, -64};
constexpr Vec2 kPanelWithoutChips{0, -184};
constexpr Color kPaleGold{1.0, 0xe3 / 255.0, 0xa0 / 255.0};  // the labels on the dark sectors

std::string SectorLabel(int sector) { return Concat("txt_int_dialog_tourneywheel_sector_description_", sector); }

}  // namespace

// Clearing sectors_ together with wheel_created_ makes the next show with enough chips read the
// sectors and build the wheel again.
void TourneyWheelDialog::Init() {
  dialog_is_open_ = false;
  wheel_is_open_ = false;
  wheel_created_ = false;
  result_shown_ = false;
  sectors_.clear();

  taps().SetTapTrigger(kRotate, [this] { RotateTap(); });
  taps().SetTapTrigger("btn_int_dialog_tourneywheel_interface_mid_leave", [this] { Hide(/*force=*/false); });

  EventOperations& operations = Int<EventOperations>();
  operations.DialogTourneywheelShow = [this] { DialogTourneywheelShow(); };
  operations.DialogTourneywheelHide = [this](bool force) { Hide(force); };
  operations.DialogTourneywheelIsOpen = [this] { return dialog_is_open_; };

  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  // Dividing by the interface scale turns screen pixels into interface units: a screen 2048 wide
  // at scale 2 puts the centre at x = 512.
  Find(kRoot).SetPosition(screen.w / 2 / scale, screen.h / 2 / scale).SetAlpha(0);
  Int<OverlayOperations>().EventChangeDialog("int_dialog_tourneywheel_interface");
}

int TourneyWheelDialog::StageScore() const {
  return database().tournament().GetPlayerTournamentValue("stageScore").Int();
}

// Holding exactly the price is enough: at a cost of 5, 5 chips pass and 4 do not.
bool TourneyWheelDialog::HasEnoughChips() const {
  return database().items().GetItemCount(kChip) >=
         database().tournament().GetSocialCurrentTournamentValue("spinChipCost").Int();
}

void TourneyWheelDialog::DialogTourneywheelShow() {
  if (!logic().features().IsTournamentsEnabled()) return;
  windows().WindowShow(kWindow, {.trigger_show = [this] { Show(); }, .trigger_hide = [this] { Hide(/*force=*/false); }},
                       scene().input().pointer(), Vec2{0, 0});
}

// The chip check is made once and captured, so the layout chosen here and the animation after the
// fade follow the same branch. ShowInterface counts the chips again for itself.
void TourneyWheelDialog::Show() {
  Int<HudOperations>().PanelTourneyTopDisable();
  UpdateScore();
  Find(kRotate).SetShown(false);
  const bool chips = HasEnoughChips();
  const Object panel = Find(kInterface);
  if (!chips) {
    for (const char* part : {kAppear, kSmallWheel, kSmallRing, kBigWheel}) Find(part).SetVisible(false);
    panel.SetPosition(kPanelWithoutChips).SetAlpha(0).SetInput(false);
    Find("txt_int_dialog_tourneywheel_interface_mid_description").SetText("str_int_tourneywheel_description_nochip");
    // Without chips there is no clip to wait for, so the interface fades in alongside the root.
    ShowInterface([this] { TakeOverPanel(); });
  } else {
    if (!wheel_created_) {
      CreateWheel();
    } else {
      // The sectors are already cloned, so only the angle left by the last spin has to go.
      Find(kDisc).SetAngle(0);
    }
    panel.SetPosition(kPanelWithChips).SetAlpha(0).SetInput(false);
  }

  Find(kRoot).Animate(Channel::kAlpha, {{0, 0.0}, {kFade, 1.0}}, [this, chips] {
    if (!chips) return;
    // The clip stands in for the small wheel. When it ends it is hidden, and the real parts take
    // its place in the same callback.
    Find(kAppear).SetVisible(true).PlayClip("twheel_app", [this] {
      Find(kAppear).SetVisible(false);
      Find(kSmallWheel).SetVisible(true).SetAlpha(1);
      Find(kSmallRing).SetVisible(true).SetAlpha(1);
      // This is the pose from which Spin grows the big wheel and to which HideBigWheel returns it.
      Find(kBigWheel).SetY(kSmallY).SetScale(kSmallScale).SetAlpha(0).SetVisible(true);
      Find("txt_int_dialog_tourneywheel_interface_mid_description").SetText("str_int_tourneywheel_description");
      Find(kBigWheel).Animate(Channel::kAlpha, {{0, 0.0}, {kFade, 1.0}});
      ShowInterface([this] { TakeOverPanel(); });
    });
  });
  dialog_is_open_ = true;
  Find("obj_int_panel_top_lft").SetVisible(false).SetInput(false);
  layout().SetButtonWidth("btn_int_dialog_tourneywheel_interface_mid_leave",
                          Find("txt_int_dialog_tourneywheel_interface_mid_leave").DrawnWidth());
}

void TourneyWheelDialog::TakeOverPanel() const {
  // The inverse scale, 0.5 at an interface scale of 2, offsets the scale that the panel meets
  // inside the window. Hide reverts the parent, the scale and the input, so a change added here
  // needs its counterpart there.
  Find(kPanel).SetInput(false).SetScale(1 / cmn().GetInterfaceScale()).AttachTo(kWindow);
}

// Serves both the opening and the return from a spin. The chips are counted afresh, because a spin
// may have left fewer than the next one costs; the rotate button then stays hidden.
void TourneyWheelDialog::ShowInterface(Action end) {
  const Object panel = Find(kInterface);
  panel.AnimateTo(Channel::kAlpha, 1, kInterfaceFade, Ease::kLinear, [panel, end] {
    // Input comes on only when the fade has ended, so a tap on a half-visible panel does nothing.
    panel.SetInput(true);
    end();
  });
  const bool chips = HasEnoughChips();
  if (chips) {
    logic().motivation_effect().MotivationPfxStart(kRotate, {}, 0, {2.0, 1.2});
    bus().CallInstantEventHandler("interface:tourney_wheel_showed", Record{{"state", true}});
  }
  UpdateScore();
  Find(kRotate).SetShown(chips);
  // Spin leaves with the last chips, and the wheel says why.
  if (!chips)
    Find("txt_int_dialog_tourneywheel_interface_mid_description").SetText("str_int_tourneywheel_description_nochip");
  const int price = database().tournament().GetSocialCurrentTournamentValue("spinChipCost").Int();
  Find("txt_int_dialog_tourneywheel_interface_rotate_count").SetParam(0, price);
}

void TourneyWheelDialog::HideInterface(Action end) {
  // Input goes off before the fade starts, so no further tap reaches the panel while it
  // disappears.
  const Object panel = Find(kInterface).SetInput(false);
  panel.AnimateTo(Channel::kAlpha, 0, kInterfaceFade, Ease::kLinear, std::move(end));
  logic().motivation_effect().MotivationPfxEnd();
}

void TourneyWheelDialog::UpdateScore() const {
  const int stage = StageScore();
  bus().CallInstantEventHandler("tourney:update_score", Record{{"score", stage}});
  Find("txt_int_dialog_tourneywheel_interface_mid_score").SetRawText(FormattingNumber(stage));
  Find("txt_int_dialog_tourneywheel_interface_mid_best")
      .SetRawText(FormattingNumber(database().tournament().GetPlayerTournamentValue("score").Int()));
}

void TourneyWheelDialog::CreateWheel() {
  sectors_ = database().tournament().GetTournamentWheelData();
  // The angles are radians. With 8 sectors a step is a quarter of pi, so sector 1 stands at 45
  // degrees and sector 8 at a full turn. WheelAnimRotate relies on this layout to bring a sector
  // back to angle zero.
  const double step = kTurn / static_cast<double>(sectors_.size());
  for (std::size_t index = 0; index < sectors_.size(); ++index) {
    const int sector = static_cast<int>(index) + 1;
    // The suffix makes the clone's parts findable by number, as the calls below and the landing
    // animation do.
    const Object clone = Find("obj_int_dialog_tourneywheel_sector").Clone(Concat("_", sector)).AttachTo(kDisc);
    clone.SetShown(true).SetAngle(sector * step);
    // Odd sectors take the other background and the pale label, so with an even number of sectors
    // the two looks alternate all the way round.
    if (sector % 2 == 1) {
      Find(Concat("spr_int_dialog_tourneywheel_sector_", sector))
          .SetResource("assets/content/interface/int_dialog_tourneywheel/round_bad");
      Find(SectorLabel(sector)).SetTextColor(kPaleGold);
    }
    Find(SectorLabel(sector)).SetRawText(sectors_[index]["text"].Text());
  }
  Find("txt_int_dialog_tourneywheel_message").SetRawText(Concat("[DEV] Your score: ", StageScore()));
  wheel_created_ = true;
}

void TourneyWheelDialog::NoSpinBox(const char* description) const {
  CommonDialogParams params;
  params.id_header = "str_int_tourneywheel_mess_header";
  params.id_description = description;
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
}

void TourneyWheelDialog::RotateTap() {
  // The score is checked first: the wheel changes it by a share, and a share of nothing would
  // leave the chips spent for no change. A player lacking both is told about the points.
  if (StageScore() == 0) return NoSpinBox("str_int_tourneywheel_mess_nopoints");
  if (!HasEnoughChips()) return NoSpinBox("str_int_tourneywheel_mess_nochips");
  Spin();
}

void TourneyWheelDialog::Spin() {
  // Set before anything moves, since HideBigWheel returns at once without it and RunWheel uses
  // that method to back out.
  wheel_is_open_ = true;
  HideInterface([this] {
    Find(kBigWheel).AnimateTo(Channel::kY, kBigY, kGrowTime, Ease::kInOut);
    // Position and scale run side by side for the same time, so one callback is enough. The
    // request leaves about 1.2 s after the tap: 0.2 s of fade and 1 s of growth.
    Find(kBigWheel).AnimateTo(Channel::kScale, kBigScale, kGrowTime, Ease::kInOut, [this] { RunWheel(); });
  });
  for (const char* part : {kSmallWheel, kSmallRing}) Find(part).AnimateTo(Channel::kAlpha, 0, kFade);
}

void TourneyWheelDialog::RunWheel() {
  const Value answer = MessageSend("Request_Tournament_SpinWheel");
  // A refused spin shrinks the wheel again without turning it.
  if (!answer["result"].Flag()) return HideBigWheel();
  // Only the chips are announced here. The score waits for ShowScoreMessage, as sending it now
  // would give the outcome away before the wheel stops.
  bus().CallInstantEventHandler("tourney:update_score", Record{{"chips", database().items().GetItemCount(kChip)}});

  std::vector<int> landing;
  for (std::size_t index = 0; index < sectors_.size(); ++index) {
    // Several sectors may carry the same text. If sectors 2 and 5 both match, landing holds 2 and
    // 5 and one is picked at random; the outcome is the core's either way.
    if (sectors_[index]["text"] == answer["sector"]["text"]) landing.push_back(static_cast<int>(index) + 1);
  }
  // A text that no sector carries has nowhere to land: the small wheel shows the new scores instead.
  if (landing.empty()) return HideBigWheel();
  const int sector = random().Pick(landing);
  const Object completed = Find("anm_int_dialog_tourneywheel_completed").SetVisible(true);
  completed.PlayClip("completed", [completed] { completed.SetVisible(false); });
  // Kept for ShowScoreMessage, which runs after the turn and reads the multiplier of this sector.
  bonus_ = sector;
  logic().popups().SavePopupPosition();
  WheelAnimRotate(sector);
}

void TourneyWheelDialog::WheelAnimRotate(int sector) {
  sound().PlayEffect(kSound);
  const int turns = random().Int(6, 8);
  const double step = kTurn / static_cast<double>(sectors_.size());
  // Turning the disc back by the sector's own angle brings that sector to zero; whole turns are
  // added for show. With 8 sectors, sector 3 and 6 turns, end is -(0.75 + 12) pi = -12.75 pi.
  const double end = -(sector * step + turns * kTurn);
  // Input stays blocked for the whole turn. The window gets its own back when the disc stops,
  // while the blocker stays until the label has pulsed and the result is shown.
  Find(kWindow).SetInput(false);
  dialogs().UniversalBlockerActivate(true);

  const Object disc = Find(kDisc);
  // Four fifths of the way are covered in the first 2.5 s, speeding up, and the rest in the last 2
  // s, slowing down. In the example above that is -10.2 pi, then the remaining 2.55 pi.
  disc.Animate(Channel::kAngle, {{0, disc.angle()}, {2.5, Ease::kIn, 0.8 * end}, {kSpinTime, Ease::kOut, end}},
               [this, sector, step] {
                 // The same direction without the whole turns: -12.75 pi becomes -0.75 pi. Left as
                 // it was, the next spin would start near its own end and hardly move.
                 Find(kDisc).SetAngle(-sector * step);
                 Find(kLights).StopParticlesAtOnce().SetVisible(false);
                 Find(kSparks).StopParticlesAtOnce().SetVisible(false);
                 Find(kWindow).SetInput(true);
                 Find(kLanded).AttachTo(Concat("obj_int_dialog_tourneywheel_sector_", sector)).SetVisible(true);
                 Find(kLanded).StartParticles();
                 const Object label = Find(SectorLabel(sector));
                 const double at = label.scale().x;
                 // The label holds for 0.3 s, swells to 1.3 and settles at 1.0 by 0.9 s. The last
                 // key only adds a pause, so the result comes 1.1 s after the stop.
                 label.Animate(Channel::kScale,
                               {{0, Ease::kInOut, at},
                                {0.3, Ease::kInOut, at},
                                {0.6, Ease::kInOut, 1.3},
                                {0.9, Ease::kInOut, 1.0},
                                {1.1, Ease::kInOut, 1.0}},
                               [this] {
                                 ShowScoreMessage();
                                 dialogs().UniversalBlockerActivate(false);
                                 Find(kLanded).StopParticles();
                               });
               });
  // The lights from 0.5 s to 2 s, the sparks to 3 s.
  const auto burst = [this](const char* effect, Seconds stop) {
    // Alpha stays at 1 throughout; the channel serves as a clock. Stopping it in
    // StopInterfaceAnims therefore cancels both the wait before a burst and the one that ends it.
    Find(effect).Animate(Channel::kAlpha, {{0, 1.0}, {0.5, 1.0}}, [this, effect, stop] {
      Find(effect).SetVisible(true).StartParticles();
      Find(effect).Animate(Channel::kAlpha, {{0, 1.0}, {stop, 1.0}}, [this, effect] { Find(effect).StopParticles(); });
    });
  };
  burst(kLights, 1.5);
  burst(kSparks, 2.5);
  Find(kArrow).Animate(Channel::kAngle, ArrowQuake(turns * static_cast<int>(sectors_.size())));
}

// Builds the arrow's trembling, where passing is the number of sectors that go by and step their
// average time. With 6 turns of 8 sectors, passing is 48, step about 0.094 s and beats 38. Beats
// start slow, are quickest in the middle third and slow down again; here they take 41 steps, and
// with the settling key the arrow rests at about 4.03 s, before the disc stops. With passing at 10
// or less there are no beats, only that last key.
Keys TourneyWheelDialog::ArrowQuake(int passing) const {
  const double step = kSpinTime / passing;
  Keys keys{{0, 0.0}};
  double at = 0;
  const int beats = passing - 10;
  for (int beat = 1; beat <= beats; ++beat) {
    const double share = static_cast<double>(beat) / beats;
    at += share <= 1.0 / 6   ? 2 * step
          : share <= 2.0 / 6 ? step
          : share <= 4.0 / 6 ? step / 2
          : share <= 5.0 / 6 ? step
                             : 1.5 * step;
    // Between beats the arrow swings from -0.4 to -0.6 and back, staying pushed to one side until
    // the last key returns it to 0.
    keys.push_back(beat % 2 == 0 ? Key{at, Ease::kOut, -0.6} : Key{at, Ease::kIn, -0.4});
  }
  keys.push_back({at + 2 * step, Ease::kOut, 0.0});
  return keys;
}

void TourneyWheelDialog::ShowScoreMessage() {
  const double multiplier = sectors_[static_cast<std::size_t>(bonus_ - 1)]["multiplier"].Number();
  const char* description = "str_int_tourneywheel_mess_zero";
  double percent = 0;
  // The multiplier is a percentage whose sign picks the message: 0 is the bust, -25 reads as a
  // loss of 25%, and 150 is passed on as 150%. Exactly 100 matches no branch and keeps the zero
  // message with 0%.
  if (multiplier == 0) {
    description = "str_int_tourneywheel_mess_bust";
  } else if (multiplier < 0) {
    description = "str_int_tourneywheel_mess_decpoints";
    percent = -multiplier;
  } else if (multiplier != 100) {
    description = "str_int_tourneywheel_mess_incpoints";
    percent = multiplier;
  }
  bus().CallInstantEventHandler("tourney:update_score", Record{{"score", StageScore()}});

  CommonDialogParams params;
  params.id_header = "str_int_tourneywheel_mess_header";
  params.id_description = description;
  params.param0 = Concat(FormattingNumber(percent), "%");
  params.param1 = FormattingNumber(StageScore());
  // Raised before the box opens, because OnResultClosed ignores a closing without it.
  result_shown_ = true;
  result_.Show(params, [this] { OnResultClosed(); });
}

void TourneyWheelDialog::OnResultClosed() {
  // One result shrinks the wheel once: a repeated call, or one after Hide has cleared the flag,
  // does nothing.
  if (!result_shown_) return;
  result_shown_ = false;
  HideBigWheel();
}

void TourneyWheelDialog::HideBigWheel() {
  if (!wheel_is_open_) return;
  Find(kBigWheel).AnimateTo(Channel::kY, kSmallY, kGrowTime, Ease::kInOut);
  Find(kBigWheel).AnimateTo(Channel::kScale, kSmallScale, kGrowTime, Ease::kInOut, [this] {
    // The wheel counts as open until it has shrunk, and only then does the interface return with
    // fresh scores and a new chip count.
    wheel_is_open_ = false;
    ShowInterface();
  });
  for (const char* part : {kSmallWheel, kSmallRing}) Find(part).AnimateTo(Channel::kAlpha, 1, kFade);
}

void TourneyWheelDialog::Hide(bool force) {
  if (!dialog_is_open_) return;
  if (windows().GetWindowShown() == kInformation) Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "", {});
  result_shown_ = false;
  result_.Forget();
  const Object panel = Find(kPanel);
  // The panel goes back to its hub before the window is hidden, since as the window's child it
  // would disappear with it.
  panel.AttachTo(Concat("hub_", kPanel)).SetInput(true).SetScale(1);
  sound().Stop(SoundChannel::kEffects, kSound, 0.3);
  // A forced hide leaves the stage uncompleted by this request. Otherwise it is sent before Close
  // can open the tournament's screen.
  if (!force) MessageSend("Request_Tournament_TryCompleteStage");
  StopInterfaceAnims();
  windows().WindowHide(kWindow, [this] { Close(); });
  dialog_is_open_ = false;
}

// Stops each animation on the channel where it was started, then restores the poses that Show
// begins from. An animation added elsewhere in this class needs its stop here too, or it may run
// on after the dialog has closed. Without a built wheel sectors_ is empty and the label loop does
// nothing.
void TourneyWheelDialog::StopInterfaceAnims() {
  wheel_is_open_ = false;
  Find(kDisc).Stop(Channel::kAngle);
  Find(kArrow).Stop(Channel::kAngle).SetAngle(0);
  const Object panel = Find(kInterface).Stop(Channel::kAlpha);
  Find(kBigWheel).Stop(Channel::kScale).Stop(Channel::kY);
  for (std::size_t sector = 1; sector <= sectors_.size(); ++sector) {
    Find(SectorLabel(static_cast<int>(sector))).Stop(Channel::kScale);
  }
  for (const char* effect : {kLights, kSparks}) Find(effect).Stop(Channel::kAlpha);
  Find("anm_int_dialog_tourneywheel_completed").SetPlaying(false).SetVisible(false);
  Find(kAppear).SetPlaying(false).SetVisible(false);
  panel.SetAlpha(0).SetInput(false);
  // Spin fades these parts to 0, so their alpha is restored while they are hidden.
  for (const char* part : {kSmallWheel, kSmallRing}) Find(part).SetAlpha(1).SetVisible(false);
  Find(kRoot).Stop(Channel::kAlpha).SetAlpha(0);
  // UpdateScore wrote this label as raw text; raw mode must go off for the string key to be looked
  // up again.
  Find("txt_int_dialog_tourneywheel_interface_mid_best").SetRaw(false).SetText("str_int_tourney_calculating_text");
  Find(kBigWheel).SetY(kSmallY).SetScale(kSmallScale).SetAlpha(0).SetVisible(false);
  logic().motivation_effect().MotivationPfxEnd();
}

void TourneyWheelDialog::Close() {
  // Closing in the middle of a turn stops the callback that would have released the blocker, so it
  // is released here as well.
  dialogs().UniversalBlockerActivate(false);
  screens().TourneyTopOpen();
}

}  // namespace curio::events
