/*
 * Show rebuilds the row from nothing: it clones the pattern for each reward, keeps the one picture
 * that suits the item, measures the clone and finally lines all of them up.
 */
#include "game/ui/widgets/reward_row.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/database/item_queries.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/prices.h"

namespace curio {
namespace {
constexpr double kIconWidth = 40;
constexpr double kMargins = 40;
}  // namespace

RewardRow::RewardRow(Context& context, std::string name, std::string original)
    : UiComponent(context), name_(std::move(name)), original_(std::move(original)) {}

Object RewardRow::Show(ObjectName parent, const std::vector<ItemCount>& rewards) {
  // The new row takes the same object names, so the old one must be gone first.
  Clear();
  const Object row = scene().Create(Kind::kPlain, "obj_" + name_, parent.view()).SetInput(false);
  std::vector<RowEntry> entries;
  for (const auto& [item, count] : rewards) {
    const Object entry = templates().CreateObjClone(original_, Concat(name_, '_', entries.size() + 1), row);
    entry.SetPosition(0, 0).SetVisible(true);
    const Object number = Find(ObjectName(entry).Part("txt", "_count")).SetNumber(count);
    // Either kind of picture counts as 40 wide, whatever its real size. The entry's room is its
    // inner row plus 40 of margins.
    entries.emplace_back(entry, kMargins + layout().IconTextForm({{ChoosePicture(entry, item), kIconWidth}, {number}}));
  }
  layout().IconTextForm(entries);
  return row;
}

void RewardRow::Clear() { Find("obj_" + name_).Delete(); }

Object RewardRow::ChoosePicture(ObjectName entry, const std::string& item) {
  const Object icon = Find(entry.Part("spr", "_icon"));
  const Object picture = Find(entry.Part("spr", "_icon2"));
  if (!CurrencyClip(item).empty()) {
    prices().SetCurrencyIcon(icon, item);
    picture.Delete();
    return icon;
  }
  // The plain icon goes before the other picture takes over its name, so that "_icon" finds the
  // picture left in either case. An item without a resource keeps the picture that the pattern
  // came with.
  icon.Delete();
  if (const auto resource = database().items().GetItemRes(item)) picture.SetResource(*resource);
  return picture.SetVisible(true).Rename(icon.name());
}

}  // namespace curio
