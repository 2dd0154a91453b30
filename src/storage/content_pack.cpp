#include "storage/content_pack.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/text.h"
#include "engine/strings.h"
#include "storage/definitions.h"
#include "storage/json.h"
#include "storage/layout/expansion.h"
#include "storage/layout/layout_reader.h"

namespace curio::storage {
namespace {

constexpr std::string_view kTemplatesFolder = "assets/content/templates/";
constexpr std::string_view kStringsFolder = "assets/content/strings/";
constexpr std::string_view kDatabaseFolder = "assets/content/database/";
constexpr std::string_view kAudioFolder = "assets/content/audio/";
constexpr std::string_view kFieldsCollection = "assets/content/database/fields";
constexpr std::string_view kAudioIndex = "assets/content/audio/index.txt";
constexpr std::string_view kHiddenFolder = "hidden/";

std::string Before(const std::string& path, char last) { return path.substr(0, path.rfind(last)); }

constexpr std::pair<Value::Kind, std::string_view> kKindNames[] = {{Value::Kind::kFlag, "flag"},
                                                                   {Value::Kind::kNumber, "number"},
                                                                   {Value::Kind::kText, "text"},
                                                                   {Value::Kind::kList, "list"},
                                                                   {Value::Kind::kRecord, "record"}};

std::string KindName(Value::Kind kind) {
  for (const auto& [known, name] : kKindNames) {
    if (known == kind) return Concat("a ", name);
  }
  return "nothing";
}

// The readers of a collection take each field as one kind of value, among the records of one "type" where the
// records have types: a field that is a text in one record and a number in another is a slip, which would read as 0
// or as nothing. The slip is the record whose kind is the rarer, told at its place beside one of the others.
void CheckFieldKinds(const std::vector<JsonEntry>& entries) {
  struct Seen {
    int count = 0;
    std::size_t first = 0;  // the record where it was met first
  };
  using Field = std::pair<std::string, std::string>;  // type and name
  std::map<Field, std::map<Value::Kind, Seen>> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const auto& [field, value] : entries[i].value.Fields()) {
      if (value.IsNothing()) continue;
      Seen& kind = seen[{entries[i].value["type"].Text(), field}][value.kind()];
      if (kind.count++ == 0) kind.first = i;
    }
  }
  for (const JsonEntry& entry : entries) {
    for (const auto& [field, value] : entry.value.Fields()) {
      if (value.IsNothing()) continue;
      const auto& kinds = seen.at({entry.value["type"].Text(), field});
      const Seen& own = kinds.at(value.kind());
      for (const auto& [kind, other] : kinds) {
        // Of two kinds met as often, the one met first stands.
        if (other.count < own.count || (other.count == own.count && other.first >= own.first)) continue;
        throw ContentError(entry.place, Concat("\"", field, "\" is ", KindName(value.kind()), " here but ",
                                               KindName(kind), " at ", entries[other.first].place.ToText()));
      }
    }
  }
}

Value JoinCollection(const std::vector<std::string>& files) {
  std::vector<JsonEntry> entries;
  for (const std::string& file : files) {
    for (JsonEntry& entry : ParseJson(SourceFile(file), Value::Kind::kList)) {
      if (!entry.value.IsRecord()) throw ContentError(entry.place, "a collection holds only records");
      entries.push_back(std::move(entry));
    }
  }
  CheckFieldKinds(entries);
  std::vector<Value> records;
  records.reserve(entries.size());
  for (JsonEntry& entry : entries) records.push_back(std::move(entry.value));
  return records;
}

StringTable JoinStrings(const std::vector<std::string>& files, Definitions definitions) {
  StringTable table;
  for (const std::string& file : files) {
    for (const JsonEntry& entry : ParseJson(SourceFile(file), Value::Kind::kRecord)) {
      if (!entry.value.IsText()) throw ContentError(entry.place, "\"" + entry.key + "\" must be a text");
      if (definitions.Add(entry.key, entry.place)) table.emplace_back(entry.key, entry.value.Text());
    }
  }
  return table;
}

template <class Cache, class Join>
std::optional<typename Cache::mapped_type> ReadOnce(Cache& cache, std::string_view path,
                                                    const std::vector<std::string>& files, Join join) {
  if (files.empty()) return std::nullopt;
  const auto found = cache.find(path);
  return (found != cache.end() ? found : cache.emplace(path, join(files)).first)->second;
}

