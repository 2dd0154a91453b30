/*
 * Copies the pack's packet and feature records into the engine's content service at connection.
 */
#include "core/server/content_service.h"

#include "engine/packets.h"

namespace curio::core {

void ContentService::Connect() {
  std::vector<Packet> list;
  for (const Value& packet : records().All("packets")) {
    // A packet record that leaves out the bundled field counts as bundled.
    list.push_back({packet["name"].Text(), packet["size"].Int64(), packet["bundled"].Flag(true)});
  }
  packets().SetList(std::move(list));

  for (const Value& feature : records().All("features")) {
    const std::string name = feature["name"].Text();
    if (!packets().features().contains(name)) packets().SetFeature(name, feature["on"].Flag());
  }
}

}  // namespace curio::core
