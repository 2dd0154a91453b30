#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/gallery.h"

namespace curio::test {

// A gallery page of a road, taken on a computer ("pc") and on a wide phone ("phone"), whose pictures carry "_phone".
template <class Road>
class OnEachDevice : public Road, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (IsPhone()) this->UseDevice("android", Size{2340, 1080});
  }
  bool IsPhone() const { return std::string_view(this->GetParam()) == "phone"; }
  void Snap(std::string_view page) { Road::Snap(IsPhone() ? Concat(page, "_phone") : std::string(page)); }
  // Once the page is ready and what moves in has come to rest.
  void SnapWhen(std::string_view page, const std::function<bool()>& ready) {
    EXPECT_TRUE(this->player.WaitUntil(ready)) << page;
    this->player.Wait(0.5);
    Snap(page);
  }
};

}  // namespace curio::test
