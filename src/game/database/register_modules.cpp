#include "game/database/register_modules.h"

#include "game/database/access.h"
#include "game/database/event_queries.h"
#include "game/ports/database.h"
#include "game/runtime/catalog.h"

namespace curio::database {
namespace {

// The queries are there all the time; loading this module says that the content behind them is, too.
class DatabaseModule : public DataModule, public DatabasePort {
 public:
  using DataModule::DataModule;

  void Init() override { database().Init(); }
  std::optional<std::string> GetActiveEvent() override { return database().events().GetActiveEvent(); }
};

}  // namespace

void RegisterModules(Catalog& catalog) {
  catalog.Add<DatabaseModule>("assets/content/scripts/mod_database", "database");
}

}  // namespace curio::database
