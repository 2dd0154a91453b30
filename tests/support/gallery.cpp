#include "support/gallery.h"

#include <filesystem>

#include "desktop/snapshot.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scene.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

desktop::Snapshot& SharedSnapshot() {
  static desktop::Snapshot snapshot(SharedPack().pictures());
  return snapshot;
}

}  // namespace

Gallery::Gallery() { setup.engine.metrics = &SharedSnapshot().metrics(); }

void Gallery::Snap(std::string_view name) {
  // The program stands in build/PRESET/.
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  DrawList list;
  engine().scene().Draw(list);
  SharedSnapshot().Save(list, (build / "gallery" / Concat(name, ".png")).string());
}

}  // namespace curio::test
