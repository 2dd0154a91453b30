/*
 * Keeps a counter for each morph in "player/morph". Start creates the records that are absent, the
 * collect request raises a counter, and the reset request trades `count_max` of it for the reward.
 * Both requests refuse a name without a player record, so they depend on Start having run.
 */
#include "core/collections/morphs.h"

#include "core/economy/rewards.h"

namespace curio::core {

void Morphs::Connect() {
  Answer("Request_Logic_TryCollectMorphItem", &Morphs::OnTryCollectMorphItem);
  Answer("Request_Logic_TryResetMorphItem", &Morphs::OnTryResetMorphItem);
}

// `count_max` must be at least 1: at 0 a reset would take nothing off and could grant the reward
// again and again. The upper limit leaves room for an int to count on without overflowing. Only
// mended fields are written back.
void Morphs::KeepSavedInRange(std::vector<std::string>& mends) {
  constexpr int kMostCount = 999'999'999;
  for (const Value& morph : records().All("player/morph")) {
    Record mended;
    for (const auto& [field, least] : {std::pair{"count", 0}, std::pair{"count_max", 1}}) {
      const std::optional<int> whole = MendedWhole(morph[field], least, kMostCount);
      if (!whole) continue;
      mends.push_back(
          Concat(morph[field].Describe(), " as the ", field, " of ", morph["name"].Describe(), ", read as ", *whole));
      mended.Set(field, *whole);
    }
    if (mended.size() > 0) records().Put("player/morph:name", morph["name"], mended);
  }
}

void Morphs::Start() {
  for (Value morph : records().All("morphs:name")) {
    const Value name = morph["name"];
    // A record that exists is left alone, so the player's count survives each start. A new one is
    // a copy of the pack's record with the count at 0.
    if (records().Find("player/morph:name", name).IsNothing())
      records().Put("player/morph:name", name, morph.Set("count", 0));
  }
}

Value Morphs::OnTryCollectMorphItem(const Value& params) {
  const Value morph = records().Find("player/morph:name", params["name"].Text());
  if (morph.IsNothing()) return Refused();
  // The count may pass `count_max`; the surplus stays for later resets.
  records().Put("player/morph:name", morph["name"], Record{{"count", morph["count"].Int() + 1}});
  core().SaveSoon();
  return Accepted();
}

Value Morphs::OnTryResetMorphItem(const Value& params) {
  const Value morph = records().Find("player/morph:name", params["name"].Text());
  // With a count of 7 and a `count_max` of 5, 2 are left and one reward is granted; a count of 4
  // gives -1 and is refused. A count of 12 leaves 7, enough for a second request.
  const int left = morph["count"].Int() - morph["count_max"].Int();
  if (morph.IsNothing() || left < 0) return Refused();
  records().Put("player/morph:name", morph["name"], Record{{"count", left}});
  Get<Rewards>().Grant(morph["reward"]["name"].Text(), morph["reward"]["count"].Int(1), morph["name"].Text());
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
