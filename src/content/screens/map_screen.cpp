/*
 * Draws the regions as pages 800 units wide and leads the player from a region to one of its
 * rooms. ReadRegions fills regions_ once in Init, and the index of a region there is also its page
 * number and its index in looked_. Refresh redraws every region through ShowRegion, which asks the
 * quests whether the region is open and the database which rooms are owned, so both are current at
 * each opening of the map. LookCloser reveals the places of one region, Travel leaves for a room,
 * and Scroll slides between pages.
 */
#include "content/screens/map_screen.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/quests/quests.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kRoom = "int_map";
// The layout has these pages and places; the pack's regions fill them in order.
constexpr std::string_view kPages[] = {"town", "east"};
constexpr int kPlaces = 5;
constexpr double kPageWidth = 800;
constexpr Seconds kSlideTime = 0.35;
constexpr Seconds kPopTime = 0.25;

// Part("btn", "town") is "btn_int_map_town", and Part("btn", PlaceOf("town", 0)) is
// "btn_int_map_town_place_1".
std::string Part(std::string_view prefix, std::string_view region, std::string_view part = {}) {
  return Concat(prefix, "_int_map_", region, part.empty() ? "" : "_", part);
}
std::string PlaceOf(std::string_view region, int place) { return Concat(region, "_place_", place + 1); }

}  // namespace

