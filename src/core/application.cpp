#include "core/application.h"

#include "engine/calendar.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

std::optional<Seconds> StringToTimestamp(const std::string& text) {
  const std::optional<Timestamp> time = ParseDateTime(text);
  if (!time) return std::nullopt;
  return static_cast<Seconds>(*time);
}

Value TimestampToTable(Seconds timestamp) {
  const CalendarTime time = ToCalendar(static_cast<Timestamp>(timestamp));
  return Record{{"tm_year", time.year - 1900}, {"tm_mon", time.month - 1}, {"tm_mday", time.day},
                {"tm_hour", time.hour},        {"tm_min", time.minute},    {"tm_sec", time.second},
                {"tm_yday", time.day_of_year}};
}

}  // namespace

void Application::Connect() {
  Listen("Command_Application_Save", &Application::Save);
  Listen("Command_Application_Restart", &Application::Restart);
  Listen("Command_Application_RestartFromEvent", &Application::Restart);
  Listen("Event_Application_AnotherUser_Retry", &Application::Restart);
  Listen("Command_Application_InternetReconnect", &Application::Reconnect);
  Listen("Command_Application_SaveScreenshot", &Application::SaveScreenshot);

  Qm<QmTime>().StringToTimestamp = &StringToTimestamp;
  Qm<QmTime>().TimestampToTable = &TimestampToTable;

  // Analytics go no further than the trace.
  Qm<QmLog>().Send = [this](const std::string& key, const Value& values) {
    trace().Write(Concat("[ analytics ] ", key, ' ', values.Describe()));
  };
  Qm<QmLog>().SendEconomy = [this](const std::string& key, const std::string& currency, int count) {
    Qm<QmLog>().Send(key, Record{{currency, count}});
  };

  // Accepted without effect: the renderer trims its own caches, and a desktop has no sleep lock or system spinner.
  messages().Subscribe("Command_Application_CleanResource", [] {});
  Qm<QmDevice>().SleepLock = [] {};
  Qm<QmDevice>().LoadingWhell = [] {};
}

// On the next tick, so that the save holds all that the running handler still does.
void Application::Save() {
  engine().Defer([this] { MessageSend("Event_Application_Saved", Record{{"result", WriteSave()}}); });
}

void Application::Restart() {
  WriteSave();
  core().RequestRestart();
}

// Of the screen as it stands now, with what the review tool has laid over it.
void Application::SaveScreenshot() {
  DrawList frame;
  scene().Draw(frame);
  const std::optional<std::string> file = device().SaveScreenshot(frame);
  trace().Write(file ? Concat("[ core ] Screenshot saved: ", *file) : "[ core ] No screenshot without a window.");
  SendLater("Event_Level_ScreenshotSaved");
}

// An offline game has no connection to lose.
void Application::Reconnect() { SendLater("Event_Application_InternetConnectionRestored"); }

bool Application::WriteSave() {
  const bool written = core().SaveNow();
  if (!written) trace().Write("[ core ] The game could not be saved.");
  return written;
}

}  // namespace curio::core
