/*
 * Ties each interface name to the class that serves it, in the catalogue it is given.
 * SeasonalCatchable stands under three names and SeasonalAlbum under two, and each instance picks
 * its season in Init by comparing its own name with the known kinds, so a name changed here has to
 * change there as well.
 */
#include "game/collections/register_modules.h"

#include "game/collections/amulet_replace_dialog.h"
#include "game/collections/amulets_dialog.h"
#include "game/collections/avatar_picker.h"
#include "game/collections/ghost_album.h"
#include "game/collections/morphing_items.h"
#include "game/collections/seasonal_album.h"
#include "game/collections/seasonal_catchable.h"
#include "game/runtime/catalog.h"

namespace curio::collections {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<AmuletsDialog>("int_dialog_amulets");
  catalog.AddInterface<AmuletReplaceDialog>("int_dialog_amreplace");
  for (const char* catchable : {"int_halloween_ghost", "int_christmas_globe", "int_spring_egg"})
    catalog.AddInterface<SeasonalCatchable>(catchable);
  catalog.AddInterface<MorphingItems>("int_morphs");
  catalog.AddInterface<AvatarPicker>("int_dialog_player_avatars");
  catalog.AddInterface<SeasonalAlbum>("int_dialog_albumballs");
  catalog.AddInterface<SeasonalAlbum>("int_dialog_albumeggs");
  catalog.AddInterface<GhostAlbum>("int_dialog_albumghosts");
}

}  // namespace curio::collections
