/*
 * Builds a game for each test around the shared pack, an in-memory save and fixed text metrics,
 * and gives the test ways to arrange, drive and read it. Launch constructs the game, which calls
 * PrepareRun through `before_start`; that hooks the recorders of misses and messages and runs the
 * queued actions. PlayThroughLoading then ticks the game until the recorded messages show that
 * loading has ended. `setup`, `content` and `save` outlive a single game, so a test can quit and
 * start again on the same save.
 */
#include "support/game_test.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "core/economy/economy.h"
#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/fixed_metrics.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/interface.h"
#include "game/runtime/event_bus.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

// 2026-06-10 12:00 GMT, a Wednesday outside every seasonal event.
constexpr Timestamp kStartTime = 1'781'092'800;
constexpr int kExperiencePerLevel = 80;
// Nothing before the game level needs finer steps, and every test passes through there.
constexpr Seconds kLoadingStep = 0.1;
constexpr Seconds kLoadingLimit = 90;
constexpr Seconds kSettleTime = 1;
constexpr int kMostWindowsInARow = 20;
constexpr int kMostStepsToLoad = 8;

}  // namespace

// The game gets pointers to members of this fixture. Members are destroyed in reverse order of
// declaration, so `owned_game_` has to stay declared below everything that the game uses.
GameTest::GameTest() : metrics_(std::make_unique<FixedMetrics>(SharedPack().pictures())) {
  setup.engine = {.content = &content, .metrics = metrics_.get(), .seed = 1, .start_time = kStartTime};
  setup.layouts = &SharedPack();
  setup.save_store = &save;
  setup.before_start = [this](Game& game) { PrepareRun(game); };
  UseDevice("pc");
}

GameTest::~GameTest() {
  for (const std::string& miss : misses_) ADD_FAILURE() << miss;
}

void GameTest::UseDevice(std::string_view name, std::optional<Size> screen) {
  // Named gives a fresh profile, so the configuration is carried over to it; otherwise a season
  // set earlier would be lost.
  auto configuration = std::move(setup.engine.device.configuration);
  setup.engine.device = DeviceProfile::Named(name).value();
  setup.engine.device.configuration = std::move(configuration);
  if (!screen) return;
  setup.engine.device.screen_width = screen->w;
  setup.engine.device.screen_height = screen->h;
}

void GameTest::UseSeason(std::string_view event) { setup.engine.device.configuration["events.season"] = event; }

void GameTest::Launch() {
  owned_game_.reset();
  sent_.clear();
  owned_game_ = std::make_unique<Game>(setup);
}

// Runs while Game is still being constructed, before `owned_game_` is assigned. Setting `game_`
// first is what lets the queued actions use engine() and Query.
void GameTest::PrepareRun(Game& game) {
  game_ = &game;
  engine().misses().SetListener([this](const Miss& miss) { misses_.push_back(miss.Describe()); });
  engine().messages().SetObserver([this](std::string_view message, const Value& params) {
    sent_.push_back({std::string(message), params});
  });
  // The queue is emptied before its actions run, so a later launch does not repeat them.
  for (const Action& action : std::exchange(before_start_, {})) action();
}

void GameTest::StartGame() {
  Launch();
  PlayThroughLoading();
}

void GameTest::StartFreePlay(std::string_view room) {
  setup.catalog.Remove("tutorial");
  StartWithLessons({}, room);
}

void GameTest::StartWithLessons(const std::vector<std::string>& left, std::string_view room) {
  CompletePackQuests(room, left);
  StartGame();
  CloseAllWindows();
}

