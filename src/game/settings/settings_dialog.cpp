/*
 * Runs the settings window on computers and phones from one layout. Init detaches the objects of
 * the other platform, wires the taps and publishes the operations through which other code opens
 * the dialog or reads and sets the cursor choice. An opening waits in the window's queue, then
 * rereads volumes and flags and arranges the sections, whose heights depend on the platform and on
 * the login feature. Closing hides the window first and then takes away the Facebook button.
 */
#include "game/settings/settings_dialog.h"

#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/logic/features/features.h"
#include "game/models/content_model.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "game/ports/settings.h"
#include "game/runtime/cmn.h"
#include "game/settings/credits_dialog.h"
#include "game/settings/tick_box.h"
#include "game/ui/taps.h"

namespace curio::settings {
namespace {

constexpr char kDesktopButtons[] = "obj_int_dialog_settings_mid_buttons_pc";
constexpr char kPhoneButtons[] = "obj_int_dialog_settings_mid_buttons_ios";
constexpr char kScreenSettings[] = "obj_int_dialog_settings_mid_screen_settings";
constexpr char kFullScreenTick[] = "spr_int_dialog_settings_mid_fullscreen_check_icon";
// Ticked for the game's own cursor.
constexpr char kCursorTick[] = "spr_int_dialog_settings_mid_cursor_check_icon";
constexpr char kSeparator[] = "   |   ";

// A change of mode made outside the dialog reaches the tick after about this long.
constexpr Seconds kFullScreenPollPeriod = 0.2;
constexpr FormOptions kForm{.offset_top = 60};
constexpr double kAudioHeight = 80;
constexpr double kCompactAudioHeight = 40;
constexpr double kScreenSettingsHeight = 110;
constexpr double kDesktopButtonsHeight = 220;
constexpr double kPhoneButtonsHeight = 230;
constexpr Vec2 kLoginOffset{0, -5};
constexpr double kLoginY = -60;

// Limits on the widths of captions.
constexpr double kLeastWidth = 50;
constexpr double kNarrowWidth = 100;
constexpr double kLeastWideWidth = 130;
constexpr double kMostWideWidth = 230;

// The heights at which the buttons stand in their parents.
struct ButtonRows {
  double additional_setting = 0;
  double all_content = 0;
  double narrow = 0;
  double last = 0;  // "exit" or "deleteaccount"
};
constexpr double kButtonGroupY = 80;
// `narrow` stays 0 because ArrangeDesktop never reads it: it sets no height for "help" and
// "credits".
constexpr ButtonRows kDesktopRows{.additional_setting = 30, .all_content = 130, .last = 100};
// `last` has no visible effect in this set, which ArrangePhone picks only when the delete button
// is hidden.
constexpr ButtonRows kPhoneRows{.additional_setting = 70, .all_content = 190, .narrow = 50, .last = 150};
// Tighter than kPhoneRows, as one more button shows: `all_content` goes from 190 to 170 and
// `narrow` from 50 to 40, while `additional_setting` stays at 70.
constexpr ButtonRows kPhoneRowsWithDeletion{.additional_setting = 70, .all_content = 170, .narrow = 40, .last = 135};

}  // namespace

void SettingsDialog::Init() {
  window_.Init([this] { Hide(); });
  effects_.Init();
  music_.Init();
  OnTap("additional_setting", [this] { Int<SettingsOperations>().DialogAdditionalSettingsShow(); });
  OnTap("allcontent", [this] { DownloadAllContent(); });
  if (device().IsMobile()) {
    InitPhone();
  } else {
    InitDesktop();
  }
  SubscribeToMessage("Event_Application_OfflinePage", &SettingsDialog::OnOfflinePage);

  SettingsOperations& operations = Int<SettingsOperations>();
  operations.DialogSettingsShow = [this] { window_.Queue([this] { Show(); }); };
  // Answers the choice kept here and does not ask the device, so a caller that wants the cursor
  // restored can pass this answer back to SetSysCursor.
  operations.GetSysCursor = [this] { return system_cursor_; };
  operations.SetSysCursor = [this](bool on) { SetSysCursor(on); };
  // Takes the starting choice from the engine; until this line `system_cursor_` is false whatever
  // the device uses.
  SetSysCursor(device().system_cursor());
}

void SettingsDialog::InitDesktop() {
  Find(kScreenSettings).SetShown(true);
  Find(kDesktopButtons).SetShown(true);
  // Only the desktop group stays in the scene, so the desktop methods name its buttons and the two
  // that Init wires for both platforms.
  Find(kPhoneButtons).Detach();

  // CheckBoxClick flips the tick first and answers the wanted mode. The poll in
  // UpdateFlagFullscreen later sets the tick from the mode that the device really has.
  taps().SetTapTrigger("spr_int_dialog_settings_mid_fullscreen_check",
                       [this] { device().SetFullScreen(CheckBoxClick(Find(kFullScreenTick))); });
  // The tick stands for the game's cursor and the flag for the system's, hence the negation:
  // ticking the box answers true and turns the system cursor off.
  taps().SetTapTrigger("spr_int_dialog_settings_mid_cursor_check",
                       [this] { SetSysCursor(!CheckBoxClick(Find(kCursorTick))); });
  OnTap("help", [this] { Int<SettingsOperations>().DialogHelpShow(); });
  OnTap("credits", [this] { OpenCredits(); });
  OnTap("reset", [this] { Hide(); });
  OnTap("exit", [this] { prompts_.Ask(BoxKind::kConfirmation, "exitgame", [this] { device().RequestQuit(); }); });
}

void SettingsDialog::InitPhone() {
  Find(kScreenSettings).Detach();
  Find(kDesktopButtons).Detach();
  Find(kPhoneButtons).SetShown(true);

  OnTap("help2", [this] { Int<SettingsOperations>().DialogHelpShow(); });
  OnTap("credits2", [this] { OpenCredits(); });
  // The rating, support, privacy and terms buttons only send a message. The dialog stays open and
  // takes no answer from them.
  OnTap("rategame", [this] { MessageSend("Event_IOS_RateGame"); });
  OnTap("support", [this] {
    trace().Write("[ int_dialog_settings ] Support");
    MessageSend("Event_IOS_Support");
  });
  OnTap("privacypolicy", [this] { MessageSend("Event_IOS_PrivacyPolicy"); });
  OnTap("termsofservice", [this] { MessageSend("Event_IOS_TermsOfService"); });
  OnTap("deleteaccount", [this] { AskToDeleteAccount(); });
}

Object SettingsDialog::Button(std::string_view name) const { return window_.Part("btn", Concat("mid_buttons_", name)); }

void SettingsDialog::OnTap(std::string_view button, Action action) const {
  taps().SetTapTrigger(Button(button), std::move(action));
}

// Runs when the window's turn in the queue comes, not at the request, so it draws the volumes and
// flags of that moment.
void SettingsDialog::Show() {
  ShowInfoLines();
  effects_.Refresh();
  music_.Refresh();
  if (device().IsMobile()) {
    ArrangePhone();
  } else {
    ArrangeDesktop();
  }
  sound().PlayEffect("assets/content/audio/aud_window_2");
}

void SettingsDialog::ShowInfoLines() const {
  const BuildInfo& info = cmn().info();
  // Named for the client, this text takes the server line. The client's version stands in the
  // content text below, between the user's id and the content version.
  Find("txt_int_dialog_settings_mid_version_game_client").SetText(info.ServerLine());
  Find("txt_int_dialog_settings_mid_version_server").SetText("");
  Find("txt_int_dialog_settings_mid_version_game_content")
      .SetText(Concat("ID:  ", info.FormatIdByOS(info.GetUserId()), kSeparator, "client:  ", info.GetVersionGame(),
                      kSeparator, "content:  ", info.GetVersionContent()));
}

void SettingsDialog::ArrangeDesktop() {
  // Draws the tick and also starts the poll that keeps it right.
  UpdateFlagFullscreen();
  SetTick(Find(kCursorTick), !device().system_cursor());

  Find(kDesktopButtons).SetY(kButtonGroupY);
  Fit("additional_setting", kLeastWideWidth, kMostWideWidth).SetY(kDesktopRows.additional_setting);
  Fit("allcontent", kLeastWideWidth, kMostWideWidth).SetY(kDesktopRows.all_content);
  // Equal limits pin the width at 100, however long the translated caption is.
  Fit("help", kNarrowWidth, kNarrowWidth);
  Fit("credits", kLeastWidth, SmallButton().max_w);
  Fit("exit", kLeastWidth, SmallButton().max_w).SetY(kDesktopRows.last);
  // The three sections add up to 80 + 110 + 220 = 410.
  window_.FormTop(
      {{"audio", kAudioHeight}, {"screen_settings", kScreenSettingsHeight}, {"buttons", kDesktopButtonsHeight}}, kForm);
}

void SettingsDialog::ArrangePhone() {
  const bool offers_login = logic().features().IsFacebookEnabled();
  if (offers_login) {
    FacebookWidgetParams widget;
    widget.parent = kPhoneButtons;
    widget.offset = kLoginOffset;
    Int<HudOperations>().ButtonFacebookShow(widget);
    // IfPresent allows for a show that has made no widget.
    Find("obj_int_dialog_settings_mid_buttons_ios_fb").IfPresent().SetY(kLoginY);
  }

  // The feature is asked at each opening, and its answer decides both the set of rows and whether
  // the delete button shows.
  const bool offers_deletion = logic().features().IsDeleteprofileEnabled();
  const ButtonRows& rows = offers_deletion ? kPhoneRowsWithDeletion : kPhoneRows;
  Find(kPhoneButtons).SetY(kButtonGroupY);
  Fit("additional_setting", kLeastWideWidth, kMostWideWidth).SetY(rows.additional_setting);
  Fit("allcontent", kLeastWideWidth, kMostWideWidth).SetY(rows.all_content);
  for (const char* button : {"help2", "rategame", "support", "credits2"}) {
    Fit(button, kNarrowWidth, kNarrowWidth).SetY(rows.narrow);
  }
  // Fitted and placed in either case, then shown or hidden, so a flag that changes between two
  // openings takes effect at the next one.
  Fit("deleteaccount", kLeastWideWidth, kMostWideWidth).SetY(rows.last).SetShown(offers_deletion);
  // The audio section is 80 high with the login button and 40 without it, so with the buttons' 230
  // the sections take 310 or 270.
  window_.FormTop({{"audio", offers_login ? kAudioHeight : kCompactAudioHeight}, {"buttons", kPhoneButtonsHeight}},
                  kForm);
}

// Starts from the small button's sizes for `min_width` and replaces the upper limit, so
// "allcontent" is fitted between 130 and 230. Answers the button, so that callers can chain its
// position.
Object SettingsDialog::Fit(std::string_view button, double min_width, double max_width) const {
  ButtonSizes sizes = SmallButton(min_width);
  sizes.max_w = max_width;
  layout().FitButton(Button(button), sizes);
  return Button(button);
}

void SettingsDialog::Hide() {
  // Close goes in as the callback, so the Facebook button is not taken away before the window has
  // finished hiding.
  window_.Hide([this] { Close(); });
}

void SettingsDialog::Close() {
  // The parent must be the one given to ButtonFacebookShow in ArrangePhone, as it tells which
  // button to hide.
  if (logic().features().IsFacebookEnabled()) Int<HudOperations>().ButtonFacebookHide(kPhoneButtons);
}

// A poll, since a key or the desktop can also change the mode.
void SettingsDialog::UpdateFlagFullscreen() {
  SetTick(Find(kFullScreenTick), device().full_screen());
  // Each run starts the timer again, which keeps the poll going.
  Find("tmr_int_dialog_settings_check_fullscreen").StartTimer(kFullScreenPollPeriod, [this] {
    UpdateFlagFullscreen();
  });
}

// The only place that writes `system_cursor_`, so the answer of GetSysCursor and the device's
// cursor change together.
void SettingsDialog::SetSysCursor(bool on) {
  system_cursor_ = on;
  device().SetSystemCursor(on);
}

void SettingsDialog::OpenCredits() const {
  // Name and type must match the entry in RegisterModules. If the lookup finds nothing, the tap
  // does nothing.
  if (auto* credits = modules().Find<CreditsDialog>("int_dialog_credits")) credits->Open();
}

void SettingsDialog::DownloadAllContent() {
  // Rounded up, so that a small rest still counts as a download: 0.2 becomes 1 and 12.3 becomes
  // 13. Only a size of exactly 0 leads to "already_downloaded".
  const double megabytes = std::ceil(FindModel<ContentModel>(modules())->GetContentSize());
  trace().Write(Concat("[DownloadAllContent] size: ", megabytes));

  CommonDialogParams box;
  box.state = megabytes == 0 ? "already_downloaded" : "all";
  box.size = megabytes;
  const Action download = [this] {
    Hide();
    FindModel<ContentModel>(modules())->TryDownloadPackets(/*need_all=*/true);
  };
  // With nothing left to load, the accepting action is empty and no download starts. Otherwise
  // accepting closes the box, hides the settings and then asks for all packets.
  prompts_.Ask(BoxKind::kConfirmation, "content_update", megabytes == 0 ? Action() : download, {}, box);
}

// Asks twice. The second question opens only after a yes to the first, whose box Ask has closed by
// then, and the account is deleted only after a yes to both.
void SettingsDialog::AskToDeleteAccount() {
  prompts_.Ask(BoxKind::kChoose, "delete_account1",
               [this] { prompts_.Ask(BoxKind::kChoose, "delete_account2", [this] { DeleteAccount(); }); });
}

void SettingsDialog::DeleteAccount() {
  Qm<QmUser>().DeleteAccount();
  // The action given here takes the place of closing the box, so acknowledging it restarts the
  // application.
  prompts_.Tell(strings().Get("str_int_dialog_delete_account_header"),
                strings().Get("str_int_dialog_delete_account_description"),
                [this] { MessageSend("Command_Application_Restart"); });
}

void SettingsDialog::OnOfflinePage(const Value& params) {
  // A page "shop" gives the description key "str_offline_page_shop" and the header key
  // "str_offline_page_shop_header". They go to the box as keys, unlike the texts in DeleteAccount,
  // which are looked up first.
  const std::string page = Concat("str_offline_page_", params["page"].Text());
  prompts_.Tell(page + "_header", page);
}

}  // namespace curio::settings
