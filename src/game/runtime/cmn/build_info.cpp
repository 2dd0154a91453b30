/*
 * Answers questions about versions, addresses, the server's type and the user by asking the
 * packets, the device's configuration and the network anew at each call. Only the project's name
 * and version are stored here. ServerLine joins the answers of the other getters into one line of
 * text.
 */
#include "game/runtime/cmn/build_info.h"

#include "engine/device.h"
#include "engine/network.h"
#include "engine/packets.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/runtime/versions.h"

namespace curio {

std::string BuildInfo::GetVersionGame() const { return packets().Version("game"); }
std::string BuildInfo::GetVersionServer() const { return packets().Version("server"); }
std::string BuildInfo::GetVersionContent() const { return packets().Version("content"); }

std::string BuildInfo::GetUrlContent() const { return device().ConfigurationValue("content.contentHost"); }

std::string BuildInfo::GetUrlServer() const {
  return device().IsEditor() || device().IsDeveloper() ? device().ConfigurationValue("server.host") : "";
}

std::string BuildInfo::GetTypeServer() const {
  // Derived from the host in every build, so the type can be told even where GetUrlServer gives
  // nothing.
  return std::string(ServerTypeOf(device().ConfigurationValue("server.host")));
}

std::string BuildInfo::ServerLine() const {
  std::string line = "server:   ";
  bool first = true;
  for (const std::string& field : {GetTypeServer(), GetVersionServer(), GetUrlServer()}) {
    // `first` falls only once a field has been written, so no bar can lead the line: an empty
    // type, version "1.2" and no address give "server:   1.2".
    if (field.empty()) continue;
    line += Concat(first ? "" : "   |   ", field);
    first = false;
  }
  return line;
}

std::string BuildInfo::GetUserId() const { return network().user_id() == 0 ? "" : std::to_string(network().user_id()); }

std::string BuildInfo::FormatIdByOS(std::string_view id) const {
  if (device().IsIos()) return Concat("i", id);
  if (device().IsAndroid()) return Concat("a", id);
  return std::string(id);
}

void BuildInfo::ProjectDisplay() {
  // Until this has run, project().name is empty.
  project_.name = strings().Get("window_title");
  trace().Write(Concat("Project < ", project_.name, " > version: ", ProjectGet(), " "));
}

}  // namespace curio
