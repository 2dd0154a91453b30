#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ports/item_records.h"

namespace curio {

// One reward of a puzzle play: so many of an item.
using PuzzleReward = ItemCount;

// The screen "int_puzzle_collection", where the pieces of the current puzzle are collected.
class PuzzleCollectionPort {
 public:
  virtual ~PuzzleCollectionPort() = default;
  // Makes the puzzle the one being collected, or only shows it if it is already.
  virtual void PuzzleList_SetCurrent(const std::string& puzzle) = 0;
  // Begins a play of a complete puzzle.
  virtual void ButtonPlay_Start(const std::string& puzzle) = 0;
};

// The screen "int_puzzle", where a complete puzzle is played.
class PuzzleScreenPort {
 public:
  virtual ~PuzzleScreenPort() = default;
  virtual void Show(const std::string& puzzle) = 0;
};

// The modules "int_dialog_puzzle_list" and "int_dialog_puzzle_packs", which only the collection opens.
class PuzzleDialogPort {
 public:
  virtual ~PuzzleDialogPort() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The module "int_dialog_puzzle_settings_reward", where the rewards of a play are chosen.
class PuzzleRewardSettingsPort {
 public:
  virtual ~PuzzleRewardSettingsPort() = default;
  virtual void Show(const std::string& puzzle) = 0;
  virtual void Hide() = 0;
  virtual void ExitTap() = 0;
  // The rewards of the last play that started; nothing before the first.
  virtual std::optional<std::vector<PuzzleReward>> GetSelectedItems() const = 0;
  // While the name filter has the keyboard.
  virtual bool IsFilterEditing() const = 0;
};

// What the puzzle screen hands to the end dialog.
struct PuzzleEndParams {
  std::vector<PuzzleReward> list_items;
  std::optional<std::string> puzzle_name;
};

// The module "int_dialog_puzzle_end", which pays out a play's rewards in a guessing game.
class PuzzleEndPort {
 public:
  virtual ~PuzzleEndPort() = default;
  // Without parameters it plays a default set of rewards.
  virtual void Show(std::optional<PuzzleEndParams> params) = 0;
  virtual void Hide() = 0;
  virtual void ExitTap() = 0;
};

}  // namespace curio
