#include "core/cheats/cheats.h"

namespace curio::core {

void Cheats::Connect() { Answer("Request_Logic_IsCheatsEnabled", &Cheats::OnIsCheatsEnabled); }

Value Cheats::OnIsCheatsEnabled() { return Record{{"result", CheatsEnabled()}}; }

}  // namespace curio::core
