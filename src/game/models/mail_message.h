#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"

namespace curio {

struct MailSender {
  std::optional<std::string> name = {};
  std::optional<int> level = {};             // counted from 0, shown plus 1
  std::optional<std::string> photo = {};     // an item's name
  std::optional<std::int64_t> user_id = {};  // on letters from players

  static MailSender From(const Value& record);
};

struct MailAttachment {
  std::string item;
  int count = 0;  // only a count above 0 is granted

  static Value ToList(const std::vector<MailAttachment>& attachments);
};

enum class MailType {
  kServer,  // from other players and the server; held in memory only
  kLocal,   // written by the game itself, and saved
};

struct MailMessage {
  std::int64_t id = 0;  // unique among the letters of its type
  MailType type = MailType::kLocal;
  std::int64_t user_id = 0;
  MailSender from;
  // Either may be a display string's id between two "#", which the dialogs resolve.
  std::string subject;
  std::string text;
  std::vector<MailAttachment> attach;
  // As "2026-03-09 07:05:00", so that they compare as texts.
  std::string created;
  std::string exp_date;
  std::optional<std::string> creator;

  static MailMessage From(const Value& record, MailType type);
};

}  // namespace curio
