// The members of `AvatarChooser` for what it offers: the avatars of the monthly programmes that the player does not
// hold, by the programmes' dates, and what the tip of each tells of how it is obtained.

#include <algorithm>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/strings.h"
#include "game/database/monthly_queries.h"
#include "game/events/monthly/avatar_chooser.h"
#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/ui/markup.h"

namespace curio::events {
namespace {

// A fixed 30 days, 2,592,000 seconds, whatever the length of the calendar month.
constexpr Seconds kMonth = 30 * 86400;

}  // namespace

// Sorts the rewards of the programmes by start date for AvatarHubFill and AvatarBBTShow. A start
// 10 days ago makes them current, one 40 days ago old, one still ahead future. A programme whose
// date cannot be read is skipped, and a reward given by several programmes can be in several sets.
void AvatarChooser::AvatarMonthlyQuest() {
  old_.clear();
  current_.clear();
  future_.clear();
  const auto now = static_cast<double>(clock().Now());
  for (const MonthlyQuestRewards& programme : database().monthly().GetMonthlyQuestRewards()) {
    const std::optional<double> start = cmn().StringToTimestamp(programme.date_start.Text());
    if (!start) continue;
    const double since = *start - now;
    std::set<std::string>* set = nullptr;
    if (since < 0 && -since > kMonth) set = &old_;
    if (since < 0 && -since < kMonth) set = &current_;
    if (since > 0) set = &future_;
    if (set) set->insert(programme.rewards.begin(), programme.rewards.end());
  }
}

// Rebuilds the candidates; the order of the query's result becomes their order on the strip.
void AvatarChooser::AvatarHubFill() {
  const DbQuery query = DbQuery::FindAll("items:type")
                            .Like("IT_Avatar")
                            .Fields({"name", "vip", "type_avatar", "platform", "from"})
                            .Field("res", "res.1")
                            .Field("res_fx", "res_fx")
                            .Field("count", DbQuery::Find("player/items:name").Like("items.name").Select("count"));
  const std::string platform = device().IsMobile() ? "iOS" : "PC";
  avatars_.clear();
  const std::vector<Value> found = documents().Run(query).result.Items();
  for (const Value& avatar : found) {
    const std::string name = avatar["name"].Text();
    // An item without a count counts as not held.
    const bool owned = avatar.Has("count") && avatar["count"].Number() >= 1;
    if (avatar["from"].TextView() != "monthly_quest" || owned) continue;
    // A future programme rules the avatar out even if an older one gave it too.
    if (future_.contains(name)) continue;
    // Of a current programme's rewards only the animated avatars are offered.
    if (current_.contains(name) && avatar["type_avatar"].TextView() != "anim") continue;
    const std::vector<std::string> platforms = avatar["platform"].Texts();
    if (std::ranges::find(platforms, platform) == platforms.end()) continue;
    // Passes only when `vip` is absent or a plain false; any other value excludes the avatar.
    if (avatar.Has("vip") && !(avatar["vip"].IsFlag() && !avatar["vip"].Flag())) continue;
    avatars_.push_back({name, avatar["res"].Text(), avatar["res_fx"].Text(), avatar["type_avatar"].Text("spr"),
                        !avatar.Has("count") || avatar["count"].Number() == 0});
  }
}

void AvatarChooser::AvatarBBTShow() {
  const Candidate* avatar = At(focus_);
  if (!avatar) return;
  const std::string& n = avatar->name;
  const std::string method = strings().Get(Concat("str_item_", n, "_obtaining_method"));
  std::string title = strings().Get(Concat("str_item_", n));
  std::string text;
  // The word stored as the obtaining method picks the layout: "gift" puts the title first with a
  // dash, others put it after the sentence. Outside gifts, an avatar of an old programme shows
  // only its "_not_obtaining" sentence, as its title is cleared.
  if (avatar->locked) {
    const bool old = old_.contains(n);
    if (old) title.clear();
    const std::string told =
        markup().GetColoredString(Concat("str_item_", n, old ? "_not_obtaining" : "_obtaining"), method);
    text = method == "gift"
               ? Concat(title, " - ", markup().GetColoredString(Concat("str_item_", n, "_obtaining"), method))
               : Concat(told, " ", title);
  } else {
    text = Concat(title, " - ", markup().GetColoredString(Concat("str_item_", n, "_description"), method));
  }
  Int<HudOperations>().ShowBBT(text);
}

}  // namespace curio::events
