#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/packets.h"
#include "game/ports/qm.h"
#include "support/game_test.h"

namespace curio::test {

inline constexpr char kSettings[] = "int_dialog_settings";
inline constexpr char kDownload[] = "int_dialog_content_download";
inline constexpr char kConfirmation[] = "wnd_int_dialog_common_confirmation";
inline constexpr char kInformation[] = "wnd_int_dialog_common_information";

// For the tests and the gallery pages of the settings and of the dialogs behind them.
template <class Base>
class WithSettings : public Base {
 protected:
  WithSettings() { this->setup.engine.host = &browser; }
  // The game uses the browser until it ends.
  ~WithSettings() override { this->Quit(); }

  void OpenSettings() {
    this->player.TapWhenReady("btn_int_panel_top_rgt_settings");
    ASSERT_TRUE(this->WaitForWindow(kSettings));
  }

  void TapButton(std::string_view name) {
    this->player.TapWhenReady(Concat("btn_int_dialog_settings_mid_buttons_", name));
  }

  void OpenBehind(std::string_view button, std::string_view window) {
    TapButton(button);
    ASSERT_TRUE(this->WaitForWindow(window));
  }

  // Waits for a box and taps one of its buttons.
  void AnswerBox(std::string_view kind, std::string_view button) {
    ASSERT_TRUE(this->WaitForWindow(Concat("wnd_int_dialog_common_", kind)));
    this->player.TapWhenReady(Concat("btn_int_dialog_common_", kind, '_', button));
  }

  // Makes these packets missing, each a little larger than the one before. "rm_far" and "ho_far" are not needed yet.
  void Lack(std::initializer_list<const char*> names) {
    int size = 1024 * 1024;
    for (const char* name : names) {
      this->content.Add("packets", List{Record{{"name", name}, {"size", size++}, {"bundled", false}}});
    }
    this->content.Add("content_depend", List{Record{{"name", "mtg_later"}, {"packets", List{"rm_far", "ho_far"}}}});
  }

  void RecordAnalytics(std::string prefix) {
    this->game().core().qm().template Get<QmLog>().Send = [this, prefix](const std::string& key, const Value& values) {
      if (key.starts_with(prefix)) analytics.push_back(Concat(key.substr(prefix.size()), values["v"].Int()));
    };
  }

  struct Browser : Host {
    void SetFullScreen(bool) override {}
    void ShowCursor(const Cursor&, bool) override {}
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
  } browser;
  // The rest of each key, and its value.
  std::vector<std::string> analytics;
};

}  // namespace curio::test
