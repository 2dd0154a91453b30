#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/documents/documents.h"
#include "game/ports/overlays.h"
#include "game/ui/ui_fixture.h"

namespace curio::test {

// `Base` is GameTest or Gallery.
template <class Base>
class WithOverlays : public Base {
 protected:
  OverlayOperations& overlays() const { return this->template Int<OverlayOperations>(); }
  Scene& scene() const { return this->engine().scene(); }
  Size screen() const { return this->template Service<Cmn>().GetScreenSize(); }
  double scale() const { return this->template Service<Cmn>().GetInterfaceScale(); }

  // An empty object above the heads-up display.
  Object Host(const std::string& name, Vec2 position) const {
    return scene().Create(Kind::kPlain, name, "int_control").SetPosition(position).SetZ(45);
  }

  void RunEvent(const std::string& event) {
    this->BeforeStart([this, event] {
      this->engine().documents().Upsert("player/events:name", event, Record{{"isActive", true}});
    });
  }
};

using OverlayTest = WithOverlays<GameTest>;

// Runs in free play, once on a computer and once on a phone.
class OverlayOnDevice : public OverlayTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    UseDevice(GetParam(), Size{1366, 768});
    StartFreePlay();
  }
};

inline auto Devices() { return testing::Values("pc", "android"); }

}  // namespace curio::test
