#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// Keeps the bitmaps that were used last, up to a budget of bytes. One that a frame still shows outlives its eviction.
template <typename Key>
class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budget) : budget_(budget) {}

  // Takes effect at the next bitmap kept.
  void SetBudget(std::size_t budget) { budget_ = budget; }

  // Null if there is none.
  std::shared_ptr<const Bitmap> Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : Use(found->second);
  }

  // The bitmap with the least key from `low` to `high`, or null.
  std::shared_ptr<const Bitmap> FindBetween(const Key& low, const Key& high) {
    const auto found = index_.lower_bound(low);
    return found == index_.end() || high < found->first ? nullptr : Use(found->second);
  }

  // The bitmap of `key`, which `make` draws if it is not kept.
  template <typename Make>
  std::shared_ptr<const Bitmap> Get(const Key& key, Make make) {
    if (auto kept = Find(key)) return kept;
    return Put(key, std::make_shared<const Bitmap>(make()));
  }

  // Keeps `bitmap` under `key`, which must not be kept yet.
  std::shared_ptr<const Bitmap> Put(const Key& key, std::shared_ptr<const Bitmap> bitmap) {
    entries_.emplace_front(key, bitmap);
    index_.emplace(key, entries_.begin());
    bytes_ += Cost(*bitmap);
    while (bytes_ > budget_ && entries_.size() > 1) {
      bytes_ -= Cost(*entries_.back().second);
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return bitmap;
  }

 private:
  using Entries = std::list<std::pair<Key, std::shared_ptr<const Bitmap>>>;

  static std::size_t Cost(const Bitmap& bitmap) { return sizeof(typename Entries::value_type) + bitmap.bytes(); }

  std::shared_ptr<const Bitmap> Use(typename Entries::iterator entry) {
    entries_.splice(entries_.begin(), entries_, entry);
    return entry->second;
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  Entries entries_;  // The last used first.
  std::map<Key, typename Entries::iterator> index_;
};

}  // namespace curio::desktop