// Only queues the work, so it has to come before the launch. It goes to the front of the queue,
// which lets the test's own BeforeStart actions change the room or the quests afterwards.
void GameTest::CompletePackQuests(std::string_view room, const std::vector<std::string>& left) {
  before_start_.insert(before_start_.begin(), [this, room = std::string(room), left] {
    if (!game().core().IsNewPlayer()) return;
    Query(DbQuery::UpdateAll("player/info", Record{{"current_room", room}}));
    const Value quests = SharedPack().ReadCollection("assets/content/database/quests").value_or(List());
    const Value as_tested = content.Records("quests");
    for (const Value& quest : quests.Items()) {
      // Compares whole records, not names: a quest that the test has altered, even under a name
      // from the pack, differs from the pack's and stays undone.
      if (std::ranges::find(as_tested.Items(), quest) == as_tested.Items().end()) continue;
      if (std::ranges::find(left, quest["name"].Text()) != left.end()) continue;
      Query(DbQuery::Insert("player/quests_completed", Record{{"name", quest["name"]}}));
    }
  });
}

void GameTest::PlayThroughLoading() {
  // A restart without a new launch leaves the earlier loading's message in `sent_`. With one there
  // already, only a second one marks the end of this loading.
  const std::size_t earlier = Sent("Event_Loading_Hide").size();
  const auto loaded = [&] { return Sent("Event_Loading_Hide").size() > earlier; };
  // The menu goes on once its notice, as that of a silent machine, is closed; the editor's waits for a tap besides.
  const auto noticed = [&] { return player.CanTap("btn_int_dialog_common_information_top_exit"); };
  const auto held = [&] { return setup.engine.device.editor && Find("obj_menu_tap").input(); };
  // A restart from the game may find a box of the run before still standing until the first tick; the menu's notice
  // comes after it. So each notice is closed as it comes, until the loading ends.
  for (int step = 0; step < kMostStepsToLoad && !loaded(); ++step) {
    if (!player.WaitUntil([&] { return loaded() || held() || noticed(); }, kLoadingLimit, kLoadingStep)) break;
    if (noticed()) {
      player.Tap("btn_int_dialog_common_information_top_exit");
    } else if (held()) {
      player.TapWhenReady("obj_menu_tap");
      (void)player.WaitUntil(loaded, kLoadingLimit, kLoadingStep);
    }
  }
  if (!loaded()) throw std::runtime_error(Concat("the game did not load; it stands in \"", CurrentRoom(), "\""));
  player.Wait(kSettleTime);
}

// The clock belongs to the running game, so it is read before the reset. `away` loses its fraction
// of a second: 90.5 adds 90. Until the next launch `game_` is null, and the accessors must not be
// used.
void GameTest::Quit(Seconds away) {
  EXPECT_TRUE(game().Save());
  setup.engine.start_time = engine().clock().Now() + static_cast<Timestamp>(away);
  owned_game_.reset();
  game_ = nullptr;
}

EventBus& GameTest::bus() const { return Service<EventBus>(); }

Object GameTest::Find(std::string_view name) const { return engine().scene().Find(name); }

// Alpha and scale are checked up the whole chain of parents, since a faded or flattened ancestor
// hides the object too.
bool GameTest::IsShown(std::string_view name) const {
  const Object object = Find(name);
  if (!object.IsOnScreen()) return false;
  for (Object part = object; part.Exists(); part = part.Parent()) {
    if (part.alpha() <= 0 || part.scale().x == 0 || part.scale().y == 0) return false;
  }
  const Vec2 place = object.ScreenPosition();
  const Size screen = engine().scene().screen_size();
  return place.x >= 0 && place.x <= screen.w && place.y >= 0 && place.y <= screen.h;
}

std::string GameTest::CurrentRoom() const { return engine().scene().rooms().current(); }

