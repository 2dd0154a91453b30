#pragma once

#include <memory>
#include <string>

namespace curio {
class Metrics;
class PictureSource;
struct DrawList;
}  // namespace curio

namespace curio::desktop {

// Draws the game into files, exactly as a window would show it, on a machine with no display.
class Snapshot {
 public:
  // `pictures` must outlive it. Throws if the fonts are not installed.
  explicit Snapshot(const PictureSource& pictures);
  ~Snapshot();

  // Measures with the real fonts. The game that is drawn must be built on these.
  Metrics& metrics();

  // Writes a PNG file of `zoom` times the screen's size, making its folder if need be. Throws on failure.
  void Save(const DrawList& list, const std::string& file, double zoom = 1);

 private:
  struct Tools;

  std::unique_ptr<Tools> tools_;
};

}  // namespace curio::desktop
