// The pet: finding it in the satchel, taking it along, sending it off, and the chest that it brings.

#include <memory>
#include <optional>

#include "game/database/pet_queries.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/tutorials/lessons/satchel_cells.h"
#include "game/ui/screens.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kSatchel = "int_inventory";

// The lesson opens the satchel itself, and points at the pet when it has opened.
void FindPet(Tutorial& t) {
  const auto cell = std::make_shared<std::string>();
  t.StartOnce("first");
  t.Add("first", [&t, cell] {
    t.screens().InventoryOpen();
    *cell = t.Int<ScreenHooks>().Inventory_FindItem(t.database().pets().GetHeldPetName().value_or("")).value_or("");
    HookOpening(t, "int_inventory", "next");
  });
  t.Add("next", [&t, cell] {
    ReleaseAndRun(t);
    const Object pet = t.Find(*cell);
    if (cell->empty() || !pet.Exists()) return;
    // Beside the pet's cell and over no other, on the satchel itself, where the cells drawn after the pet's would
    // hide one drawn with it; it goes aside with the satchel under a window. The satchel spans the game field, which a
    // wide screen stretches: the arrow keeps to the cells' own measure, as they are drawn.
    const Beside place = BesideTheCell(t, pet);
    const Vec2 beside = t.Find(kSatchel).FromScreen(pet.ToScreen(place.offset));
    // The box stands below the pet's row, clear of the curios beside the pet, 100 below the row's foot being half the
    // box with its edges and a gap; the overlay moves it aside from the arrow, and onto the screen under a low row.
    const Vec2 field = t.OnField(512, 420);
    const std::optional<Rect> drawn = pet.ScreenBounds();
    const Vec2 text{field.x, drawn ? drawn->Bottom() + 100 * t.cmn().GetInterfaceScale() : field.y};
    t.Show(TapAnywhere(t, {.text = {{"str_set_pet", text}}, .arrows = {LevelArrowOn(kSatchel, beside, place.ang)}}));
  });
  t.Add("last", [&t] { Finish(t); });
}

// A lesson that waits for a thing to show, and points at it until the next tap anywhere.
struct PointWhenShown {
  std::string_view event;
  std::string_view target;
  std::optional<std::string_view> text;
  Vec2 text_offset;  // times the interface scale, on the axes that say so
  Vec2 text_scaled;
  Vec2 arrow_offset;
  double ang;
};

void AddPointWhenShown(Tutorial& t, const PointWhenShown& point) {
  t.StartOnce("first");
  t.Add("first", [&t, point] {
    t.bus().AddSubscriber(
        point.event,
        [&t, point] {
          const Vec2 anchor = t.OnInterface(point.target);
          const double s = t.cmn().GetInterfaceScale();
          TutorialOverlay overlay{.arrows = {ArrowOn(point.target, point.arrow_offset, point.ang)}};
          if (point.text) {
            const Vec2 offset{point.text_offset.x * (point.text_scaled.x ? s : 1),
                              point.text_offset.y * (point.text_scaled.y ? s : 1)};
            overlay.text = {{std::string(*point.text), anchor + offset}};
          }
          t.Show(TapAnywhere(t, overlay));
        },
        Once::kYes);
  });
  t.Add("last", [&t] { Finish(t); });
}

}  // namespace

void AddPetTutorials(TutorialEngine& engine) {
  FindPet(engine.Get("set_pet"));
  AddPointWhenShown(engine.Get("tap_btn_set_pet"), {.event = "int_inventory:show_pet_info",
                                                    .target = "btn_int_inventory_popup_item_pet_set",
                                                    .arrow_offset = {20, 50},
                                                    .ang = -2.3562});
  AddPointWhenShown(engine.Get("use_pet"), {.event = "interface:pet_showed",
                                            .target = "btn_int_pet_active",
                                            .text = "str_use_pet",
                                            .text_offset = {260, -230},
                                            .text_scaled = {1, 1},
                                            .arrow_offset = {100, -100},
                                            .ang = -0.75});
  AddPointWhenShown(engine.Get("tap_chest"), {.event = "interface:chest_showed",
                                              .target = "spr_int_pet_chest",
                                              .text = "str_tap_chest",
                                              .text_offset = {260, -230},
                                              .text_scaled = {1, 0},
                                              .arrow_offset = {100, -100},
                                              .ang = -0.75});
}

}  // namespace curio::tutorials
