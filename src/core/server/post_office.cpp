/*
 * Keeps letters as documents and answers mail requests out of them. Deliver files a letter as
 * unread; Unread is the view that the count and both fetches share, so a read or expired letter
 * drops out of them all at once. Handle may run several times in a beat on the same answer, so it
 * also corrects what an earlier record put there.
 */
#include "core/server/post_office.h"

#include <algorithm>

#include "core/social/social_network.h"
#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/network.h"

namespace curio::core {
namespace {

constexpr Timestamp kLetterLifetime = 30 * kSecondsPerDay;

}  // namespace

void PostOffice::Deliver(Value letter) {
  // Read letters stay on file, so that no id is given twice.
  const std::size_t id = records().All("social/server_letters").size() + 1;
  const Timestamp now = clock().LocalNow();
  letter.Set("messageId", id).Set("userId", network().user_id()).Set("read", 0);
  letter.Set("created", FormatDateTime(now)).Set("expDate", FormatDateTime(now + kLetterLifetime));
  documents().Run(DbQuery::Insert("social/server_letters", letter));
}

void PostOffice::Handle(const Value& request, Value& answer) {
  if (request["readMessage"].Flag()) {
    documents().Run(DbQuery::Update("social/server_letters:messageId", Record{{"read", 1}}).Like(request["msgId"]));
    // A fetch earlier in this beat listed the letter, and would hand its gifts out again.
    if (answer.Has("messages")) answer.Set("messages", Unread());
    core().SaveSoon();
  }
  if (request["getMessages"].Flag()) answer.Set("messages", Unread());
  if (request["getNextMessage"].Flag() && !answer.Has("messages")) {
    const std::vector<Value> letters = Unread();
    // Finds the first letter with a greater id, so the list has to be in ascending order of ids.
    // With 3, 5 and 9 unread, a start of 5 gives 9, and a start of 9 gives none.
    const auto next = std::ranges::upper_bound(letters, request["startMessageId"].Int64(), {},
                                               [](const Value& letter) { return letter["messageId"].Int64(); });
    if (next != letters.end()) answer.Set("messages", List{*next});
  }
  if (request["sendMessage"].Flag()) {
    answer.Set("messageSended", documents().Run(DbQuery::Insert("social/sent_letters", request)).ok());
    Get<SocialNetwork>().LetterSent(request);
  }
}

std::vector<Value> PostOffice::Unread() const {
  std::vector<Value> letters = documents().Run(DbQuery::FindAll("social/server_letters:read").Like(0)).result.Items();
  const std::string now = FormatDateTime(clock().LocalNow());
  // Compares texts, so the format of FormatDateTime must sort in order of time.
  std::erase_if(letters, [&](const Value& letter) { return letter["expDate"].TextView() < now; });
  return letters;
}

}  // namespace curio::core