// The display strings that the game derives from a record's names by rule, such as a map object's title "str_<name>".
// A record that lacks one would show its raw id.
std::vector<std::string> ImpliedStrings(std::string_view collection, const Value& record) {
  const std::string name = record["name"].Text();
  if (name.empty()) return {};
  if (collection == "items") return {Concat("str_item_", name), Concat("str_item_", name, "_description")};
  if (collection == "buildings") return {Concat("str_", name)};
  if (collection == "achievements")
    return {Concat("str_ach_", name, "_header"), Concat("str_ach_", name, "_description")};
  std::vector<std::string> implied;
  if (collection == "map") {
    // What the map shows, with an icon, has a title; a zoom zone tells what it wants besides.
    if (record.Has("res")) implied.push_back(Concat("str_", name));
    if (record["type"] == "zz") implied.push_back(Concat("str_", name, "_description"));
    // A character tells that it has no errand for now.
    if (record["type"] == "char") implied.push_back(Concat("str_", name, "_noquests"));
  }
  // A quest of the panel, unless its texts are chosen by keys of their own.
  if (collection == "quests" && !record["hidden"].Flag() && !record.Has("texts")) {
    for (const char* part : {"_header", "_description", "_completed"})
      implied.push_back(Concat("str_quest_", name, part));
    if (record.Has("character")) implied.push_back(Concat("str_chr_", record["character"].Text()));
    for (const Value& task : record["tasks"].Items()) {
      if (!task.Has("text_id") && task.Has("name"))
        implied.push_back(Concat("str_quest_", name, "_task_", task["name"].Text()));
    }
  }
  return implied;
}

}  // namespace

ContentPack::ContentPack(const std::string& assets_directory)
    : assets_(assets_directory), pictures_(assets_, warnings_, left_out_) {
  for (const std::string& path : assets_.List(kTemplatesFolder, ".xml")) {
    Element file = ParseXml(SourceFile(*assets_.Locate(path)), "templates");
    for (Element& definition : file.children) templates_.Define(std::move(definition));
  }
}

void ContentPack::Validate() {
  // First, so that a field of the wrong kind is told as such, not as a mix of kinds.
  CheckKnownFields();
  for (const std::string& path : assets_.List(kContentPrefix, ".xml")) {
    if (!path.starts_with(kTemplatesFolder)) Find(Before(path, '.'));
  }
  for (const std::string& path : assets_.List(kContentPrefix, ".json")) {
    if (!path.starts_with(PictureIndex::kFolder)) ValidateData(path);
  }
  Recordings();
  // A name that leads nowhere would only show as a blank or a raw id once the game is played.
  if (const std::vector<std::string> faults = MissingReferences(); !faults.empty()) {
    throw ContentError({}, faults.front());
  }
}

void ContentPack::ValidateData(const std::string& file_path) {
  const std::string path = Before(file_path, '.');
  if (path.starts_with(kStringsFolder)) {
    // Below the top, a file is one piece of its folder's table.
    const bool is_piece = path.find('/', kStringsFolder.size()) != std::string::npos;
    ReadStringTable(is_piece ? Before(path, '/') : path);
  } else if (!path.starts_with(kDatabaseFolder) &&
             Trim(SourceFile(*assets_.Locate(file_path)).text()).starts_with('{')) {
    ReadStringTable(path);
  } else {
    ReadCollection(path);
  }
}

const Layout* ContentPack::Find(std::string_view module_path) {
  if (const auto found = layouts_.find(module_path); found != layouts_.end()) return &found->second;
  const std::string* file = assets_.Locate(Concat(module_path, ".xml"));
  if (file == nullptr) return nullptr;
  Layout layout = ReadLayout(ExpandLayout(ParseXml(SourceFile(*file), "layout"), templates_));
  return &layouts_.emplace(module_path, std::move(layout)).first->second;
}

std::optional<Value> ContentPack::ReadCollection(std::string_view path) {
  return ReadOnce(collections_, path, DataFiles(path), JoinCollection);
}

std::optional<StringTable> ContentPack::ReadStringTable(std::string_view path) {
  return ReadOnce(string_tables_, path, DataFiles(path),
                  [this](const auto& files) { return JoinStrings(files, Definitions(warnings_)); });
}

