#include "core/server/content_service.h"

#include "engine/documents/documents.h"
#include "engine/packets.h"

namespace curio::core {

void ContentService::Connect() {
  const Value offered = documents().RunPrivileged(DbQuery::FindAll("packets")).result;
  std::vector<Packet> list;
  for (const Value& packet : offered.Items()) {
    list.push_back({packet["name"].Text(), packet["size"].Int64(), packet["bundled"].Flag(true)});
  }
  packets().SetList(std::move(list));

  const Value features = documents().RunPrivileged(DbQuery::FindAll("features")).result;
  for (const Value& feature : features.Items()) {
    const std::string name = feature["name"].Text();
    if (!packets().features().contains(name)) packets().SetFeature(name, feature["on"].Flag());
  }
}

}  // namespace curio::core
