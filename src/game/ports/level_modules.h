#pragma once

#include <optional>
#include <string>

// The levels, and what other modules ask of the menu and the loading screen.
namespace curio {

using StartParam = std::optional<std::string>;

// A level, at "assets/content/levels/<point>/mod_<point>" and registered as its start point.
class LevelModule {
 public:
  virtual ~LevelModule() = default;

  // Builds the level and switches to its first room. The common runtime is ready.
  virtual void Start(const StartParam& param) = 0;
};

// "menu". It goes on listening to the application's events after the game level has started.
class MenuLevelPort {
 public:
  virtual ~MenuLevelPort() = default;

  // Whether the store's latest prices were sale prices.
  virtual bool GetSalePrices() const = 0;
  // True while a connection error is in force.
  virtual bool GetStateInternet() const = 0;
  virtual void UnsubscribeInternetError() = 0;
};

// "rm_menu".
class MainMenuPort {
 public:
  virtual ~MainMenuPort() = default;

  // All content is in place: the menu may go on to the game.
  virtual void CompleteLoading() = 0;
  // Shows the player's id, if it is known by now.
  virtual void GetUserId() = 0;
  virtual bool IsShown() const = 0;
  // Hides the loading messages, to make room for a download's progress.
  virtual void HideTxtObjects() = 0;
};

// "loading".
class LoadingScreenPort {
 public:
  virtual ~LoadingScreenPort() = default;

  // While this is false, "loading:complete" is still to come.
  virtual bool IsLoadingComplete() const = 0;
};

}  // namespace curio
