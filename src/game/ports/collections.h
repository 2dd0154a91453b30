#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vector>
#include "base/geometry.h"
#include "base/value.h"

#include "game/ports/operation.h"

namespace curio {

// The seasonal catchable that a room gets as the player enters it.
struct CatchablePlacement {
  std::string room;
  std::string group;
};

// One catch of a seasonal catchable, as its catch event and message carry it: the group placed in the room and the
// album item that the core answered, passed on as it came, empty included.
struct CatchInfo {
  std::string group;
  std::string name;

  Value ToValue() const { return Record{{"group", group}, {"name", name}}; }
};

// A place in a room where a morphing item may appear, and the look that it takes there.
struct MorphSlot {
  Vec2 position;
  std::optional<double> scale;
  std::optional<double> angle;
  std::optional<double> alp;        // the item's full opacity there; 1 unless given
  std::optional<std::string> busy;  // the item that holds it
};
using MorphSlots = std::shared_ptr<std::vector<MorphSlot>>;

// The morphing items that a room sets up under one of its objects. The list of slots is kept and written as given.
struct MorphPlacement {
  std::string collected_item;
  std::string locate;  // the parent object; the text after its first underscore names the items
  MorphSlots position;
  int count_items = 0;  // at most one an empty slot
};

// What a developer has chosen of one event's catchables: whether a new one shows at once, and which groups the rooms
// may get (by group name; none, or all, leaves the choice to the core). The cheat panel writes it.
struct CatchableCheatState {
  bool on = false;
  std::map<std::string, bool, std::less<>> groups;
};

struct CollectionOperations : OperationGroup {
  CatchableCheatState halloween_ghost_cheat;
  CatchableCheatState christmas_ghost_cheat;
  CatchableCheatState spring_ghost_cheat;

  // A cheat group is answered only while a developer has switched that event's catchables on and narrowed the groups.
  Operation<void(const CatchablePlacement& placement)> CreateHalloweenGhost{this, "int_halloween_ghost",
                                                                            "CreateHalloweenGhost"};
  Operation<std::optional<std::string>()> GetHalloweenCheatGroupe{this, "int_halloween_ghost",
                                                                  "GetHalloweenCheatGroupe"};
  Operation<std::optional<std::string>()> GetLastHalloweenGhost{this, "int_halloween_ghost", "GetLastHalloweenGhost"};
  Operation<void(const CatchablePlacement& placement)> CreateChristmasGlobe{this, "int_christmas_globe",
                                                                            "CreateChristmasGlobe"};
  Operation<std::optional<std::string>()> GetChristmasCheatGroupe{this, "int_christmas_globe",
                                                                  "GetChristmasCheatGroupe"};
  Operation<std::optional<std::string>()> GetLastChristmasGlobe{this, "int_christmas_globe", "GetLastChristmasGlobe"};
  Operation<void(const CatchablePlacement& placement)> CreateSpringEgg{this, "int_spring_egg", "CreateSpringEgg"};
  Operation<void()> TapHalloweenGhost{this, "int_halloween_ghost", "TapHalloweenGhost"};
  Operation<void()> TapChristmasGlobe{this, "int_christmas_globe", "TapChristmasGlobe"};
  Operation<void()> TapSpringEgg{this, "int_spring_egg", "TapSpringEgg"};
  Operation<void(const std::string& name)> SetLastHalloweenGhost{this, "int_halloween_ghost", "SetLastHalloweenGhost"};
  Operation<void(const std::string& name)> SetLastChristmasGlobe{this, "int_christmas_globe", "SetLastChristmasGlobe"};
  Operation<void(const std::string& name)> SetLastSpringEgg{this, "int_spring_egg", "SetLastSpringEgg"};
  Operation<std::optional<std::string>()> GetSpringCheatGroupe{this, "int_spring_egg", "GetSpringCheatGroupe"};
  Operation<std::optional<std::string>()> GetLastSpringEgg{this, "int_spring_egg", "GetLastSpringEgg"};

  Operation<bool(const MorphPlacement& placement)> CreateMorphingItems{this, "int_morphs", "CreateMorphingItems"};
  // Ends every flight of a collected item that is still under way.
  Operation<void()> DeleteListFlyMorphs{this, "int_morphs", "DeleteListFlyMorphs"};
  // The core's collect and reset of a morph, written by the layer itself; the running game leaves both to the core.
  Operation<void(const std::string& morph)> ChangeMorphingStateSave{this, "int_morphs", "ChangeMorphingStateSave"};
  Operation<void(const std::string& morph)> ResetMorphItemSave{this, "int_morphs", "ResetMorphItemSave"};

  // The player's own album when no user is given.
  Operation<void(std::optional<std::string> user_id)> DialogAlbumghostsShow{this, "int_dialog_albumghosts",
                                                                            "DialogAlbumghostsShow"};
  Operation<void()> DialogAlbumghostsHide{this, "int_dialog_albumghosts", "DialogAlbumghostsHide"};
  // Nothing before the first show.
  Operation<std::optional<bool>()> IsDialogAlbumghostsShowed{this, "int_dialog_albumghosts",
                                                             "IsDialogAlbumghostsShowed"};
  Operation<void(std::optional<std::string> user_id)> DialogAlbumBallsShow{this, "int_dialog_albumballs",
                                                                           "DialogAlbumBallsShow"};
  Operation<void(std::optional<std::string> user_id)> DialogAlbumEggsShow{this, "int_dialog_albumeggs",
                                                                          "DialogAlbumEggsShow"};
  Operation<void()> DialogAlbumBallsHide{this, "int_dialog_albumballs", "DialogAlbumBallsHide"};
  Operation<void()> DialogAlbumEggsHide{this, "int_dialog_albumeggs", "DialogAlbumEggsHide"};
  // From the show until the window has zoomed away.
  Operation<bool()> DialogAlbumballsIsOpened{this, "int_dialog_albumballs", "DialogAlbumballsIsOpened"};
  Operation<bool()> DialogAlbumEggsIsOpened{this, "int_dialog_albumeggs", "DialogAlbumEggsIsOpened"};

  Operation<void()> DialogAmuletsShow{this, "int_dialog_amulets", "DialogAmuletsShow"};
  Operation<void()> DialogAmuletsHide{this, "int_dialog_amulets", "DialogAmuletsHide"};
  Operation<bool()> DialogAmuletIsShow{this, "int_dialog_amulets", "DialogAmuletIsShow"};
  // Five amulets at most, by item name. A pick fires "dialog_amreplace:try_replace_amulet" {index}, from 1.
  Operation<void(const std::vector<std::string>& amulets)> DialogAmreplaceShow{this, "int_dialog_amreplace",
                                                                               "DialogAmreplaceShow"};
  Operation<void()> DialogAmreplaceHide{this, "int_dialog_amreplace", "DialogAmreplaceHide"};
  Operation<bool()> IsDialogPlayerAvatarsShowed{this, "int_dialog_player_avatars", "IsDialogPlayerAvatarsShowed"};
};

// The module "int_dialog_player_avatars", which the player's card opens.
class AvatarPickerPort {
 public:
  virtual ~AvatarPickerPort() = default;
  // Opens at once, over the card; a second show while it is open does nothing.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace curio