std::vector<std::string> ContentPack::MissingReferences() {
  std::set<std::string, std::less<>> strings;
  for (const std::string& path : assets_.List(kStringsFolder, ".json")) {
    const std::string table = Before(path, '.');
    const bool is_piece = table.find('/', kStringsFolder.size()) != std::string::npos;
    if (const auto read = ReadStringTable(is_piece ? Before(table, '/') : table)) {
      for (const auto& [id, text] : *read) strings.insert(id);
    }
  }
  std::vector<std::string> faults;
  CheckCollectionReferences(strings, faults);
  for (const std::string& path : assets_.List(kContentPrefix, ".xml")) {
    if (path.starts_with(kTemplatesFolder)) continue;
    for (const Element& root : ExpandLayout(ParseXml(SourceFile(*assets_.Locate(path)), "layout"), templates_)) {
      CheckReferences(root, strings, faults);
    }
  }
  return faults;
}

// "fields" declares the fields that the readers of each collection take, each with the kind of value that they take:
// "number", "text", "flag", "list" or "record", a list of these where the kind depends on the record, or "any". A
// record with another field is a slip, such as a misspelt name, which would be read as absent; one of another kind
// would be read as 0 or as nothing. A collection that it does not name is not checked.
void ContentPack::CheckKnownFields() {
  using Kinds = std::set<Value::Kind>;  // empty for any kind
  std::map<std::string, std::map<std::string, Kinds, std::less<>>, std::less<>> known;
  const std::string* declarations = assets_.Locate(Concat(kFieldsCollection, ".json"));
  if (declarations == nullptr) return;
  for (const JsonEntry& declaration : ParseJson(SourceFile(*declarations), Value::Kind::kList)) {
    auto& fields = known[declaration.value["collection"].Text()];
    for (const auto& [field, kind] : declaration.value["fields"].Fields()) {
      Kinds& kinds = fields[field];
      for (const Value& name : kind.IsList() ? kind.Items() : std::vector<Value>{kind}) {
        if (name.TextView() == "any") continue;
        const auto named =
            std::ranges::find_if(kKindNames, [&](const auto& pair) { return pair.second == name.TextView(); });
        if (named == std::end(kKindNames)) {
          throw ContentError(declaration.place, Concat("\"", field,
                                                       "\" needs a kind: \"number\", \"text\", "
                                                       "\"flag\", \"list\", \"record\" or \"any\""));
        }
        kinds.insert(named->first);
      }
    }
  }
  for (const std::string& file : assets_.List(kDatabaseFolder, ".json")) {
    const std::string collection = Before(Before(file.substr(kDatabaseFolder.size()), '/'), '.');
    const auto declared = known.find(collection);
    if (declared == known.end()) continue;
    for (const JsonEntry& entry : ParseJson(SourceFile(*assets_.Locate(file)), Value::Kind::kList)) {
      for (const auto& [field, value] : entry.value.Fields()) {
        const auto kinds = declared->second.find(field);
        if (kinds == declared->second.end()) {
          throw ContentError(entry.place, Concat("\"", field, "\" is no field of the collection \"", collection,
                                                 "\"; a new one is declared in ", kFieldsCollection, ".json"));
        }
        if (value.IsNothing() || kinds->second.empty() || kinds->second.contains(value.kind())) continue;
        std::vector<std::string> taken;
        for (const Value::Kind kind : kinds->second) taken.emplace_back(KindName(kind));
        throw ContentError(entry.place,
                           Concat("\"", field, "\" is ", KindName(value.kind()), " here, where the readers of \"",
                                  collection, "\" take ", Join(taken, " or "), " (", kFieldsCollection, ".json)"));
      }
    }
  }
}

