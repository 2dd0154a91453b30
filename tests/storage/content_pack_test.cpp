#include "storage/content_pack.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>

#include "base/text.h"
#include "engine/fixed_metrics.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

TEST(ContentPackTest, JoinsPiecesInNameOrderAndParsesThemOnce) {
  const ScratchFolder folder;
  folder.Write("content/database/tools/b.json", R"([{"name": "key", "price": {"coin": 2.5}, "tags": [true]}])");
  folder.Write("content/database/tools/a.json", R"([{"name": "lamp"}])");
  folder.Write("content/database/tools/deeper/c.json", R"([{"name": "other"}])");
  folder.Write("content/database/tools_sets.json", "[]");
  folder.Write("content/strings/interface/hud.json", R"({"str_ok": "Très bien"})");
  ContentPack pack(folder.path());
  pack.Validate();

  const Value items =
      List{Record{{"name", "lamp"}}, Record{{"name", "key"}, {"price", Record{{"coin", 2.5}}}, {"tags", List{true}}}};
  EXPECT_EQ(pack.ReadCollection("assets/content/database/tools").value(), items);
  EXPECT_EQ(pack.ReadCollection("assets/content/database/tools_sets").value(), List());
  EXPECT_EQ(pack.ReadStringTable("assets/content/strings/interface"), (StringTable{{"str_ok", "Très bien"}}));
  EXPECT_FALSE(pack.ReadCollection("assets/content/database/item"));

  folder.Write("content/database/tools/a.json", "changed meanwhile");
  EXPECT_EQ(pack.ReadCollection("assets/content/database/tools").value(), items);
}

TEST(ContentPackTest, OfTwoDefinitionsTheFirstHoldsAndTheSecondIsNoted) {
  const ScratchFolder folder;
  folder.Write("content/strings/interface/a.json", R"({"str_ok": "OK"})");
  folder.Write("content/strings/interface/b.json", R"({"str_ok": "Fine"})");
  folder.Write("content/pictures/a.json", R"({"key": "🔑"})");
  folder.Write("content/pictures/b.json", R"({"assets/content/key": "🦉"})");
  ContentPack pack(folder.path());
  pack.Validate();

  EXPECT_EQ(pack.ReadStringTable("assets/content/strings/interface"), (StringTable{{"str_ok", "OK"}}));
  EXPECT_EQ(pack.pictures().FindPicture("assets/content/key")->source, "🔑");
  EXPECT_THAT(pack.warnings(),
              testing::ElementsAre(testing::HasSubstr("pictures/b.json:1"), testing::HasSubstr("interface/b.json:1")));
}

TEST(ContentPackTest, TheShippedPackIsWellFormedAndDefinesNothingTwice) {
  ContentPack pack(std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"));
  pack.Validate();
  EXPECT_EQ(Join(pack.warnings(), "\n"), "");
  EXPECT_EQ(Join(pack.left_out(), "\n"), "");
  EXPECT_EQ(Join(pack.MissingReferences(), "\n"), "");
}

// A calendar glyph prints its own day and month, which is wrong on every other day of the year.
TEST(ContentPackTest, NoPictureOfTheShippedPackShowsAFixedDate) {
  const std::filesystem::path pictures =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets/content/pictures");
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (const char* dated : {"📅", "📆"}) EXPECT_FALSE(Contains(text, dated)) << entry.path() << " " << dated;
  }
}

