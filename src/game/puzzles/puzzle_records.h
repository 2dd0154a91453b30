#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {
class Documents;
class TimeEvents;
}  // namespace curio

namespace curio::puzzles {

// A record of "puzzle": its picture folder "assets/content/pz_<res>" holds the thumbnail "mini" and the sheet
// "puzzle_t", which is cut into a grid of pieces numbered from 1, row by row.
struct PuzzleRecord {
  std::string name;
  std::string res;
  int pieces = 12;

  std::string Folder() const { return "assets/content/pz_" + res; }
  std::string Sheet() const { return Folder() + "/puzzle_t"; }
};

inline constexpr int kPieceColumns = 4;
inline constexpr double kPieceSize = 120;

// In the order of their names.
std::vector<PuzzleRecord> AllPuzzles(Documents& documents);
std::optional<PuzzleRecord> FindPuzzle(Documents& documents, std::string_view name);
// The puzzle that the player is collecting, "player/puzzle" {current}.
std::optional<std::string> CurrentPuzzle(Documents& documents);
std::vector<int> OwnedPieces(Documents& documents, std::string_view puzzle);
bool IsCoolingDown(const TimeEvents& time_events, std::string_view puzzle);
std::string CooldownOf(std::string_view puzzle);

// The centre of a piece, from the centre of the sheet.
Vec2 PieceCentre(const PuzzleRecord& puzzle, int piece);
// Shows one piece of the sheet, centred on `holder`: the holder is cropped to it and `image`, a child of the holder,
// shows the whole sheet behind the crop.
void ShowPiece(const PuzzleRecord& puzzle, int piece, Object holder, Object image);

}  // namespace curio::puzzles
