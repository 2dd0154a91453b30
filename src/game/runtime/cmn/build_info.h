#pragma once

#include <string>
#include <string_view>

#include "game/runtime/component.h"

namespace curio {

// Which build, content and server the game runs against, and who is playing. What is unknown is the empty text.
class BuildInfo : public Component {
 public:
  struct Project {
    std::string name;
    std::string version;
  };

  using Component::Component;

  std::string GetVersionGame() const;
  std::string GetVersionServer() const;
  std::string GetVersionContent() const;

  std::string GetUrlContent() const;
  // Told in the editor and in developer builds only.
  std::string GetUrlServer() const;
  std::string GetTypeServer() const;
  // "server:   <type>   |   <version>   |   <address>", a field that is empty left out with its bar: the type of a
  // server of no known type, and the address, which only the editor and developer builds show.
  std::string ServerLine() const;

  std::string GetUserId() const;
  // An id as players see it: marked "i" on iOS and "a" on Android.
  std::string FormatIdByOS(std::string_view id) const;

  const Project& project() const { return project_; }
  std::string ProjectGet() const { return GetVersionGame(); }
  void ProjectSet(std::string_view version) { project_.version = version; }
  // Looks the project's name up and writes it to the trace.
  void ProjectDisplay();

 private:
  Project project_;
};

}  // namespace curio
