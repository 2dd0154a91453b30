#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Context;
class Module;

// The modules that exist, by path. A path is only a key: nothing is read from it but the layout of that name.
class Catalog {
 public:
  using Factory = std::unique_ptr<Module> (*)(Context&);

  struct Entry {
    std::string path;  // of a family: the beginning that its paths share
    std::string name;  // empty for a family
    Factory make;
  };

  template <class M>
  void Add(std::string path, std::string name) {
    Add({std::move(path), std::move(name), &Make<M>});
  }

  // A control or dialog: the module `name` at "assets/content/interface/mod_" + name.
  template <class M>
  void AddInterface(const std::string& name) {
    Add<M>("assets/content/interface/mod_" + name, name);
  }

  // One class for every path that begins with `prefix` and has a layout, under the name that its loader asks for.
  template <class M>
  void AddFamily(std::string prefix) {
    Add({std::move(prefix), {}, &Make<M>});
  }

  void Remove(std::string_view name);

  // The entry of exactly that path, else of its family, else null.
  const Entry* Find(std::string_view path) const;
  bool HasName(std::string_view name) const;

 private:
  template <class M>
  static std::unique_ptr<Module> Make(Context& context) {
    return std::unique_ptr<Module>(new M(context));
  }

  // Replaces an earlier entry of the same path.
  void Add(Entry entry);

  std::vector<Entry> entries_;
};

}  // namespace curio
