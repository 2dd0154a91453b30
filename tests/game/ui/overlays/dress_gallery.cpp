#include "game/ui/overlays/dress_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

// Christmas on each device: the map, a tall quest, the gift for a friend, a zone and the raven.
class DressGallery : public InChristmasDress<Gallery>, public testing::WithParamInterface<std::string> {
 protected:
  DressGallery() { Dress(GetParam()); }
  void SnapAs(std::string_view page) { Snap(Concat("christmas_", page, "_", GetParam())); }
};

TEST_P(DressGallery, Map) {
  StartFreePlay();
  player.Wait(1);
  SnapAs("map");
}

TEST_P(DressGallery, Quest) {
  OpenTallestQuest();
  SnapAs("quest");
}

TEST_P(DressGallery, Gift) {
  OpenGift();
  SnapAs("gift");
}

TEST_P(DressGallery, Zone) {
  OpenZone();
  SnapAs("zone");
}

TEST_P(DressGallery, Raven) {
  ShowRaven();
  SnapAs("raven");
}

INSTANTIATE_TEST_SUITE_P(Devices, DressGallery, testing::Values("pc", "iphone", "iphonex", "android"));

// The anniversary's bunting, balloons and presents on a tall quest and a zone.
class AnniversaryDressGallery : public InChristmasDress<Gallery>, public testing::WithParamInterface<std::string> {
 protected:
  AnniversaryDressGallery() { Dress(GetParam(), "birthday"); }
};

TEST_P(AnniversaryDressGallery, QuestAndZone) {
  OpenTallestQuest();
  Snap(Concat("anniversary_quest_", GetParam()));
  OpenZone();
  Snap(Concat("anniversary_zone_", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Devices, AnniversaryDressGallery, testing::Values("pc", "android"));

}  // namespace
}  // namespace curio::test