// A text of a collection that names something of the pack by its path must name a picture, a sound, a layout or
// a folder of it.
void ContentPack::CheckCollectionReferences(const std::set<std::string, std::less<>>& strings,
                                            std::vector<std::string>& faults) {
  std::set<std::string, std::less<>> sounds;
  for (const SoundRecording& recording : Recordings()) sounds.insert(recording.sounds.begin(), recording.sounds.end());
  const auto names_something = [&](const std::string& path) {
    return pictures_.FindPicture(path) != nullptr || sounds.contains(path.substr(path.rfind('/') + 1)) ||
           assets_.Locate(Concat(path, ".xml")) != nullptr || pictures_.HasUnder(Concat(path, '/')) ||
           !assets_.List(Concat(path, '/'), "").empty();
  };
  for (const std::string& file : assets_.List(kDatabaseFolder, ".json")) {
    const std::string collection = Before(Before(file.substr(kDatabaseFolder.size()), '/'), '.');
    for (const JsonEntry& entry : ParseJson(SourceFile(*assets_.Locate(file)), Value::Kind::kList)) {
      for (const std::string& id : ImpliedStrings(collection, entry.value)) {
        if (strings.contains(id)) continue;
        faults.push_back(Concat(entry.place.ToText(), ": there is no display string \"", id, "\" for \"",
                                entry.value["name"].Text(), '"'));
      }
      std::vector<const Value*> pending{&entry.value};
      while (!pending.empty()) {
        const Value& value = *pending.back();
        pending.pop_back();
        if (value.IsText() && value.TextView().starts_with(kContentPrefix) && !names_something(value.Text())) {
          faults.push_back(Concat(entry.place.ToText(), ": there is nothing at \"", value.Text(), '"'));
        }
        for (const Value& item : value.Items()) pending.push_back(&item);
        for (const auto& [key, field] : value.Fields()) pending.push_back(&field);
      }
    }
  }
}

namespace {
// A place's items in a hidden-object scene are its sprites "itm_<scene>_<item>_<place>". A tournament's chips lie
// in places too, but are no tasks.
bool IsHiddenItem(const Element& element) {
  return std::ranges::any_of(element.attributes, [](const Attribute& attribute) {
    return attribute.name == "name" && attribute.value.starts_with("itm_") &&
           !Contains(attribute.value, "_tourneychip_");
  });
}
}  // namespace

void ContentPack::CheckReferences(const Element& element, const std::set<std::string, std::less<>>& strings,
                                  std::vector<std::string>& faults) const {
  for (const Attribute& attribute : element.attributes) {
    const std::string& value = attribute.value;
    // The resource of particles names one of the engine's presets, not a picture.
    const bool is_picture = attribute.name == "res" && element.tag != "particles" && !value.empty();
    if (is_picture && pictures_.FindPicture(WithContentPrefix(value)) == nullptr) {
      faults.push_back(Concat(attribute.place.file, ':', attribute.place.line, ": there is no picture \"", value, '"'));
    } else if (attribute.name == "text" && Strings::LooksLikeId(value) && !strings.contains(value)) {
      faults.push_back(
          Concat(attribute.place.file, ':', attribute.place.line, ": there is no display string \"", value, '"'));
    }
    // An item hidden in a scene is named in the play's list of tasks by a string derived from its picture.
    if (is_picture && IsHiddenItem(element) && value.starts_with(kHiddenFolder) &&
        !strings.contains(Concat("tsk_", value.substr(kHiddenFolder.size())))) {
      faults.push_back(Concat(attribute.place.file, ':', attribute.place.line, ": there is no display string \"tsk_",
                              value.substr(kHiddenFolder.size()), "\" for the hidden item \"", value, '"'));
    }
  }
  for (const Element& child : element.children) CheckReferences(child, strings, faults);
}

const std::vector<SoundRecording>& ContentPack::Recordings() {
  if (recordings_) return *recordings_;
  std::vector<SoundRecording>& recordings = recordings_.emplace();
  const std::string* index = assets_.Locate(kAudioIndex);
  if (index == nullptr) return recordings;
  const SourceFile source(*index);
  int line_number = 0;
  for (const std::string& line : Split(source.text(), '\n')) {
    ++line_number;
    std::istringstream stream(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words.front().starts_with('#')) continue;
    // The name is only a key into the pack's listing, so that no line can reach a file outside it.
    const std::string* file = assets_.Locate(Concat(kAudioFolder, words.front(), ".ogg"));
    if (file == nullptr) {
      left_out_.push_back(Concat(*index, ':', line_number, ": no recording ", words.front(), " in ", kAudioFolder));
      continue;
    }
    recordings.push_back({*file, std::vector<std::string>(words.begin() + 1, words.end())});
  }
  return recordings;
}

std::vector<std::string> ContentPack::DataFiles(std::string_view path) const {
  std::vector<std::string> files;
  if (const std::string* whole = assets_.Locate(Concat(path, ".json"))) files.push_back(*whole);
  for (const std::string& piece : assets_.List(Concat(path, '/'), ".json")) {
    if (Before(piece, '/') == path) files.push_back(*assets_.Locate(piece));
  }
  return files;
}

}  // namespace curio::storage
