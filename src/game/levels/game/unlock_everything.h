#pragma once

namespace curio {
class Documents;
}

namespace curio::levels {

// For developers: rewrites the player's collections as if every quest had been played. It goes behind the core's back,
// so it shows after a restart.
void UnlockEverything(Documents& documents);

}  // namespace curio::levels