void GameTest::ExpectNoRawTexts() const {
  // A word that is an id, or a word between two marks that nothing replaced.
  static const std::regex kRaw(R"((^|[^A-Za-z0-9_])((str|pop|tsk)_[A-Za-z0-9_]*|#[A-Za-z0-9_]+#))");
  DrawList list;
  engine().scene().Draw(list);
  for (const DrawItem& item : list.items) {
    const auto* text = std::get_if<TextDraw>(&item.content);
    if (text == nullptr || text->runs.empty()) continue;
    // An id too wide for its box is cut inside the word, so the lines are read both apart and run together.
    std::string apart;
    // Each reading finds what the other misses. "str_shop" cut into "st" and "r_shop" matches only
    // when run together; "Hello" above "str_shop" matches only apart, because run together a
    // letter stands before the id.
    std::string together;
    for (std::size_t run = 0; run < text->runs.size(); ++run) {
      if (run > 0 && text->runs[run].origin.y != text->runs[run - 1].origin.y) apart += '\n';
      apart += text->runs[run].text;
      together += text->runs[run].text;
    }
    std::smatch found;
    if (std::regex_search(apart, found, kRaw) || std::regex_search(together, found, kRaw)) {
      ADD_FAILURE() << "a text on the screen shows \"" << found[2] << "\": \"" << apart << "\"";
    }
  }
}

std::string GameTest::TopWindow() const {
  const auto& top_window = Int<InterfaceOperations>().GetWindowShown;
  return top_window.IsPublished() ? top_window() : std::string();
}

bool GameTest::WaitForWindow(std::string_view window, Seconds limit) {
  return player.WaitUntil([&] { return TopWindow() == window && Find(window).input(); }, limit);
}

void GameTest::CloseAllWindows() {
  for (int i = 0; i < kMostWindowsInARow && !TopWindow().empty(); ++i) {
    Int<InterfaceOperations>().HideWindowShown();
    player.Wait(kSettleTime);
  }
  EXPECT_EQ(TopWindow(), "") << "this window does not close";
}

Value GameTest::Query(const DbQuery& query) const { return engine().documents().RunPrivileged(query).result; }

int GameTest::CountOf(std::string_view item) const { return Core<core::Economy>().Count(item); }

// Moves only the difference: holding 5 with 2 asked for takes 3, and an equal count does nothing.
// The ASSERT leaves only this method, so the test itself goes on after an unknown item.
void GameTest::GiveItem(std::string_view item, int count) {
  core::Economy& economy = Core<core::Economy>();
  ASSERT_TRUE(economy.IsItem(item)) << "there is no item " << item;
  const int held = economy.Count(item);
  if (count > held) economy.Add(item, count - held);
  if (count < held) economy.Take(item, held - count);
}

// Level n starts at 80 + 160 + ... + 80 * n and needs 80 * (n + 1) more. Level 3 gives a floor of
// 480 and a ceiling of 800, which is also the floor of level 4.
void GameTest::SetLevel(int level) {
  const int floor = kExperiencePerLevel * level * (level + 1) / 2;
  const int ceiling = floor + kExperiencePerLevel * (level + 1);
  Query(
      DbQuery::UpdateAll("player/info", Record{{"level", level}, {"experience", floor}, {"experience_max", ceiling}}));
}

void GameTest::SkipTime(Seconds time) {
  Clock& clock = engine().clock();
  clock.SetDebugOffset(clock.debug_offset() + static_cast<Timestamp>(time));
  player.Wait(kFrame);
}

Value GameTest::Send(std::string_view message, const Value& params) {
  return engine().messages().Send(message, params);
}

std::vector<Value> GameTest::Sent(std::string_view message) const {
  std::vector<Value> found;
  for (const Field& sent : sent_) {
    if (sent.key == message) found.push_back(sent.value);
  }
  return found;
}

// SetResponder returns the responder that it replaces, so setting an empty one first yields the
// real one, which the one-time responder puts back when it is called.
void GameTest::AnswerOnce(std::string_view request, Value answer) {
  Messages& messages = engine().messages();
  const Messages::Responder real = messages.SetResponder(request, {});
  messages.SetResponder(request, [&messages, name = std::string(request), real, answer] {
    messages.SetResponder(name, real);
    return answer;
  });
}

// The caller and the subscriber both keep a reference to the list. Adding at the end of a deque
// leaves such references valid, which a vector would not.
const std::vector<Value>& GameTest::Watch(std::string_view event) {
  std::vector<Value>& firings = watches_.emplace_back();
  bus().AddSubscriber(event, [&firings](const Value& param) { firings.push_back(param); });
  return firings;
}

}  // namespace curio::test
