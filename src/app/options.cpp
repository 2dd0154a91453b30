/*
 * Turns the command line into settings with their defaults filled in, or into an exit status. The
 * option callbacks and checks run inside the parse, and the helpers refuse bad text by throwing
 * CLI11's ValidationError, so a single catch handles bad values, help and version alike.
 * Directories that were not named are looked up only after the parse. The device comes last, since
 * it depends on two options that may be given in either order.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "base/text.h"

namespace curio {
namespace {

constexpr int kBadOption = 2;
constexpr int kLeastSide = 200;
constexpr int kMostSide = 8192;

template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
  // The whole text must be a number in range: "12px" stops at the p, short of the end, and gives
  // nullopt, as do an empty text and a number too large for the type.
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

Size ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) -> double {
    // A text without exactly two sides counts as 0 pixels, which is below the least side, so
    // "1024" fails through the same throw as "100x768", while "1024x768" gives {1024, 768}.
    const int pixels = sides.size() == 2 ? ParseWhole<int>(sides[index]).value_or(0) : 0;
    if (pixels >= kLeastSide && pixels <= kMostSide) return pixels;
    throw CLI::ValidationError("--size", Concat(text, " is not WxH with each from ", kLeastSide, " to ", kMostSide));
  };
  return {side(0), side(1)};
}

// CLI11 would take "-1" for the greatest number.
std::uint64_t ParseSeed(const std::string& text) {
  // For an unsigned type std::from_chars accepts no minus sign, so "-1" ends at the throw below.
  if (const auto seed = ParseWhole<std::uint64_t>(text)) return *seed;
  throw CLI::ValidationError("--seed", text + " is not a whole number from 0 up");
}

std::string DefaultSaveDirectory() {
  // Only an absolute XDG_DATA_HOME counts; a relative one is passed over in favour of HOME, so
  // that the save's place does not depend on the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Concat(data, "/curio");
  if (const char* home = std::getenv("HOME"); home && *home) return Concat(home, "/.local/share/curio");
  throw CLI::ValidationError("--save-dir", "it is needed, since HOME is not set");
}

// The build puts a link to the pack beside the program; an installed program finds it where data goes.
std::string FindAssetsDirectory() {
  std::error_code error;
  // The overload with an error code reports a failure without throwing a filesystem_error, which
  // the catch around the parse does not take.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // The order is the precedence: a pack beside the program wins over an installed one. For a
  // program in /usr/bin the second place is /usr/share/curio.
  const std::filesystem::path places[] = {program / "assets", (program / "../share/curio").lexically_normal()};
  for (const std::filesystem::path& place : places) {
    // A folder counts as a pack only if it holds a "content" directory; others are passed over.
    if (std::filesystem::is_directory(place / "content", error)) return place.string();
  }
  throw CLI::ValidationError("--assets", Concat("no content pack was found in ", places[0].string(), " or in ",
                                                places[1].string(), "; name one with --assets DIR"));
}

DeviceProfile ChosenDevice(const std::string& name, const std::optional<Size>& size) {
  // Calling value() relies on the --device check, which lets through only the listed names.
  DeviceProfile device = DeviceProfile::Named(name).value();
  // A computer scales one layout to any window; a phone or a tablet lays out on its real screen.
  if (size && (device.platform == Platform::kIos || device.platform == Platform::kAndroid)) {
    device.screen_width = size->w;
    device.screen_height = size->h;
  }
  return device;
}

}  // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv) {
  // Without --seed each run draws its own luck; the option overwrites this value during the parse.
  Options options{.seed = std::random_device()()};
  std::string device = "pc";
  bool developer = false;
  bool editor = false;
  bool decline_purchases = false;
  std::string season;

  CLI::App app("Curio, a hidden-object adventure.", "curio");
  app.footer("F11 switches to full screen and back. On \"android\", Escape is the back key.");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return Concat("curio: ", error.what(), " (see --help)\n"); });
  app.set_version_flag("--version", "curio " CURIO_VERSION);
  // Refusing an empty name here and for --assets lets an empty directory after the parse mean that
  // the option was not given.
  app.add_option("--save-dir", options.save_directory, "Where the game is saved (default: ~/.local/share/curio)")
      ->type_name("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "it names no folder" : ""; });
  app.add_option("--assets", options.assets_directory,
                 "The content pack (default: \"assets\" beside the program, else ../share/curio from it)")
      ->type_name("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "it names no folder" : ""; });
  app.add_option("--device", device, "The device to behave as (default: pc)")
      ->check(CLI::IsMember({"pc", "mac", "ios", "iphone", "iphonex", "android"}))
      ->type_name("NAME");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.window_size = ParseSize(text); },
         "The size of the window, and of a phone's or tablet's screen")
      ->type_name("WxH");
  // Kept so that --season can require it: a season without --developer is a parse error.
  CLI::Option* developer_flag =
      app.add_flag("--developer", developer, "Allow cheats and hot keys, and log diagnostics");
  app.add_flag("--editor", editor, "Behave as inside the editor");
  app.add_flag("--decline-purchases", decline_purchases,
               "Have the sandbox store refuse every purchase, as a cancelled payment would");
  app.add_option("--season", season, "Make this seasonal event current whatever the date, or none (developer runs)")
      ->check(CLI::IsMember({"halloween", "christmas", "spring", "birthday", "none"}))
      ->needs(developer_flag)
      ->type_name("NAME");
  app.add_option_function<std::string>(
         "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); }, "Make the game's luck repeatable")
      ->type_name("N");
  try {
    app.parse(argc, argv);
    // Help and version leave the parse by an exception, so they work even where HOME is unset or
    // no pack is found. Both lookups stay inside the try because they throw ValidationError too.
    if (options.save_directory.empty()) options.save_directory = DefaultSaveDirectory();
    if (options.assets_directory.empty()) options.assets_directory = FindAssetsDirectory();
  } catch (const CLI::ParseError& error) {
    // CLI11 prints the text here and answers 0 for help and version; its various error codes all
    // become 2.
    return ExitStatus{app.exit(error) == 0 ? EXIT_SUCCESS : kBadOption};
  }
  // This replaces the whole profile, so the flags and configuration entries below must be set
  // after it.
  options.device = ChosenDevice(device, options.window_size);
  options.device.developer = developer;
  options.device.editor = editor;
  if (decline_purchases) options.device.configuration["store.sandbox"] = "decline";
  if (!season.empty()) options.device.configuration["events.season"] = season;
  return options;
}

}  // namespace curio