// The tools that a player holds to play look each unlike the others: the scenes' tools and the seasons' catching
// tools, which the satchel and the shop show side by side.
TEST(ContentPackTest, EachToolHasAPictureOfItsOwn) {
  const ContentPack pack(std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"));
  std::map<std::string, std::string> tool_of;
  for (const char* tool : {"wand", "crystalball", "homodifier", "ghosttrap", "christmas_magicwand", "spring_carrot"}) {
    const Picture* picture = pack.pictures().FindPicture(Concat("assets/content/items/", tool));
    ASSERT_NE(picture, nullptr) << tool;
    const auto [first, added] = tool_of.try_emplace(picture->source, tool);
    EXPECT_TRUE(added) << tool << " looks like " << first->second;
  }
}

// Every display string of the shipped pack, by its id.
std::map<std::string, std::string> ShippedTexts() {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets/content/strings");
  std::map<std::string, std::string> texts;
  const std::regex entry(R"re("([a-z]+_[A-Za-z0-9_]+)"\s*:\s*"((?:[^"\\]|\\.)*)")re");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) texts[(*it)[1]] = (*it)[2];
  }
  return texts;
}

// A name that the texts put after "the" or "a" reads wrong when it begins with a character's own name ("the Trina's
// ...").
TEST(ContentPackTest, NoNameThatATextPutsAfterAnArticleIsAPossessive) {
  std::map<std::string, std::string> texts = ShippedTexts();
  ASSERT_TRUE(texts.contains("str_zz_keysafe"));
  // The characters called by a name of their own, not "The Raven".
  std::set<std::string> characters;
  for (const auto& [id, text] : texts) {
    if (id.starts_with("str_chr_") && !text.starts_with("The ") && !text.starts_with("A ")) characters.insert(text);
  }
  const std::regex after_article(R"re(\b(?:[Tt]he|[Aa]n?) #([A-Za-z0-9_]+)#)re");
  for (const auto& [id, text] : texts) {
    for (std::sregex_iterator it(text.begin(), text.end(), after_article), end; it != end; ++it) {
      const std::string name = "str_" + (*it)[1].str();
      if (!texts.contains(name)) continue;
      const std::string& shown = texts[name];
      const std::size_t mark = std::min(shown.find("’s "), shown.find("'s "));
      if (mark == std::string::npos) continue;
      EXPECT_FALSE(characters.contains(shown.substr(0, mark))) << id << " puts \"" << shown << "\" after an article";
    }
  }
}

// What the player carries is kept in the satchel, as its screen and the lessons call it: no button, box or hint names
// it otherwise.
TEST(ContentPackTest, EveryTextCallsThePlayersBagTheSatchel) {
  const std::map<std::string, std::string> texts = ShippedTexts();
  ASSERT_TRUE(texts.contains("pop_btn_int_button_inventory"));
  const std::regex other(R"re(\b[Ii]nventor(?:y|ies)\b)re");
  for (const auto& [id, text] : texts) EXPECT_FALSE(std::regex_search(text, other)) << id << ": " << text;
}

// A tip that closes on a tap anywhere takes the player's next tap for itself, wherever it lands: the first tap that
// its words ask for is that one, and the deed that it teaches comes after.
TEST(ContentPackTest, ATipClosedByATapAnywhereAsksForThatTapFirst) {
  const std::map<std::string, std::string> texts = ShippedTexts();
  const std::regex asked(R"re(\b(?:[Tt]ap|[Ff]eed|[Pp]ress)\b(?! anywhere))re");
  for (const char* tip :
       {"str_btn_change_room", "str_btn_scroll_list_room", "str_dialog_open_room", "str_first_gen_quest",
        "str_inventori_noactive_tab", "str_opn_int_player", "str_opn_int_player_achievements_chapters",
        "str_playerroom_first_chest", "str_see_monthly_tasks_active_task", "str_set_pet", "str_tap_amulet_energy",
        "str_tap_btn_craft", "str_tap_chest", "str_tutoria_first_postcard", "str_tutorial_opn_ho_1", "str_use_pet"}) {
    ASSERT_TRUE(texts.contains(tip)) << tip;
    const std::string& text = texts.at(tip);
    const std::size_t anywhere = text.find("Tap anywhere");
    std::smatch first;
    if (!std::regex_search(text, first, asked)) continue;
    EXPECT_LT(anywhere, static_cast<std::size_t>(first.position())) << tip << ": " << text;
  }
}

// The troupe and the card table each throw one die.
TEST(ContentPackTest, TheBuildingsThrowADie) {
  const std::regex dice(R"re(\b[Dd]ice\b)re");
  for (const auto& [id, text] : ShippedTexts()) {
    EXPECT_FALSE(id.starts_with("str_bld_") && std::regex_search(text, dice)) << id << ": " << text;
  }
}

// Only a scene's best play counts towards the tournament: a replay adds only what beats it.
TEST(ContentPackTest, TheTournamentsTextsCountEachScenesBestPlay) {
  const std::map<std::string, std::string> texts = ShippedTexts();
  for (const char* id : {"str_int_tourney_info_description", "str_win_all_doors_tourney"}) {
    ASSERT_TRUE(texts.contains(id)) << id;
    EXPECT_THAT(texts.at(id), testing::HasSubstr("best play of each scene")) << id;
  }
}

TEST(ContentPackTest, WhatALayoutOrACollectionNamesAndThePackLacksIsToldAtItsLine) {
  const ScratchFolder folder;
  folder.Write("content/strings/texts.json", R"({"str_title": "Title"})");
  folder.Write("content/lamp.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  folder.Write("content/templates/common.xml",
               "<templates>\n<template name='lamp' params='id' res='lamp'>\n<sprite name='{id}' res='{res}'/>"
               "\n</template>\n</templates>");
  folder.Write("content/mod_a.xml",
               "<layout>\n<sprite name='a' res='lamp'/>\n<text name='b' text='str_title'/>\n"
               "<text name='c' text='str_titel'/>\n<use template='lamp' id='d'\n res='lantern'/>\n"
               "<particles name='e' res='sparks'/>\n<text name='f' text='str is a word'/>\n</layout>");
  folder.Write("content/audio/index.txt", "click aud_click\n");
  folder.Write("content/audio/click.ogg", "");
  folder.Write("content/database/items.json",
               "[{\"res\": [\"assets/content/lamp\"], \"sound\": \"assets/content/audio/aud_click\"},\n"
               "{\"res\": [\"assets/content/lantern\"], \"layout\": \"assets/content/mod_a\"}]");
  ContentPack pack(folder.path());
  EXPECT_THAT(pack.MissingReferences(),
              testing::ElementsAre(testing::EndsWith("items.json:2: there is nothing at \"assets/content/lantern\""),
                                   testing::EndsWith("mod_a.xml:4: there is no display string \"str_titel\""),
                                   testing::EndsWith("mod_a.xml:6: there is no picture \"lantern\"")));
  // The message begins with the place, as every other refusal does.
  EXPECT_THAT([&] { pack.Validate(); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith(pack.MissingReferences().front())));
  EXPECT_THAT(pack.MissingReferences().front(),
              testing::StartsWith((folder / "content/database/items.json:2").string()));
}

TEST(ContentPackTest, ADisplayStringThatTheGameDerivesFromARecordsNameIsToldAtTheRecord) {
  const ScratchFolder folder;
  folder.Write("content/lamp.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  folder.Write("content/strings/texts.json", R"({"str_rm_hall": "Hall", "str_item_key": "Key",
      "str_quest_qst_a_header": "A", "str_quest_qst_a_description": "A", "str_quest_qst_a_completed": "A",
      "str_chr_smith": "Smith", "str_zz_box": "Box"})");
  folder.Write("content/database/map.json",
               "[{\"name\": \"rm_hall\", \"type\": \"room\", \"res\": [\"assets/content/lamp\"]},\n"
               "{\"name\": \"rm_intro\", \"type\": \"room\"},\n"
               "{\"name\": \"rm_yard\", \"type\": \"room\", \"res\": [\"assets/content/lamp\"]},\n"
               "{\"name\": \"zz_box\", \"type\": \"zz\", \"res\": [\"assets/content/lamp\"]},\n"
               "{\"name\": \"chr_smith\", \"type\": \"char\"}]");
  folder.Write("content/database/items.json", "[{\"name\": \"key\"}]");
  folder.Write("content/hidden/boot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  folder.Write("content/ho_a/mod_ho_a.xml", "<layout>\n<sprite name='itm_a_boot_1' res='hidden/boot'/>\n</layout>");
  folder.Write("content/database/quests.json",
               "[{\"name\": \"qst_a\", \"character\": \"smith\", \"tasks\": [{\"name\": \"find\"}, "
               "{\"name\": \"ask\", \"text_id\": \"str_rm_hall\"}]},\n"
               "{\"name\": \"qst_b\", \"hidden\": true, \"tasks\": [{\"name\": \"find\"}]}]");
  ContentPack pack(folder.path());
  EXPECT_THAT(
      pack.MissingReferences(),
      testing::ElementsAre(
          testing::EndsWith("items.json:1: there is no display string \"str_item_key_description\" for \"key\""),
          testing::EndsWith("map.json:3: there is no display string \"str_rm_yard\" for \"rm_yard\""),
          testing::EndsWith("map.json:4: there is no display string \"str_zz_box_description\" for \"zz_box\""),
          testing::EndsWith("map.json:5: there is no display string \"str_chr_smith_noquests\" for \"chr_smith\""),
          testing::EndsWith("quests.json:1: there is no display string \"str_quest_qst_a_task_find\" for \"qst_a\""),
          testing::EndsWith(
              "mod_ho_a.xml:2: there is no display string \"tsk_boot\" for the hidden item \"hidden/boot\"")));
}

TEST(ContentPackTest, NoPathLeavesThePack) {
  const ScratchFolder folder;
  folder.Write("assets/content/a.json", "[]");
  folder.Write("secret.json", "[]");
  folder.Write("secret.xml", "<layout/>");
  std::filesystem::create_symlink(folder / "secret.json", folder / "assets/content/link.json");
  ContentPack pack(folder / "assets/");

  EXPECT_TRUE(pack.ReadCollection("assets/content/a"));
  for (const std::string& path : {Concat("assets/content/../../secret"), Concat("assets/content/link"),
                                  (folder / "secret").string(), Concat("../secret"), Concat("")}) {
    EXPECT_FALSE(pack.ReadCollection(path)) << path;
    EXPECT_EQ(pack.Find(path), nullptr) << path;
  }
  EXPECT_THROW(ContentPack(folder / "elsewhere"), ContentError);
}

TEST(ContentPackTest, TheSoundIndexNamesOnlyRecordingsOfTheAudioFolder) {
  const ScratchFolder folder;
  folder.Write("assets/content/audio/index.txt",
               "# a comment\nclick aud_click aud_tap\n../../../outside aud_music\nbell\n\nmissing aud_gone\n");
  folder.Write("assets/content/audio/click.ogg", "");
  folder.Write("assets/content/audio/bell.ogg", "");
  folder.Write("outside.ogg", "");
  ContentPack pack(folder / "assets/");
  pack.Validate();

  const std::vector<SoundRecording> recordings = pack.Recordings();
  ASSERT_EQ(recordings.size(), 2u);
  EXPECT_EQ(recordings[0].file, (folder / "assets/content/audio/click.ogg").string());
  EXPECT_THAT(recordings[0].sounds, testing::ElementsAre("aud_click", "aud_tap"));
  EXPECT_TRUE(recordings[1].sounds.empty());
  // Each line once, for every run to tell, however often the index is asked for.
  EXPECT_EQ(pack.Recordings().size(), 2u);
  EXPECT_THAT(pack.left_out(), testing::ElementsAre(testing::HasSubstr("index.txt:3: no recording ../../../outside"),
                                                    testing::HasSubstr("index.txt:6: no recording missing")));
  EXPECT_THAT(pack.warnings(), testing::IsEmpty());
}

TEST(ContentPackTest, MeasuresFilesGlyphsAliasesAndClips) {
  const ScratchFolder folder;
  folder.Write("content/plate.svg", "<?xml version='1.0'?><svg width='120px' height='40' viewBox='0 0 12 4'/>");
  folder.Write("content/bar.svg", "<svg width='100%' viewBox='0,0,30,8'/>");
  folder.Write("content/photo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x90\0\0\0\xc8", 24));
  folder.Write("content/pictures/a.json", R"({"$size": 96, "a_key": "key", "key": "🔑",
      "a_plate": {"alias": "assets/content/plate", "size": [300, 60]},
      "plate": {"clips": {"open": {"length": 1.5, "frames": 6, "points": {"knob": [3, -4]}}}}})");
  folder.Write("content/pictures/b.json", R"({"owl": "🦉"})");
  const ContentPack pack(folder.path());
  const FixedMetrics metrics(pack.pictures());

  const std::pair<const char*, Size> sizes[] = {{"plate", {120, 40}}, {"bar", {30, 8}},  {"photo", {400, 200}},
                                                {"a_key", {96, 96}},  {"owl", {64, 64}}, {"a_plate", {300, 60}}};
  for (const auto& [name, size] : sizes) EXPECT_EQ(metrics.PictureSize(WithContentPrefix(name)), size) << name;
  EXPECT_FALSE(metrics.PictureSize("assets/content/absent"));
  EXPECT_EQ(pack.pictures().FindPicture("assets/content/a_key")->source, "🔑");
  EXPECT_EQ(pack.pictures().FindPicture("assets/content/a_plate")->source, folder / "content/plate.svg");
  EXPECT_EQ(metrics.Clip("assets/content/a_plate", "open").value().length, 1.5);
  EXPECT_EQ(metrics.ClipPoint("assets/content/plate", "open", 0, "knob"), (Vec2{3, -4}));
  EXPECT_FALSE(metrics.Clip("assets/content/plate", "close"));
}

std::string Repeated(std::string_view part, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

// Measured as it is read, by its segments, its shapes and its bytes, a picture that would take too long to draw is left
// blank at its size, and told at the line where it passes a bound; one just within them all is drawn.
TEST(ContentPackTest, APictureThatWouldCostTooMuchToDrawIsLeftBlankAndToldAtItsLine) {
  const std::string start = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>\n<g>\n";
  const auto path = [](std::size_t segments) {
    return Concat("<path d='M0 0", Repeated(" L40 30 0 30", segments / 2), "'/>\n");
  };
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const struct {
    std::string text;
    const char* told;
  } cases[] = {
      {Concat(start, path(9'998), "</g></svg>"), nullptr},
      {Concat(start, Repeated(path(9'998), 10), "</g></svg>"), nullptr},
      {Concat(start, Repeated("<rect width='40' height='30'/>", 4'000), "</g></svg>"), nullptr},
      {Concat(start, path(10'000), "</g></svg>"), ":3: a shape of more than 10000 segments"},
      {Concat(start, "<polyline points='", Repeated("0,0 40,30 ", 5'001), "'/></g></svg>"),
       ":3: a shape of more than 10000 segments"},
      {Concat(start, Repeated(path(9'998), 10), "\n", path(10), "</g></svg>"),
       ":14: a picture of more than 100000 segments"},
      {Concat(start, Repeated("<circle r='9'/>\n", 4'001), "</g></svg>"), ":4003: a picture of more than 4000 shapes"},
      {Concat(start, "</g><!--", std::string(4 << 20, ' '), "--></svg>"), ": a picture of more than 4194304 bytes"},
      {png + std::string("\0\0\x10\0\0\0\x10\0", 8), nullptr},
      {png + std::string("\0\0\x10\x01\0\0\x10\0", 8), ": a picture of more than 16777216 pixels"},
  };
  for (const auto& picture : cases) {
    const ScratchFolder folder;
    const std::string name = picture.text.starts_with(png) ? "content/photo.png" : "content/photo.svg";
    folder.Write(name, picture.text);
    ContentPack pack(folder.path());
    pack.Validate();
    const Picture& read = *pack.pictures().FindPicture("assets/content/photo");
    SCOPED_TRACE(picture.told ? picture.told : "drawn");
    if (picture.told == nullptr) {
      EXPECT_THAT(pack.left_out(), testing::IsEmpty());
      EXPECT_FALSE(read.blank);
      continue;
    }
    EXPECT_THAT(pack.left_out(),
                testing::ElementsAre(Concat((folder / name).string(), picture.told, " is left blank")));
    EXPECT_TRUE(read.blank);
    EXPECT_GT(read.size.w, 0);
  }
}

// An SVG picture of a pack, and what is told as it is left blank, after its file's name; empty if it is drawn.
struct SvgVerdict {
  std::string text;
  std::string told;
};

// Each picture, as the one picture of a pack, is drawn or left blank and told as its verdict says.
void ExpectVerdicts(std::span<const SvgVerdict> cases) {
  for (const SvgVerdict& picture : cases) {
    const ScratchFolder folder;
    folder.Write("content/photo.svg", picture.text);
    ContentPack pack(folder.path());
    pack.Validate();
    SCOPED_TRACE(picture.told.empty() ? "drawn" : picture.told);
    if (picture.told.empty()) {
      EXPECT_THAT(pack.left_out(), testing::IsEmpty());
      continue;
    }
    EXPECT_THAT(pack.left_out(),
                testing::ElementsAre(Concat((folder / "content/photo.svg").string(), picture.told, " is left blank")));
    EXPECT_TRUE(pack.pictures().FindPicture("assets/content/photo")->blank);
  }
}

// Within the counts, a picture whose drawing is estimated, by the pixels that its paints cover, the rows and pixels
// that its edges cross and the lines that its outlines and strokes are laid in, at its declared size, to take longer
// than the bound allows is left blank, told at the shape where it passes the bound; the same shapes kept small, or
// neither filled nor stroked, are drawn.
TEST(ContentPackTest, APictureWhoseShapesCoverOrReachTooMuchToDrawIsLeftBlank) {
  const std::string start = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>\n";
  const std::string start_in_two =
      "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768' viewBox='0 0 2 2'>\n";
  const auto curves = [](std::string_view box, std::size_t pairs) {
    return Concat("<path fill='none' stroke='#000' stroke-width='0.01' d='M0 0",
                  Repeated(Concat(" C", box, " ", box, " 0 ", box, " 0 0 C0 0 ", box, " 0 0 0"), pairs), "'/>\n");
  };
  // Lines down the whole picture, and back up.
  const auto lines = [](std::size_t points) {
    std::string zigzag = "<polyline fill='none' stroke='#000' points='";
    for (std::size_t point = 0; point < points; ++point) zigzag += Concat(point % 1000, ",", point % 2 * 768, " ");
    return zigzag + "'/>\n";
  };
  // Curves across the picture, each dashed as finely as the drawing draws dashes.
  const auto dashed = [](std::string_view dashes, std::size_t curves) {
    return Repeated(Concat("<path fill='none' stroke='#000' stroke-width='0.01' stroke-dasharray='", dashes,
                           "' d='M0 0 C2 0.5 0 0.5 1 0.25 C0 0 2 0 1 0.25'/>\n"),
                    curves);
  };
  const std::string told = ": a picture of more than 60000000 steps to draw";
  const SvgVerdict cases[] = {
      // As many rectangles as a picture may have shapes, each covering the picture.
      {Concat(start, Repeated("<rect width='1024' height='768'/>\n", 4'000), "</svg>"), Concat(":1503", told)},
      {Concat(start, Repeated("<rect width='100%' height='100%' fill='#123'/>\n", 4'000), "</svg>"),
       Concat(":1503", told)},
      {Concat(start, Repeated("<rect width='16' height='16'/>\n", 4'000), "</svg>"), ""},
      {Concat(start, Repeated("<rect width='1024' height='768' fill='none'/>\n", 4'000), "</svg>"), ""},
      // The scale of a transform, its own or its group's, counts.
      {Concat(start, "<g transform='translate(1 1) scale(512 384)'>\n",
              Repeated("<rect width='2' height='2'/>\n", 4'000), "</g></svg>"),
       Concat(":1507", told)},
      {Concat(start, "<g transform='matrix(0.01 0 0 0.01 5 5)'>\n",
              Repeated("<rect width='1024' height='768'/>\n", 4'000), "</g></svg>"),
       ""},
      // One path of ten thousand thin curves across the picture, or across a tenth of it, is laid in millions of edges;
      // piled into 10 by 8 pixels, in a few each.
      {Concat(start_in_two, curves("2", 4'999), "</svg>"), ":2: a shape of more than 500000 edges to draw"},
      {Concat(start_in_two, curves("0.2", 4'999), "</svg>"), ":2: a shape of more than 500000 edges to draw"},
      {Concat(start_in_two, curves("0.02", 4'999), "</svg>"), ""},
      // A hundred thousand thin lines down the picture, each a tenth of a pixel from the next.
      {Concat(start, Repeated(lines(9'999), 10), "</svg>"), Concat(":2", told)},
      {Concat(start, Repeated(lines(999), 10), "</svg>"), ""},
      // Two thousand thin curves across the picture, each dashed every pixel: each is laid in thousands of dashes;
      // solid, or in dashes a hundred times longer, they are drawn.
      {Concat(start_in_two, dashed("0.001", 2'000), "</svg>"), Concat(":359", told)},
      {Concat(start_in_two, dashed("0.1", 2'000), "</svg>"), ""},
      {Concat(start_in_two, dashed("none", 2'000), "</svg>"), ""},
  };
  ExpectVerdicts(cases);
}

// A picture is measured from its document, however it is written: its lengths with their signs, exponents and units,
// its shapes' properties from a style sheet and from the last of attributes given twice; and shapes in a comment are
// no shapes, whatever the comment holds.
TEST(ContentPackTest, APictureIsMeasuredAsTheDrawingReadsItHoweverItIsWritten) {
  const std::string start = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>\n";
  const auto covering = [](std::string_view width, std::string_view more = "") {
    return Repeated(Concat("<rect ", more, "width='", width, "' height='768'/>\n"), 4'000);
  };
  // Small rectangles, each enlarged to cover the picture by a rule that applies to its class.
  const auto enlarged = [&](std::string_view rule, std::string_view name) {
    return Concat("<style>", rule, "{transform:scale(64)}</style>\n", covering("16", Concat("class='", name, "' ")));
  };
  const std::string told = ": a picture of more than 60000000 steps to draw";
  const SvgVerdict cases[] = {
      {Concat(start, covering("+1024"), "</svg>"), Concat(":1503", told)},
      {Concat(start, covering("10.67in"), "</svg>"), Concat(":1503", told)},
      {Concat(start, covering("0.1024e4px"), "</svg>"), Concat(":1503", told)},
      {Concat(start, covering("10.67"), "</svg>"), ""},
      {Concat(start, covering("1024", "width='1' "), "</svg>"), Concat(":1503", told)},
      {Concat(start, "<g style='transform: scale(64)'>\n", covering("16"), "</g></svg>"), Concat(":1504", told)},
      {Concat(start, "<!-- sky > sea\n", covering("1024"), "-->\n</svg>"), ""},
      {Concat(start, enlarged(".z", "z"), "</svg>"), Concat(":1504", told)},
      {Concat(start, enlarged(".z", "y"), "</svg>"), ""},
  };
  ExpectVerdicts(cases);
}

// A picture drawn larger than it declares is measured again at the size that it is drawn, whole or in part: one that
// would then cost too much is told at the shape where it passes the bound, and drawn at its own size.
TEST(ContentPackTest, APictureDrawnFarLargerThanItDeclaresIsMeasuredAgainAtThatSize) {
  const ScratchFolder folder;
  // A picture of a thumbnail's size, of thousands of rectangles that each cover it.
  folder.Write("content/photo.svg",
               Concat("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48' viewBox='0 0 1024 768'>\n",
                      Repeated("<rect width='1024' height='768'/>\n", 4'000), "</svg>"));
  ContentPack pack(folder.path());
  pack.Validate();
  EXPECT_THAT(pack.left_out(), testing::IsEmpty());
  const Picture& picture = *pack.pictures().FindPicture("assets/content/photo");
  ASSERT_TRUE(picture.cost_at);
  const auto too_costly_at = [&](Size drawn, const Rect& part) { return picture.cost_at(drawn, part).too_costly; };
  const Rect whole{0, 0, 1, 1};
  EXPECT_EQ(too_costly_at({1024, 768}, whole),
            Concat((folder / "content/photo.svg").string(),
                   ":1503: a picture of more than 60000000 steps to draw at 1024x768 pixels is left blank"));
  EXPECT_THAT(too_costly_at({768, 576}, {0.5, 0.5, 0.5, 0.5}), testing::HasSubstr("at 768x576 pixels"));
  EXPECT_EQ(too_costly_at({64, 48}, whole), "");
  EXPECT_EQ(too_costly_at({128, 96}, whole), "");
}

// A picture is measured and drawn from the document that its file was read into: gone or broken on the disk since the
// pack was read, it is measured at a larger size all the same, as the picture that was read.
TEST(ContentPackTest, APictureChangedSinceThePackWasReadIsMeasuredAsItWasRead) {
  for (const char* broken : {static_cast<const char*>(nullptr), "<svg xmlns='http://www.w3.org/2000/svg'>\n<rect"}) {
    const ScratchFolder folder;
    folder.Write("content/photo.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'>\n<rect y='10' width='9' height='9'/>"
                 "</svg>");
    ContentPack pack(folder.path());
    pack.Validate();
    const Picture& picture = *pack.pictures().FindPicture("assets/content/photo");
    ASSERT_TRUE(picture.cost_at);
    ASSERT_NE(picture.document, nullptr);
    if (broken == nullptr) {
      std::filesystem::remove(folder / "content/photo.svg");
    } else {
      folder.Write("content/photo.svg", broken);
    }
    SCOPED_TRACE(broken == nullptr ? "gone" : broken);
    const PictureCost cost = picture.cost_at({128, 96}, {0, 0, 1, 1});
    EXPECT_EQ(cost.too_costly, "");
    ASSERT_NE(cost.shapes, nullptr);
    ASSERT_EQ(cost.shapes->size(), 1U);
    EXPECT_EQ(cost.shapes->front().top, 10);
  }
}

TEST(ContentPackTest, AFieldThatNoReaderTakesOrOfAKindThatItDoesNotTakeIsToldAtItsRecord) {
  const ScratchFolder folder;
  folder.Write("content/database/fields.json",
               R"([{"collection": "pets", "fields": {"name": "text", "count_max": "number"}},
                   {"collection": "morphs", "fields": {"name": "text", "count_max": "number", "type": "text",
                                                       "cost": ["number", "record"], "extra": "any"}}])");
  folder.Write("content/database/pets/cats.json", "[{\"name\": \"cat\", \"count_max\": 2},\n{\"name\": \"dog\"}]");
  folder.Write("content/database/morphs.json",
               R"([{"name": "a", "count_max": 1, "cost": 2, "extra": "x"},
                   {"name": "b", "type": "charm", "cost": {}, "extra": [1]}])");
  folder.Write("content/database/other.json", R"([{"anything": 1}])");
  ContentPack(folder.path()).Validate();

  const std::pair<const char*, const char*> slips[] = {
      {"pets/cats.json", "[{\"name\": \"cat\"},\n{\"name\": \"dog\", \"cont_max\": 3}]"},
      // Every record alike, and each of them wrong.
      {"morphs.json", "[{\"name\": \"a\", \"count_max\": \"ten\"},\n{\"name\": \"b\", \"count_max\": \"ten\"}]"},
      {"morphs.json", "[{\"name\": \"a\", \"count_max\": \"ten\"},\n{\"name\": \"b\", \"count_max\": 10}]"},
      {"morphs.json", "[{\"name\": \"a\"},\n{\"name\": \"b\", \"cost\": \"free\"}]"},
  };
  const char* messages[] = {
      "pets/cats.json:2: \"cont_max\" is no field of the collection \"pets\"",
      "morphs.json:1: \"count_max\" is a text here, where the readers of \"morphs\" take a number "
      "(assets/content/database/fields.json)",
      "morphs.json:1: \"count_max\" is a text here, where",
      "morphs.json:2: \"cost\" is a text here, where the readers of \"morphs\" take a number or a record",
  };
  for (std::size_t i = 0; i < std::size(slips); ++i) {
    const ScratchFolder pack;
    std::filesystem::copy(folder / "content", pack / "content", std::filesystem::copy_options::recursive);
    pack.Write(Concat("content/database/", slips[i].first), slips[i].second);
    EXPECT_THAT([&] { ContentPack(pack.path()).Validate(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(messages[i])));
  }
}

TEST(ContentPackTest, ValidateReportsAnyMalformedFileWithItsLine) {
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"database/items.json", "[{},\n{\"name\" 1},\n{}]", ":2: syntax error"},
      {"database/items.json", "[{},\n{}", ":2: syntax error"},
      {"database/items.json", "", ":1: syntax error"},
      {"database/items.json", "{}", ":1: the file must hold a list"},
      {"database/items/a.json", "[{},\n7\n]", ":2: a collection holds only records"},
      {"database/items/a.json", "[{\"a\": 1,\n\"a\": 2}]", ":2: \"a\" is written twice"},
      {"database/items.json", "[{\"count_max\": 10},\n{\"count_max\": \"ten\"}]",
       ":2: \"count_max\" is a text here but a number at "},
      // The odd one out is the slip, wherever it stands.
      {"database/items.json", "[{\"count_max\": \"ten\"},\n{\"count_max\": 10},\n{\"count_max\": 12}]",
       ":1: \"count_max\" is a text here but a number at "},
      {"database/items.json",
       "[{\"type\": \"A\", \"c\": 1},\n{\"type\": \"B\", \"c\": {}},\n{\"type\": \"A\", \"c\": []}]",
       ":3: \"c\" is a list here but a number"},
      {"strings/interface/b.json", "{\n\"str_no\": 1}", ":2: \"str_no\" must be a text"},
      {"strings/interface/b.json", "{\n\"str_no\": \"\xff\"}", ":2: syntax error"},
      {"rooms/rm_a/strings.json", "{\n\"str_no\": []}", ":2: \"str_no\" must be a text"},
      {"pictures/a.json", "{\n\"a\": \"absent\"}", ":2: there is no picture"},
      {"pictures/a.json", "{\"a\": \"b\",\n\"b\": \"a\"}", ":2: there is no picture"},
      {"pictures/a.json", "{\n\"a\": {\"glyph\": \"🔑\", \"size\": 0}}", ":2: a size must be above 0"},
      {"pictures/a.json", "{\n\"a\": {\"glif\": \"🔑\"}}", ":2: a picture has no field"},
      {"a.svg", "<svg>\n<g></svg>", ":2: Start-end tags mismatch"},
      {"a.svg", "<svg/>", ":1: <svg> needs a width"},
      {"a.png", "GIF89a", ": not a PNG"},
      {"templates/a.xml", "<templates>\n<object/></templates>", ":2: expected <template> or <style>"},
      {"interface/mod_a.xml", "\n<templates/>", ":2: the file must hold one <layout>"},
      {"interface/mod_a.xml", "", ":1: No document element"},
  };
  for (const auto& mistake : cases) {
    const ScratchFolder folder;
    folder.Write(Concat("content/", mistake.file), mistake.text);
    EXPECT_THAT([&] { ContentPack(folder.path()).Validate(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(Concat(mistake.file, mistake.message))));
  }
}

// The readers walk the elements and follow the aliases one call a step: what goes deeper than any pack would is refused
// before it can overflow the stack.
TEST(ContentPackTest, NestingAndChainsFarBeyondAnyPackAreToldAtTheirLine) {
  constexpr int kFar = 50'000;
  std::string nested = "<layout>\n";
  for (int i = 0; i < kFar; ++i) nested += "<object name='a'>";
  for (int i = 0; i < kFar; ++i) nested += "</object>";
  std::string chain = "{\n";
  for (int i = 0; i < kFar; ++i) chain += Concat("\"p/", i, "\": \"p/", i + 1, "\",\n");
  chain += Concat("\"p/", kFar, "\": \"🔑\"}");
  const std::pair<const char*, std::string> cases[] = {
      {"interface/mod_a.xml", nested + "</layout>"},
      {"pictures/a.json", chain},
  };
  const char* const messages[] = {"mod_a.xml:2: elements are nested more than 200 deep",
                                  "a.json:66: a chain of more than 64 aliases"};
  for (int i = 0; i < 2; ++i) {
    const ScratchFolder folder;
    folder.Write(Concat("content/", cases[i].first), cases[i].second);
    EXPECT_THAT([&] { ContentPack(folder.path()).Validate(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(messages[i])));
  }
}

}  // namespace
}  // namespace curio::storage
