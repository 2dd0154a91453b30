/*
 * Builds the level's shared helpers and adds module loading, named commands and time conversion
 * beside them. Commands are stored by name in commands_ and run by CodeExecute; the conversions
 * between dates and timestamps pass on to QmTime.
 */
#include "game/runtime/cmn.h"

#include <utility>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/misses.h"
#include "engine/scene/scene.h"
#include "game/ports/qm.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

// A computer lays out on the game field and lets its window scale the result.
Size LayoutScreen(const Device& device) {
  return device.IsMobile() ? Size{device.screen_width(), device.screen_height()} : kGameField;
}

}  // namespace

Cmn::Cmn(Context& context)
    : Component(context),
      screen_(LayoutScreen(device())),
      rooms_(context),
      waiting_(context),
      back_key_(context),
      levels_(context),
      info_(context),
      log_(context),
      cursors_(context),
      objects_(context) {}

bool Cmn::LoadMod(std::string_view path, std::string_view name) { return modules().Load(path, name) != nullptr; }

bool Cmn::LoadRoom(std::string_view path, std::string_view name) {
  // A failed load returns before the object is looked up, so nothing is attached.
  if (!modules().LoadAndInit(path, name)) return false;
  Find(name).AttachTo(scene().rooms_hub());
  return true;
}

// A second action under the same name replaces the first.
void Cmn::AddCommand(std::string_view command, Action action) { commands_[std::string(command)] = std::move(action); }

void Cmn::CodeExecute(std::string_view command) {
  // "*open" and "open" run the same command, while "**open" is looked up as "*open". An unknown
  // name is recorded as a miss and nothing runs.
  if (command.starts_with('*')) command.remove_prefix(1);
  if (const auto found = commands_.find(command); found != commands_.end()) {
    found->second();
  } else {
    misses().Record(MissKind::kOperation, Concat("command ", command));
  }
}

std::string Cmn::TimeServerNowTimestamp() const { return FormatDateTime(clock().LocalNow()); }

std::optional<double> Cmn::StringToTimestamp(const std::optional<std::string>& date) {
  return date ? Qm<QmTime>().StringToTimestamp(*date) : std::nullopt;
}

Value Cmn::TimestampToTable(std::optional<double> timestamp) {
  return timestamp ? Qm<QmTime>().TimestampToTable(*timestamp) : Value();
}

}  // namespace curio
