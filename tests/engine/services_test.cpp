/*
 * Checks the services around the scene one by one: strings, sound, device and downloads. Mocks
 * stand for the sound output and the host, so a call that should not get through shows up as a
 * failed expectation. Several tests take a snapshot of one instance and restore it into a second,
 * as happens between two runs. Notes and string tables live in memory, and downloads advance only
 * by ticks.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "engine/device.h"
#include "engine/memory_content.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/notes.h"
#include "engine/packets.h"
#include "engine/sound.h"
#include "engine/strings.h"

namespace curio::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::NiceMock;

struct MockOutput : SoundOutput {
  MOCK_METHOD(void, Play, (SoundChannel, std::string_view, bool), (override));
  MOCK_METHOD(void, Stop, (SoundChannel, std::string_view, double), (override));
  MOCK_METHOD(void, SetVolume, (SoundChannel, double), (override));
  MOCK_METHOD(void, SetPaused, (bool), (override));
};

struct MockHost : Host {
  MOCK_METHOD(void, SetFullScreen, (bool), (override));
  MOCK_METHOD(void, ShowCursor, (const Cursor&, bool), (override));
  MOCK_METHOD(void, OpenUrl, (const std::string&), (override));
};

TEST(StringsTest, FillsParametersOnceAndMissesOnlyIds) {
  MemoryContent content;
  content.string_tables["table"] = {{"str_gift", "{1} from {0}{2} {5} {"}};
  Misses misses;
  Strings strings(content, misses);
  EXPECT_FALSE(strings.Load("other"));
  ASSERT_TRUE(strings.Load("table"));

  // The text is filled in one pass: the "{0}" that arrives as a parameter is not filled again.
  // "{2}" becomes nothing, while "{5}" and the lone brace stay.
  EXPECT_EQ(strings.Get("str_gift", {"Ann", "{0}"}), "{0} from Ann {5} {");
  // Text that is not found comes back as it is. Only "pop_lamp" is recorded, since a text with
  // spaces is not taken for an id even when it begins like one.
  for (const char* text : {"Hello", "str_is a prefix", "pop_lamp"}) EXPECT_EQ(strings.Get(text), text);
  EXPECT_THAT(misses.all(), ElementsAre(Miss{MissKind::kString, "pop_lamp"}));
}

TEST(SoundTest, ALoopPlaysOnceAndEndsWithTheRun) {
  NiceMock<MockOutput> output;
  EXPECT_CALL(output, Play(SoundChannel::kSoundtrack, _, true));
  EXPECT_CALL(output, Stop(SoundChannel::kSoundtrack, _, 0));
  // Declared after the output, so it is destroyed first and its last Stop still finds the mock
  // alive.
  Sound sound(&output);
  sound.Play(SoundChannel::kSoundtrack, "theme", true);
  sound.Play(SoundChannel::kSoundtrack, "theme", true);
}

TEST(SoundTest, VolumesAreKeptBetweenRuns) {
  Sound silent(nullptr);
  // Volumes are kept even without an output, and -3 is raised to 0.
  silent.SetVolume(SoundChannel::kAmbience, -3);

  NiceMock<MockOutput> output;
  Sound sound(&output);
  // The mock tries the newest expectation first, so a volume of 0 for ambience meets the one
  // below; other channels must come out above 0.
  EXPECT_CALL(output, SetVolume(_, testing::Gt(0))).Times(testing::AnyNumber());
  EXPECT_CALL(output, SetVolume(SoundChannel::kAmbience, 0));
  sound.Restore(silent.Snapshot());
}

TEST(DeviceTest, OpensOnlyWebAndMailAddresses) {
  MockHost host;
  Device device({}, &host);
  for (const char* url : {"https://example.com/a?b=c", "HTTP://example.com", "mailto:help@example.com"}) {
    EXPECT_CALL(host, OpenUrl(url));
    EXPECT_TRUE(device.OpenUrl(url));
  }
  // The expectations above name their addresses, so a call with any of these would fail the test
  // even if false were returned.
  for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", " https://x", "https://x\nrun"}) {
    EXPECT_FALSE(device.OpenUrl(url)) << url;
  }
}

TEST(DeviceTest, WritesNotesUnderPlainNamesAndOnlyWhereAFolderIsGiven) {
  MemoryNoteFolder notes;
  const Device device({}, nullptr, &notes);
  for (const char* name : {"../../etc/passwd", "/tmp/x", "a\\b", ".hidden", "Zoë_01.txt"}) {
    EXPECT_TRUE(device.WriteNote(name, "text")) << name;
  }
  // Separators and a leading dot turn into underscores, so "../../etc/passwd" becomes one plain
  // name. The keys are in byte order, which puts "Z" before "_" and "_" before "a".
  EXPECT_THAT(notes.files(),
              testing::ElementsAre(testing::Key("Zoë_01.txt"), testing::Key("_._.._etc_passwd"),
                                   testing::Key("_hidden"), testing::Key("_tmp_x"), testing::Key("a_b")));
  EXPECT_FALSE(device.WriteNote("", "text"));
  // Without a folder nothing is written, and the result says so.
  EXPECT_FALSE(Device({}, nullptr).WriteNote("note.txt", "text"));
}

// Each lead byte is followed by as many continuation bytes as it announces.
bool HasWholeCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte tells how many bytes follow: 0xD0, which begins many Cyrillic letters, gives
    // 1. A continuation byte in this place gives -1, as the start of its character was cut off.
    const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return false;
    for (int k = 0; k < more; ++k) {
      if (i >= text.size() || (static_cast<unsigned char>(text[i++]) & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

TEST(DeviceTest, ALongNoteNameKeepsItsEndAndWholeCharactersAndStaysItsOwn) {
  std::string sender;
  // Thirty times 11 bytes make 330, far over the limit of 120, so the part that tells the names
  // apart is in danger of being cut.
  for (int i = 0; i < 30; ++i) sender += "Ёлкин ";
  const std::string first = Concat(sender, "Первый_29_12_2026_12_00_00.txt");
  const std::string second = Concat(sender, "Второй_29_12_2026_12_00_00.txt");
  std::set<std::string> names;
  for (const std::string& name : {first, second, Concat("x", first)}) {
    const std::string plain = PlainFileName(name);
    EXPECT_LE(plain.size(), 120u) << plain;
    EXPECT_TRUE(plain.ends_with("_29_12_2026_12_00_00.txt")) << plain;
    EXPECT_TRUE(HasWholeCharacters(plain)) << plain;
    names.insert(plain);
  }
  // The third name differs from the first only by a letter at its front, yet the shortened names
  // must differ.
  EXPECT_EQ(names.size(), 3u);
  // A name of exactly 120 bytes is not changed.
  EXPECT_EQ(PlainFileName(std::string(120, 'a')), std::string(120, 'a'));
}

TEST(DeviceTest, DisplaySettingsAreKeptBetweenRuns) {
  Device earlier({}, nullptr);
  earlier.SetFullScreen(true);
  earlier.SetSystemCursor(true);

  MockHost host;
  Device device({}, &host);
  EXPECT_CALL(host, SetFullScreen(true));
  // Restoring passes the full screen setting on to the host at once; the cursor setting shows
  // later, as the true given to ShowCursor.
  device.Restore(earlier.Snapshot());
  device.LoadCursor("", 0);
  EXPECT_CALL(host, ShowCursor(testing::Field(&Cursor::file, "hand"), true));
  device.SetCursor(device.LoadCursor("hand", 4));
  // No cursor was loaded under this number, so the host must not be called a second time.
  device.SetCursor(7);
}

TEST(PacketsTest, ABrokenDownloadGoesOnFromWhereItWas) {
  Misses misses;
  Messages messages(misses);
  Packets packets(messages);
  packets.SetList({{"rm_far", 800, false}});
  packets.FailOnce("rm_far", DownloadStatus::kFailed);
  const auto download = [&] {
    std::vector<DownloadReport> reports;
    packets.Download("rm_far", [&](const DownloadReport& report) { reports.push_back(report); });
    // Reports come from ticks, never from within the call to Download.
    EXPECT_TRUE(reports.empty());
    // Five seconds in all, enough for either attempt to reach its end, so the last report holds
    // the outcome.
    for (int tick = 0; tick < 50; ++tick) packets.Tick(0.1);
    return reports;
  };

  const DownloadReport failure = download().back();
  EXPECT_EQ(failure.status, DownloadStatus::kFailed);
  EXPECT_FALSE(packets.IsReady("rm_far"));
  const std::vector<DownloadReport> resumed = download();
  // The first report of the second attempt is already past the point of failure; a fresh start
  // would begin below it.
  EXPECT_GT(resumed.front().present_size, failure.present_size);
  EXPECT_EQ(resumed.back().status, DownloadStatus::kSuccess);

  Packets next_run(messages);
  next_run.SetList(packets.list());
  // The list comes first, then the saved progress, and the packet is ready without a new download.
  next_run.Restore(packets.Snapshot());
  EXPECT_TRUE(next_run.IsReady("rm_far"));
}

}  // namespace
}  // namespace curio::test
