#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// Keeps the bitmaps that were used last, up to a budget of bytes. One that a frame still shows outlives its eviction.
// A bitmap that no frame after the one that made it uses is dropped at once: what changes at every frame, such as a
// count going up, would otherwise fill the budget. `Order` may find a key by anything that it compares with one, as a
// view of it that owns nothing.
template <typename Key, typename Order = std::less<>>
class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budget) : budget_(budget) {}

  // Takes effect at the next bitmap kept.
  void SetBudget(std::size_t budget) { budget_ = budget; }

  // Drops the bitmaps made two frames ago that the last frame did not use.
  void NextFrame() {
    ++frame_;
    while (!fresh_.empty() && fresh_.front().first < frame_ - 1) {
      const auto [made_in, key] = fresh_.front();
      fresh_.pop_front();
      // The key may have been dropped and made again since.
      const auto found = index_.find(key);
      if (found != index_.end() && found->second->made_in == made_in && !found->second->used_later) {
        Drop(found->second);
      }
    }
  }

  // Null if there is none.
  template <typename Lookup>
  std::shared_ptr<const Bitmap> Find(const Lookup& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : Use(found->second);
  }

  // The bitmap with the least key from `low` to `high`, or null.
  template <typename Lookup>
  std::shared_ptr<const Bitmap> FindBetween(const Lookup& low, const Lookup& high) {
    const auto found = index_.lower_bound(low);
    return found == index_.end() || index_.key_comp()(high, found->first) ? nullptr : Use(found->second);
  }

  // The bitmap of `key`, which `make` draws if it is not kept.
  template <typename Make>
  std::shared_ptr<const Bitmap> Get(const Key& key, Make make) {
    if (auto kept = Find(key)) return kept;
    return Put(key, std::make_shared<const Bitmap>(make()));
  }

  // Keeps `bitmap` under `key` instead of what is kept there, if anything still is.
  void Replace(const Key& key, std::shared_ptr<const Bitmap> bitmap) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    Entry& entry = *found->second;
    bytes_ -= entry.cost;
    entry.bitmap = std::move(bitmap);
    entry.cost = Cost(*entry.bitmap);
    bytes_ += entry.cost;
  }

  // Keeps `bitmap` under `key`, which must not be kept yet.
  std::shared_ptr<const Bitmap> Put(const Key& key, std::shared_ptr<const Bitmap> bitmap) {
    entries_.push_front({key, bitmap, frame_, Cost(*bitmap)});
    index_.emplace(key, entries_.begin());
    fresh_.emplace_back(frame_, key);
    bytes_ += entries_.front().cost;
    while (bytes_ > budget_ && entries_.size() > 1) Drop(std::prev(entries_.end()));
    return bitmap;
  }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<const Bitmap> bitmap;
    long made_in;
    // As counted when it was kept: a bitmap that a thread still draws into grows after that.
    std::size_t cost;
    bool used_later = false;
  };
  using Entries = std::list<Entry>;

  static std::size_t Cost(const Bitmap& bitmap) { return sizeof(Entry) + bitmap.bytes(); }

  std::shared_ptr<const Bitmap> Use(typename Entries::iterator entry) {
    entry->used_later = entry->used_later || entry->made_in < frame_;
    entries_.splice(entries_.begin(), entries_, entry);
    return entry->bitmap;
  }

  void Drop(typename Entries::iterator entry) {
    bytes_ -= entry->cost;
    index_.erase(entry->key);
    entries_.erase(entry);
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  long frame_ = 0;
  Entries entries_;  // The last used first.
  std::map<Key, typename Entries::iterator, Order> index_;
  // The keys of the bitmaps made, in the frames that made them, until they have had the frame after.
  std::deque<std::pair<long, Key>> fresh_;
};

}  // namespace curio::desktop
