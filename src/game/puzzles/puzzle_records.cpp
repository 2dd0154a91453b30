/*
 * Reads puzzles and the player's progress from the documents, and works out where a piece lies on
 * its sheet. AllPuzzles and FindPuzzle share Parse, so a record without a number of pieces gets
 * the same default in both. ShowPiece relies on PieceCentre to bring the wanted piece under the
 * crop.
 */
#include "game/puzzles/puzzle_records.h"

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/time_events.h"

namespace curio::puzzles {
namespace {
constexpr int kDefaultPieces = 12;

PuzzleRecord Parse(const Value& record) {
  return {record["name"].Text(), record["res"].Text(), record["pieces"].Int(kDefaultPieces)};
}
}  // namespace

std::vector<PuzzleRecord> AllPuzzles(Documents& documents) {
  std::vector<PuzzleRecord> all;
  const Value records = documents.Run(DbQuery::FindAll("puzzle:name")).result;
  for (const Value& record : records.Items()) all.push_back(Parse(record));
  return all;
}

std::optional<PuzzleRecord> FindPuzzle(Documents& documents, std::string_view name) {
  const Value record = documents.Run(DbQuery::Find("puzzle:name").Like(name)).result;
  if (record.IsNothing()) return std::nullopt;
  return Parse(record);
}

std::optional<std::string> CurrentPuzzle(Documents& documents) {
  return documents.Run(DbQuery::Find("player/puzzle").Select("current")).result.AsText();
}

std::vector<int> OwnedPieces(Documents& documents, std::string_view puzzle) {
  std::vector<int> pieces;
  const Value owned = documents.Run(DbQuery::Find("player/puzzle_pieces:name").Like(puzzle).Select("pieces")).result;
  for (const Value& piece : owned.Items()) pieces.push_back(piece.Int());
  return pieces;
}

std::string CooldownOf(std::string_view puzzle) { return Concat(puzzle, "_cooldown"); }

bool IsCoolingDown(const TimeEvents& time_events, std::string_view puzzle) {
  return time_events.Exists(CooldownOf(puzzle));
}

// Pieces count from 1, and the rows round up to take in a part-filled last one. With 12 pieces
// there are 3 rows: piece 1 lies at (-180, -120) and piece 12 at (180, 120).
Vec2 PieceCentre(const PuzzleRecord& puzzle, int piece) {
  const int rows = (puzzle.pieces + kPieceColumns - 1) / kPieceColumns;
  const int column = (piece - 1) % kPieceColumns;
  const int row = (piece - 1) / kPieceColumns;
  return {(column + 0.5 - kPieceColumns / 2.0) * kPieceSize, (row + 0.5 - rows / 2.0) * kPieceSize};
}

void ShowPiece(const PuzzleRecord& puzzle, int piece, Object holder, Object image) {
  constexpr double kHalf = kPieceSize / 2;
  holder.SetCrop({-kHalf, -kHalf, kPieceSize, kPieceSize});
  // The sheet moves opposite to the piece's centre: for piece 1 of 12 the offset is (180, 120),
  // which brings that piece into the crop around the holder's origin.
  image.SetResource(puzzle.Sheet()).SetDrawOffset(Vec2{} - PieceCentre(puzzle, piece));
}

}  // namespace curio::puzzles
