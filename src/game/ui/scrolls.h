#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

class ScrollBar;

enum class ScrollArrows { kNone, kGray, kGold };

// Where a list stands. If a cell fills the window, `first` and `amount` are the page and the number of pages.
struct ScrollState {
  double first = 1;  // the first cell in view, from 1
  int amount = 0;
  bool can_decrease = false;
  bool can_increase = false;
};
using ScrollHandler = Callback<void(const ScrollState& state)>;

// The game's lists: cells seen through a window, moved by dragging or by arrows. The list N is the scroll container
// "scc_" + N under the layout's "obj_" + N, and its children are the cells. ScrollList does the usual steps.
class Scrolls : public UiComponent {
 public:
  explicit Scrolls(Context& context);
  ~Scrolls() override;

  // Answers the container; one that exists is left as it is. Drags call ContainerDrag and ContainerDrop unless
  // `properties` bring handlers of their own.
  Object ContainerCreate(std::string_view list, ObjectProperties properties, bool scrollbar = false,
                         ScrollArrows arrows = ScrollArrows::kNone);
  // Tells the list how many cells it has, and updates it.
  void ContainerSet(std::string_view list, int amount);
  // Runs the update handler and sets the built-in arrows; also takes the container's name. A position that code sets
  // on the container fires nothing, so whoever sets one calls this.
  void ContainerUpdate(std::string_view list);
  // For drag handlers: these two also take the container's name.
  void ContainerDrag(std::string_view list);
  void ContainerDrop(std::string_view list);
  // Deletes the container with its cells. The handler, the scrollbar and the arrows wait for the next one.
  void ContainerDelete(std::string_view list);
  // Forgets the list and deletes nothing.
  void ContainerClear(std::string_view list);
  bool Exists(std::string_view list) const;

  void SetUpdateHandler(std::string_view list, ScrollHandler handler);
  // Makes taps on two objects step the list. Their look is the update handler's business.
  void SetCustomArrows(std::string_view list, ObjectName decrease, ObjectName increase, double step = 1);
  // Moves by so many cells, and then runs the container's drop handler as a drag would.
  void ArrowTap(std::string_view list, double direction);

 private:
  struct ScrollContainer;

  ScrollContainer& StateOf(std::string_view list);
  // Null unless the list has its container.
  ScrollContainer* Live(std::string_view list) const;
  void CreateArrows(std::string_view list, const Object& container, ScrollArrows look);

  std::map<std::string, std::unique_ptr<ScrollContainer>, std::less<>> lists_;
};

}  // namespace curio
