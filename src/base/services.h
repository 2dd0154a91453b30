#pragma once

#include <typeinfo>
#include <vector>

namespace curio {

// Owns at most one object of each type, for one lifetime (a run, a level). It lets a low floor hold the services of
// higher ones without naming them. Objects are destroyed in the reverse order of their making.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services();

  // The object of type T, made from `args` at the first call.
  template <class T, class... Args>
  T& Get(Args&... args) {
    void* found = Find(typeid(T));
    if (!found) found = Add(typeid(T), new T(args...), [](void* made) { delete static_cast<T*>(made); });
    return *static_cast<T*>(found);
  }

 private:
  using Deleter = void (*)(void*);

  struct Entry {
    const std::type_info* type;
    void* object;
    Deleter destroy;
  };

  void* Find(const std::type_info& type) const;
  void* Add(const std::type_info& type, void* object, Deleter destroy);

  std::vector<Entry> entries_;
};

}  // namespace curio
