#pragma once

#include <string>
#include <vector>

#include "game/ports/quests.h"
#include "game/ports/social.h"
#include "game/quests/quests_fixture.h"
#include "game/scenes/zones/zone_fixture.h"
#include "support/game_test.h"

namespace curio::test {

// Christmas, or another season, on a device, with the windows that its dress trims opened one at a time.
template <class Base>
class InChristmasDress : public WithQuests<AtCloseUps<Base>> {
 protected:
  void Dress(std::string_view device, std::string_view season = "christmas") {
    if (device == "android") {
      this->UseDevice(device, Size{2340, 1080});
    } else {
      this->UseDevice(device);
    }
    this->UseSeason(season);
  }

  void OpenTallestQuest() {
    this->StartStoryAt("qst_vampire_1");
    this->OpenQuest("qst_ironknight_1", false);
    this->player.Wait(0.5);
  }
  void OpenGift() {
    this->StartFreePlay();
    this->GiveItem("gift", 4);
    this->template Int<SocialOperations>().DialogSendGiftShow({"gift", 1}, {}, {});
    ASSERT_TRUE(this->WaitForWindow("int_dialog_send_gift"));
    this->player.Wait(0.5);
  }
  void OpenZone() {
    this->StartAtCircle(0);
    this->OpenCircle();
  }
  void ShowRaven() {
    this->StartFreePlay();
    this->operations().GuideShow("str_see_guide_gen_quest", {}, false, "", {});
    ASSERT_TRUE(this->player.WaitUntil([&] { return this->operations().IsGuideShow(); }));
    this->player.Wait(0.7);
  }

  // The pairs of these trims and these parts that meet on the screen, as "trim / part".
  std::vector<std::string> Covered(const std::vector<std::string>& trims, const std::vector<std::string>& parts) const {
    std::vector<std::string> covered;
    for (const std::string& trim : trims) {
      if (!this->IsShown(trim)) continue;
      for (const std::string& part : parts) {
        if (this->IsShown(part) && this->Find(trim).Intersects(part)) covered.push_back(trim + " / " + part);
      }
    }
    return covered;
  }
  // A dialog's three trims.
  static std::vector<std::string> TrimsOf(const std::string& dialog) {
    return {Concat("anm_", dialog, "_top_decor_events"), Concat("anm_", dialog, "_mid_decor_events"),
            Concat("anm_", dialog, "_lft_decor_events")};
  }
};

}  // namespace curio::test
