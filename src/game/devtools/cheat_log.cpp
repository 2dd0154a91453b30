/*
 * Fills a paged log window with numbered lines, and sends off the game's own log, which is
 * separate from these lines. LogTrace counts a line, has StartPage open a page when one is due,
 * and creates the text under it; ClearLog deletes the pages before Init resets the counters, as it
 * needs the page count to find them.
 */
#include "game/devtools/cheat_log.h"

#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/runtime/cmn.h"
#include "game/ui/templates.h"

namespace curio::devtools {
namespace {

constexpr int kLinesPerPage = 16;
constexpr double kLineStep = 32;
// Half the gaps between the sixteen lines, so that they stand evenly about the page's centre.
constexpr double kMiddlePlace = 7.5;

std::string GetPlatform(Platform platform) {
  switch (platform) {
    case Platform::kPc:
      return "pc";
    case Platform::kMac:
      return "mac";
    case Platform::kIos:
      return "ios";
    case Platform::kAndroid:
      return "android";
  }
  return "";
}

std::string PageName(int page) { return Concat("obj_cheater_log_msg_", page); }

}  // namespace

void CheatLog::Init() {
  lines_ = 0;
  pages_ = 0;
  place_ = 0;
}

void CheatLog::LogTrace(std::string_view text) {
  ++lines_;
  ++place_;
  if (lines_ % kLinesPerPage == 1) StartPage();
  const std::optional<ObjectProperties> line = templates().GetObjParamsForSet("txt_cheater_log_default");
  if (!line) return;
  const Object page = Find(PageName(pages_));
  Object text_line = scene().Create(Kind::kText, Concat("txt_cheater_log_line_", lines_), *line, page);
  text_line.SetRawText(Concat(lines_, " | ", text)).SetActive(true).SetVisible(true);
  // Place 1 stands at (1 - 1 - 7.5) * 32 = -240, and place 16 at 240.
  text_line.SetY((place_ - 1 - kMiddlePlace) * kLineStep);
  // Pages count from 1 but scroll positions from 0.
  Find("scc_cheater_log").SetScrollPosition(pages_ - 1);
}

void CheatLog::StartPage() {
  ++pages_;
  place_ = 1;
  scene().Create(Kind::kPlain, PageName(pages_), Find("scc_cheater_log"));
}

void CheatLog::ClearLog() {
  for (int page = 1; page <= pages_; ++page) Find(PageName(page)).Delete();
  Find("scc_cheater_log").SetScrollPosition(0);
  Init();
}

void CheatLog::LogShow() {
  const Object window = Find("obj_cheater_log");
  if (!window.visible()) {
    window.SetShown(true);
    return;
  }
  const Size screen = cmn().GetScreenSize();
  LogTrace(Concat(" platform =  ", GetPlatform(device().platform()), " w =  ", screen.w, " h =  ", screen.h));
  window.SetShown(false);
}

void CheatLog::SendLog() {
  trace().Write("[SendLog]");
  cmn().log().SendGameLog(cmn().log().GetLog());
}

}  // namespace curio::devtools
