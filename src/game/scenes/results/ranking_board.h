#pragma once

#include <string>
#include <vector>

#include "game/scenes/play/access.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::scenes {

struct HoRatingEntry {
  double value = 0;
  std::string user_id;
  std::string name;        // of the profile, which breaks ties
  std::string shown_name;  // may be the name on the social network
  std::string avatar;
  bool is_player = false;
};

// Best first and each user once. On equal values the player leads and the others follow by name.
std::vector<HoRatingEntry> Rank(std::vector<HoRatingEntry> entries);

// The cell, counted from 0, at which a view of three opens so that it holds the player's place (from 1; 0 for none).
int FirstInView(int player_place, int entries);

// The result dialog's strip of cards, which ranks the player among those whom they follow.
class RankingBoard : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  // The scene is named without its skin.
  void Build(const std::string& scene);
  void Delete();

  // Makes the total and the player's card sparkle if the play has raised the player's recorded value.
  void CheckNewScore(const std::string& scene) const;
  void HideSparkles() const;
  // Also takes the sparkles off the player's card, which only borrows them.
  void StopSparkles() const;

 private:
  std::vector<HoRatingEntry> ReadEntries(const std::string& scene) const;
  Value PlayerRecord(const std::string& scene) const;
  void AddCard(const HoRatingEntry& entry, int place);
  void ShowAvatar(const std::string& card, const std::string& avatar) const;
  void ShowPlace(const std::string& card, int place) const;

  ScrollList list_{context(), "int_dialog_ho_mid_stats_boardsuccess"};
};

}  // namespace curio::scenes
