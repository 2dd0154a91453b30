#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/item_records.h"

namespace curio {

// A bundle on sale.
struct BundleInfo {
  Value id;  // a number or a text, to be sent back as it came
  std::string name;
  std::vector<ItemCount> items;
  ItemPrice price;              // free at 0
  std::string icon;             // a file name among the dialog's icons
  bool show = false;            // the dialog opens by itself to offer it
  std::optional<Seconds> time;  // what is left of a limited sale
};

// logic().bundles(): the core's latest list. Each new one is announced by "Event_BundleSales_Updated_Zevrin".
class Bundles : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  const std::vector<BundleInfo>& GetBundles() const { return bundles_; }

 private:
  void Handle_Event_BundleSales_Updated(const Value& params);

  std::vector<BundleInfo> bundles_;
};

}  // namespace curio
