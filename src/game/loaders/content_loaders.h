#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "game/runtime/module.h"

// The loaders turn the name of a map object into the module that comes with the content. One that is absent (its
// packet may not have arrived) is passed over in silence. Find a loader by its name: modules().Find<HoLoader>("hos").
namespace curio {

// "rooms". Being loaded is also the sign that the game level has been reached.
class RoomLoader : public Module {
 public:
  using Module::Module;

  // Loads every room of the map.
  void Init() override;
  // Runs the room's Init again if it is loaded already.
  void LoadModRoom(std::string_view room);
};

// A loader that tries each name once a level.
class OnDemandLoader : public Module {
 public:
  using Module::Module;

  void Init() override { requested_.clear(); }

 protected:
  bool IsFirstRequest(std::string_view name) { return requested_.emplace(name).second; }

 private:
  std::set<std::string, std::less<>> requested_;
};

// "hos".
class HoLoader : public OnDemandLoader {
 public:
  using OnDemandLoader::OnDemandLoader;

  void Load(std::string_view scene);
};

// "zzs".
class ZzLoader : public OnDemandLoader {
 public:
  using OnDemandLoader::OnDemandLoader;

  void Load(std::string_view zone);

  // No zone and no item has a sound of its own.
  static std::optional<std::string> GetPathAudZz(std::string_view /*zone*/, std::string_view /*kind*/) { return {}; }
  static std::optional<std::string> GetPathAudUse(std::string_view /*item*/) { return {}; }
};

// "builds".
class BuildingLoader : public OnDemandLoader {
 public:
  using OnDemandLoader::OnDemandLoader;

  // Takes the name without "bld_". `loaded` runs at every request, but only if the building is there.
  void Load(std::string_view building, const Action& loaded = {});
};

}  // namespace curio