void MapScreen::Init() {
  page_ = 0;
  ReadRegions();
  // Has to follow ReadRegions, as it needs one entry for each region. A region once looked at
  // stays so until the next Init, even when the map is closed in between.
  looked_.assign(regions_.size(), false);

  Find("obj_int_map_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(name());
  Find(kRoom)
      .SetHandler(Trigger::kOpened,
                  [this] {
                    Refresh();
                    screens().ScreenOpenBeg("map");
                  })
      .SetHandler(Trigger::kClosed, [this] { screens().MapCloseEnd(); });

  for (int region = 0; region < static_cast<int>(regions_.size()); ++region) {
    const std::string& name = regions_[region].name;
    taps().SetTapTrigger(Part("btn", name), [this, region] { LookCloser(region); });
    for (int place = 0; place < kPlaces; ++place) {
      taps().SetTapTrigger(Part("btn", PlaceOf(name, place)), [this, region, place] {
        const std::vector<Place>& places = regions_[region].places;
        // All five place buttons get a handler, though a region may have fewer places, so the
        // index is checked at the tap.
        if (place < static_cast<int>(places.size())) Travel(places[place].room);
      });
    }
  }
  taps().SetTapTrigger("obj_int_map_mid_scroll_pages_lft_arrow", [this] { Scroll(-1); });
  taps().SetTapTrigger("obj_int_map_mid_scroll_pages_rgt_arrow", [this] { Scroll(1); });
  Refresh();
}

void MapScreen::ExitTap() { screens().MapClose(); }

void MapScreen::ReadRegions() {
  regions_.clear();
  const Value records = documents().Run(DbQuery::FindAll("region")).result;
  for (const Value& record : records.Items()) {
    // Each record must bear the name of the next page in kPages. The first that does not ends the
    // reading, so if "east" came before "town" no region would be read at all.
    if (regions_.size() == std::size(kPages) || record["name"] != kPages[regions_.size()]) break;
    Region region{record["name"].Text(), record["opened_by"].Text(), {}};
    for (const Value& place : record["places"].Items()) {
      if (static_cast<int>(region.places.size()) == kPlaces) break;
      const std::vector<Value>& pos = place["pos"].Items();
      // A place whose position is not exactly two numbers is passed over and does not use up one
      // of the five buttons.
      if (pos.size() != 2) continue;
      region.places.push_back({place["room"].Text(), {pos[0].Number(), pos[1].Number()}});
    }
    regions_.push_back(std::move(region));
  }
}

bool MapScreen::IsOpen(const Region& region) const {
  // A region that names no quest is open from the start.
  if (region.opened_by.empty()) return true;
  const QuestState state = logic().quests().GetQuestState(region.opened_by);
  return IsCurrent(state) || state == QuestState::kCompleted;
}

void MapScreen::Refresh() {
  for (int region = 0; region < static_cast<int>(regions_.size()); ++region) ShowRegion(region);
  // Held at 0 when there are no regions, as the clamp below may not have an upper bound under its
  // lower one.
  const int last = std::max<int>(0, static_cast<int>(regions_.size()) - 1);
  page_ = std::clamp(page_, 0, last);
  // Page 1 puts the strip at -800. This jumps there at once, while Scroll slides.
  Find("obj_int_map_mid_pages").SetX(-page_ * kPageWidth);
  Find("obj_int_map_mid_scroll_pages_lft_arrow").SetShown(page_ > 0);
  Find("obj_int_map_mid_scroll_pages_rgt_arrow").SetShown(page_ < last);
}

void MapScreen::ShowRegion(int index) {
  const Region& region = regions_[index];
  const bool open = IsOpen(region);
  Find(Part("obj", region.name, "lock")).SetShown(!open);
  Find(Part("spr", region.name, "map")).SetColor(open ? Color::Grey(1) : Color::Grey(0.55));

  // Both are needed: an open region keeps its places hidden until the player has tapped it.
  const bool shown = open && looked_[index];
  Find(Part("obj", region.name, "places")).SetShown(shown);
  int places = 0;
  for (int place = 0; place < kPlaces; ++place) {
    const std::string button = Part("btn", PlaceOf(region.name, place));
    // The size is compared first, so that places is not indexed past its end. A room that the
    // player does not own is hidden like a place that does not exist.
    const bool used = place < static_cast<int>(region.places.size()) &&
                      database().map().GetMapObjectState(region.places[place].room) == MapObjectState::kOwned;
    Find(button).SetShown(used);
    if (!used) continue;
    ++places;
    const std::string& room = region.places[place].room;
    Find(button).SetPosition(region.places[place].pos);
    Find(Part("spr", PlaceOf(region.name, place), "icon")).SetResource(Concat("assets/content/map_icons/", room));
    Find(Part("txt", PlaceOf(region.name, place))).SetText(Concat("str_", room));
  }
  // A region whose places are all still to come says so.
  Find(Part("txt", region.name, "note")).SetShown(shown && places == 0).SetText("str_int_map_region_later");
}

void MapScreen::LookCloser(int region) {
  // A closed region only shakes its lock, and looked_ stays false, so its places do not appear by
  // themselves once it opens.
  if (!IsOpen(regions_[region])) {
    sound().PlayEffect("assets/content/audio/aud_no_buy");
    Find(Part("spr", regions_[region].name, "lock"))
        .Animate(Channel::kAngle, {{0, 0.0}, {0.1, 0.3}, {0.2, -0.3}, {0.3, 0.0}});
    return;
  }
  sound().PlayEffect("assets/content/audio/aud_click");
  looked_[region] = true;
  // Shows the places before they are animated; one region is redrawn and the others are left
  // alone.
  ShowRegion(region);
  Find(Part("obj", regions_[region].name, "places")).Animate(Channel::kScale, {{0, 0.85}, {kPopTime, 1.0}});
}

void MapScreen::Travel(const std::string& room) {
  sound().PlayEffect("assets/content/audio/aud_click");
  screens().MapClose(/*stay=*/true);
  logic().map_rooms().GotoRm(room);
}

void MapScreen::Scroll(int pages) {
  const int last = static_cast<int>(regions_.size()) - 1;
  const int page = std::clamp(page_ + pages, 0, std::max(0, last));
  // At either end the clamp gives the same page back, and there is neither sound nor slide.
  if (page == page_) return;
  page_ = page;
  sound().PlayEffect("assets/content/audio/aud_tabswitch");
  // page_ already holds the new page here, so the slide ends exactly where Refresh would put the
  // strip.
  Find("obj_int_map_mid_pages").AnimateTo(Channel::kX, -page_ * kPageWidth, kSlideTime, Ease::kInOut);
  Find("obj_int_map_mid_scroll_pages_lft_arrow").SetShown(page_ > 0);
  Find("obj_int_map_mid_scroll_pages_rgt_arrow").SetShown(page_ < last);
}

}  // namespace curio::content
