/*
 * Ranks the player among the followed users by their value for one scene and fills a scroll list
 * with a card for each. Build reads the entries from the documents, has Rank order them, adds the
 * cards and scrolls to the player's. Adding the player's card also attaches a shared sparkle
 * object to it, so Build has to come before CheckNewScore, which starts the sparkles.
 */
#include "game/scenes/results/ranking_board.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/text.h"
#include "engine/documents/documents.h"
#include "engine/network.h"
#include "engine/scene/scene.h"
#include "game/database/avatar_queries.h"
#include "game/database/player_queries.h"
#include "game/logic/services/friend_name.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/templates.h"

namespace curio::scenes {
namespace {

constexpr int kCardsInView = 3;
constexpr int kMedals = 3;
constexpr Color kMedalColors[kMedals] = {{1, 0.870588, 0}, {0.360784, 0.749019, 1}, {0.945098, 0.603921, 0.439215}};
constexpr Color kPlainScoreColor{0.91764705, 0.803921, 0.650980};
constexpr Color kPlayerCardColor{1, 0.8, 0.7};
constexpr double kPlainScoreOutline = 1.5;

constexpr char kCardPrefix[] = "int_dialog_ho_mid_stats_boardsuccess_following_";
constexpr char kCardSparkle[] = "pfx_int_dialog_ho_ratings_fx";
constexpr const char* kSparkles[] = {"pfx_int_dialog_ho_mid_stats_wininfo_totalexp_fx", kCardSparkle};

}  // namespace

std::vector<HoRatingEntry> Rank(std::vector<HoRatingEntry> entries) {
  // The tuple sorts upwards, so the value is negated to put the highest first, and the player's
  // false comes before the others' true. Names compare in upper case, which makes their order
  // independent of case. Bob with 50, Ann with 70 and the player with 50 become Ann, the player,
  // Bob.
  std::ranges::stable_sort(entries, {}, [](const HoRatingEntry& entry) {
    return std::tuple(-entry.value, !entry.is_player, ToUpper(entry.name));
  });
  std::vector<HoRatingEntry> ranked;
  std::set<std::string> seen;
  for (HoRatingEntry& entry : entries) {
    // The entries are sorted by now, so the first one of a user is the best and the later ones are
    // dropped. The set keeps its own copy of the id, which lets the entry be moved afterwards.
    if (seen.insert(entry.user_id).second) ranked.push_back(std::move(entry));
  }
  return ranked;
}

int FirstInView(int player_place, int entries) {
  if (player_place <= kCardsInView) return 0;
  // The player stands in the middle of the view, except in last place, where the view ends with
  // the list. Of 10 entries, place 5 opens at cell 3 and shows places 4 to 6, while place 10 opens
  // at cell 7 and shows places 8 to 10.
  return player_place == entries ? player_place - kCardsInView : player_place - 2;
}

void RankingBoard::Build(const std::string& scene) {
  const std::vector<HoRatingEntry> entries = Rank(ReadEntries(scene));
  // Without entries nothing is built, not even the vacant cells.
  if (entries.empty()) return;

  const Object container = list_.Begin("scc_int_dialog_ho_ratings");
  int count = 0;
  int player_place = 0;
  for (const HoRatingEntry& entry : entries) {
    AddCard(entry, ++count);
    if (entry.is_player) player_place = count;
  }
  container.SetScrollPosition(FirstInView(player_place, count));
  list_.Finish(
      {"obj_int_dialog_ho_mid_stats_boardsuccess_lft_arrow", "obj_int_dialog_ho_mid_stats_boardsuccess_rgt_arrow"});
  // These come after the count, since they are no entries.
  for (int k = 1; k <= kCardsInView - count; ++k) {
    // A single entry gets two vacant cells beside it, and three or more entries get none.
    list_.AddCell("obj_int_dialog_ho_vacancy", Concat(kCardPrefix, "dummy_", k));
  }
}

void RankingBoard::Delete() {
  // The sparkle is shared and has to leave the player's card before the list deletes its cells.
  StopSparkles();
  list_.Delete();
}

std::vector<HoRatingEntry> RankingBoard::ReadEntries(const std::string& scene) const {
  const std::string player_id = std::to_string(network().user_id());
  const bool connected = database().player().GetPlayerFacebookStatus().value_or(false);
  std::vector<HoRatingEntry> entries;
  const auto add = [&](const Value& value, const std::string& user_id, const Value& profile) {
    // Skips users without a profile record, and those from Facebook while the player is not
    // connected to it. The player's own entry goes through this check as well.
    if (!profile.IsRecord() || (profile["from"].TextView() == "facebook" && !connected)) return;
    const std::string_view photo = profile["photo"].TextView();
    entries.push_back({.value = value.Number(),
                       .user_id = user_id,
                       .name = profile["name"].Text(),
                       .shown_name = GetNameFriend(profile),
                       .avatar = std::string(photo.empty() ? "nobody" : photo),
                       .is_player = user_id == player_id});
  };

  // Each rating row for the scene carries the matching friend record as "userinfo". The alias is
  // what lets the inner query refer to the user id of the outer row.
  const DbAnswer followed =
      documents().Run(DbQuery::FindAll("social/followingrating:ratingName")
                          .Like(scene)
                          .As("followingrating")
                          .Fields({"value", "userId"})
                          .Field("userinfo", DbQuery::Find("social/friends:userId").Like("followingrating.userId")));
  for (const Value& row : followed.result.Items()) add(row["value"], row["userId"].Text(), row["userinfo"]);

  // The player's own value comes from the statistics. Passing player_id as the user is what marks
  // the entry as the player's.
  if (const Value own = PlayerRecord(scene); own.IsRecord()) {
    const DbAnswer profile =
        documents().Run(DbQuery::Find("player/info").Field("name", "name").Field("photo", "avatar"));
    add(own["value"], player_id, profile.result);
  }
  return entries;
}

Value RankingBoard::PlayerRecord(const std::string& scene) const {
  return documents().Run(DbQuery::Find("player/statistics:name").Like(scene)).result;
}

void RankingBoard::AddCard(const HoRatingEntry& entry, int place) {
  const std::string card = Concat(kCardPrefix, place);
  // The cell comes first, because the lookups below go by the card name given to it.
  const Object holder = list_.AddCell("obj_int_dialog_ho_ratings", card);
  Find(Concat("tad_", card, "_name")).SetRawText(entry.shown_name);
  Find(Concat("txt_", card, "_score")).SetText(FormattingNumber(entry.value));
  ShowAvatar(card, entry.avatar);
  ShowPlace(card, place);
  if (!entry.is_player) return;
  Find(kCardSparkle).AttachTo(holder);
  Find(Concat("grd_", card, "_bg")).SetColor(kPlayerCardColor);
}

void RankingBoard::ShowAvatar(const std::string& card, const std::string& avatar) const {
  const AvatarQueries& avatars = database().avatars();
  const bool animated = avatars.GetAvatarTypeRes(avatar) == "anim";
  // The avatar decides whether the icon is a sprite or an animation, so it is created here with
  // the properties of a template icon. Its name starts with "spr_" in both cases.
  const Object icon =
      scene().Create(animated ? Kind::kAnimation : Kind::kSprite, Concat("spr_", card, "_icon"),
                     Find("spr_int_dialog_ho_ratings_icon").properties(), Concat("spr_", card, "_back"));
  icon.SetResource(avatars.GetAvatarResIcon(avatar, animated ? "anim" : "spr").value_or(""));
  if (animated) icon.LoopClip("DoAnim");
}

void RankingBoard::ShowPlace(const std::string& card, int place) const {
  const Object score = Find(Concat("txt_", card, "_score"));
  const Object medal = Find(Concat("spr_", card, "_medal"));
  const Object number = Find(Concat("txt_", card, "_place"));
  if (place <= kMedals) {
    // Places 1 to 3 use colors 0 to 2. These cards show a medal, so their place number is deleted.
    score.SetTextColor(kMedalColors[place - 1]);
    medal.LoopClip(Concat("dialog_ho_medal_", place));
    number.Delete();
    return;
  }
  // Only the color and the outline change; the other fields keep what the text already had.
  TextStyle style = score.style();
  style.color = kPlainScoreColor;
  style.outline = kPlainScoreOutline;
  score.SetStyle(style);
  medal.SetAlpha(0);
  number.SetNumber(place);
}

void RankingBoard::CheckNewScore(const std::string& scene) const {
  // The value held by the play has to be below the recorded one; an equal value starts no
  // sparkles.
  if (play().GetPlayerHoValue() >= PlayerRecord(scene)["value"].Number()) return;
  for (const char* sparkle : kSparkles) Find(sparkle).SetActive(true).SetVisible(true).StartParticles();
}

void RankingBoard::HideSparkles() const {
  for (const char* sparkle : kSparkles) Find(sparkle).SetActive(false).SetVisible(false);
}

// The objects stay active and visible here, unlike in HideSparkles.
void RankingBoard::StopSparkles() const {
  for (const char* sparkle : kSparkles) Find(sparkle).StopParticles();
  Find(kCardSparkle).Detach();
}

}  // namespace curio::scenes
