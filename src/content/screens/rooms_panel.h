#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"

namespace curio::content {

// The rooms panel of the player's room: every room, three a page, with the page arrows. A room of the player's goes
// there at a tap; one still locked shows the keys that open it, and opens at a tap once the player holds them.
class RoomsPanel : public GameComponent {
 public:
  using GameComponent::GameComponent;
  using Go = Callback<void(const std::string& room)>;

  // `rooms` in the order of the list; `go` takes the player into a room of theirs.
  void Init(std::vector<std::string> rooms, Go go);
  void Show(const std::string& current);
  // Turns the list at once to the page that shows the room.
  void TurnTo(std::string_view room);
  void Hide();
  bool shown() const { return shown_; }

 private:
  void ShowRoom(int index);
  void Choose(int index);
  void Scroll(int pages);
  void ShowArrows() const;
  int last_page() const;

  std::vector<std::string> rooms_;
  Go go_;
  std::string current_;
  int page_ = 0;
  bool shown_ = false;
};

}  // namespace curio::content
