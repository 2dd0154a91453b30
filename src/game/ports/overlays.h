#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/value.h"
#include "game/ports/operation.h"

namespace curio {

struct TooltipParams {
  std::vector<Value> params;  // the text's arguments, five at most
  std::optional<Vec2> pos;    // on the screen; at the pointer when absent
};

// A signed count that floats up for a gain and sinks for a loss.
struct PopupItem {
  std::string name;  // of the item; empty for a bare count
  int count = 0;
  std::optional<std::string> id;  // names the objects in place of a running number
};

// Where a countdown stands in its parent. What is absent stays as the template has it.
struct TimerPlacement {
  enum class Align { kCenter, kLeft, kRight };

  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> z;
  std::optional<double> scale;
  Align align = Align::kCenter;
};

// The small controls that any module may put over the game.
struct OverlayOperations : OperationGroup {
  Operation<void(const std::string& text, const TooltipParams& params)> PopupShow{this, "int_popup", "PopupShow"};
  Operation<void()> PopupHide{this, "int_popup", "PopupHide"};
  // The next press anywhere on the screen runs the action.
  Operation<void(Action action)> PopupTransparent{this, "int_popup", "PopupTransparent"};

  // The time of the fade is half a second unless given.
  Operation<void(std::optional<Seconds> time, std::optional<std::string> text)> PleaseWaitShow{this, "int_please_wait",
                                                                                               "PleaseWaitShow"};
  Operation<void(std::optional<Seconds> time)> PleaseWaitHide{this, "int_please_wait", "PleaseWaitHide"};

  Operation<void(const std::string& text, bool raw)> SystemMessageShow{this, "int_system_message", "SystemMessageShow"};
  // `icon` names the clip "icon_<icon>"; it and the second part may be empty.
  Operation<void(const std::string& part1, const std::string& part2, const std::string& icon)>
      SystemMessageCompositeShow{this, "int_system_message", "SystemMessageCompositeShow"};
  // The position is in the units of the object "int_system_message".
  Operation<void(std::optional<Vec2> position, const PopupItem& item)> ExtendedShow{this, "int_system_message",
                                                                                    "ExtendedShow"};

  Operation<void(const std::string& key)> NoteShow{this, "int_note", "NoteShow"};
  Operation<void()> NoteHide{this, "int_note", "NoteHide"};
  Operation<bool()> IsNoteShow{this, "int_note", "IsNoteShow"};

  // A countdown is known by the name of its parent object. It is 152 by 40 around its position, and 108 wide below an
  // hour; the speed-up button and its price take some 120 more on the right.
  Operation<void(const std::string& parent, const TimerPlacement& placement, std::optional<Seconds> start_time)>
      TimerShow{this, "int_timer", "TimerShow"};
  Operation<void(const std::string& parent, const TimerPlacement& placement, std::optional<Seconds> start_time,
                 const Value& price_count, const std::string& price_currency, Action on_buy)>
      TimerWithBustShow{this, "int_timer", "TimerWithBustShow"};
  Operation<void(const std::string& parent, bool with_anim)> TimerHide{this, "int_timer", "TimerHide"};
  Operation<void(const std::string& parent, Seconds seconds, bool instant)> TimerSet{this, "int_timer", "TimerSet"};
  Operation<void(const std::string& parent, Seconds seconds, bool instant, const Value& price_count)> TimerWithBustSet{
      this, "int_timer", "TimerWithBustSet"};

  Operation<void(const std::string& edit_object, std::optional<std::string> default_text, Action on_return,
                 Action on_cancel)>
      KeyboardShow{this, "int_keyboard", "KeyboardShow"};
  // `forced` breaks the typing off: the field is put back as it was and the cancel action runs.
  Operation<void(bool keep_visible, bool forced)> KeyboardHide{this, "int_keyboard", "KeyboardHide"};
  Operation<void(bool enabled)> KeyboardInputEnable{this, "int_keyboard", "KeyboardInputEnable"};

  Operation<void(const std::string& text, bool raw, Action on_tap)> MotivationMessageShow{
      this, "int_motivation_messages", "MotivationMessageShow"};

  Operation<void(const std::string& object, bool block_input, Action skip, Seconds skip_time)> DialogVideoShow{
      this, "int_dialog_video", "DialogVideoShow"};
  Operation<void()> DialogVideoHide{this, "int_dialog_video", "DialogVideoHide"};

  // The seasonal decoration. The first four work from the start of a level, before any control is added.
  Operation<void(const std::string& dialog)> EventChangeDialog{this, "int_events", "EventChangeDialog"};
  Operation<void(const std::string& dialog)> EventDialogAnimTube{this, "int_events", "EventDialogAnimTube"};
  Operation<void(const std::string& panel)> EventChangePanel{this, "int_events", "EventChangePanel"};
  Operation<void(const std::string& screen)> EventChangeScreen{this, "int_events", "EventChangeScreen"};
  Operation<void()> DecorEventShow{this, "int_events_decor", "DecorEventShow"};
  Operation<void()> DecorEventHide{this, "int_events_decor", "DecorEventHide"};
};

}  // namespace curio
