#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "desktop/draw/rasterizer.h"
#include "engine/scene/draw_list.h"
#include "game/scenes/play/play_fixture.h"
#include "storage/content_pack.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

constexpr desktop::PixelSize kWindow{512, 384};
constexpr int kFrames = 40;

// The window redraws only what changed since the frame that it showed. Through a find in the carriage, with its
// flight, its sparkles and the fireflies, that must give the very pixels of each frame drawn whole.
class Drawing : public InScene<Gallery> {
 protected:
  desktop::Frame Paint() {
    DrawList list;
    engine().scene().Draw(list);
    return painter.Paint(list, kWindow);
  }

  desktop::Fonts fonts;
  desktop::Painter painter{SharedPack().pictures(), fonts};
};

TEST_F(Drawing, OnlyWhatChangedGivesTheWholeFrame) {
  StartIn();
  desktop::Frame shown = Paint();
  desktop::Bitmap window;
  desktop::Rasterize(shown, window);
  int frames_in_part = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == 5) FindItem(FirstListed());
    player.Wait(2 * kFrame);
    desktop::Frame next = Paint();
    int drawn = 0;
    for (const desktop::PixelBox& box : desktop::Rasterize(next, window, &shown))
      drawn += box.size().width * box.size().height;
    frames_in_part += drawn < kWindow.width * kWindow.height / 2;
    desktop::Bitmap whole;
    desktop::Rasterize(next, whole);
    for (int y = 0; y < kWindow.height; ++y) {
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWindow.width, window.Row(y))) << "frame " << frame;
    }
    shown = std::move(next);
  }
  EXPECT_GT(frames_in_part, kFrames / 2);
}

// The pack's pictures, but for one, whose drawing waits until it is let go.
class HeldPicture : public PictureSource {
 public:
  HeldPicture(const PictureSource& pack, std::string held) : pack_(pack), held_(std::move(held)) {}

  const Picture* FindPicture(std::string_view resource) const override {
    const Picture* picture = pack_.FindPicture(resource);
    if (picture == nullptr || resource != held_) return picture;
    const auto [copy, added] = copies_.try_emplace(held_, *picture);
    if (added) {
      copy->second.cost_at = [gate = gate_, cost = picture->cost_at](Size drawn, const Rect& part) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        return cost ? cost(drawn, part) : PictureCost{};
      };
    }
    return &copy->second;
  }

  void LetGo() {
    {
      const std::lock_guard lock(gate_->mutex);
      gate_->open = true;
    }
    gate_->opened.notify_all();
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  const PictureSource& pack_;
  std::string held_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  mutable std::map<std::string, Picture, std::less<>> copies_;
};

// A window's frames, which wait for their pictures for a moment only, show the carriage only with its painting: while
// that is drawn, the crossroads stay, the scene goes on under them, and a find counts.
class HeldBackdrop : public InScene<Gallery> {
 protected:
  // Paints the next frame and shows it, as the window does, unless it is held back; answers whether it was. What the
  // window shows is never the scene's pieces on black.
  bool Paint() {
    DrawList list;
    engine().scene().Draw(list);
    desktop::Frame frame = painter.Paint(list, kWindow);
    if (!painter.holds_back()) desktop::Rasterize(frame, window);
    if (!window.empty()) {
      EXPECT_LT(ShareOfBlack(), 0.01);
    }
    return painter.holds_back();
  }
  // Once the pictures in hand are drawn; bounded only so that a fault fails the test rather than hangs it.
  bool PaintUntilShown() {
    for (int frame = 0; frame < 20'000; ++frame) {
      if (!Paint()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  int Differing(const desktop::Bitmap& other) const {
    int differing = 0;
    for (int y = 0; y < window.height(); ++y) {
      for (int x = 0; x < window.width(); ++x) differing += window.Row(y)[x] != other.Row(y)[x];
    }
    return differing;
  }
  double ShareOfBlack() const {
    int black = 0;
    for (int y = 0; y < window.height(); ++y)
      black += static_cast<int>(std::count(window.Row(y), window.Row(y) + window.width(), desktop::kBlack));
    return 1.0 * black / (window.width() * window.height());
  }

  desktop::Fonts fonts;
  HeldPicture pictures{SharedPack().pictures(), "assets/content/ho_carriage/back"};
  // Frames are held for as long as it takes, so that a slow machine shows nothing else.
  desktop::Painter painter{pictures, fonts, std::chrono::milliseconds(50), std::chrono::hours(1)};
  desktop::Bitmap window;
};

TEST_F(HeldBackdrop, TheCarriageIsShownOnlyWithItsPaintingAndTakesAFindMeanwhile) {
  ASSERT_NE(pictures.FindPicture("assets/content/ho_carriage/back"), nullptr);
  StartFreePlay();
  ASSERT_TRUE(PaintUntilShown());
  const desktop::Bitmap crossroads = window;

  Store("player/ho:name", "ho_carriage", Record{{"mode", "default"}});
  Enter();
  const std::string item = FirstListed();
  ASSERT_TRUE(IsShown(item));
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(Paint()) << "frame " << frame;
    player.Wait(kFrame);
  }
  FindItem(item);
  EXPECT_TRUE(Paint());
  EXPECT_THAT(play().GetAvailableItemsList(), testing::Not(testing::Contains(item)));

  EXPECT_EQ(Differing(crossroads), 0) << "the crossroads stay";

  pictures.LetGo();
  ASSERT_TRUE(PaintUntilShown());
  EXPECT_GT(Differing(crossroads), window.width() * window.height() / 2) << "the carriage is shown";
}

}  // namespace
}  // namespace curio::test
