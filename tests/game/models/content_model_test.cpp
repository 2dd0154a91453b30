/*
 * Runs the content model against packets that the engine reports as missing and checks which ones
 * it downloads, in what order, and how it recovers. A test lists the missing packets, starts the
 * game and then swaps the download dialog for one that agrees at once. Results are read from the
 * messages the model sends, so expectations are lists of a field's values in sending order. The
 * last test asks ContentNeeds directly which collection set comes next.
 */
#include "game/models/content_model.h"

#include "game/models/models_fixture.h"
#include "game/ports/settings.h"
#include "game/runtime/cmn.h"

namespace curio::test {
namespace {

constexpr int kMegabyte = 1024 * 1024;

class ContentModelTest : public ModelTest {
 protected:
  ContentModelTest() {
    const auto stage = [](const char* name, List packets) { return Record{{"name", name}, {"packets", packets}}; };
    // Two stages with separate needs let a test tell packets wanted now (rm_near) from those of a
    // later stage (rm_far, ho_far).
    content.Replace("content_depend",
                    List{stage("mtg_compass", {"rm_near"}), stage("mtg_later", {"rm_far", "ho_far"})});
  }

  // Replaces the whole packet list, so a second call forgets the first. The tests call it before
  // the game starts.
  void Lack(std::initializer_list<const char*> names) {
    List missing;
    for (const char* name : names) missing.Append(Record{{"name", name}, {"size", kMegabyte}, {"bundled", false}});
    content.Replace("packets", missing);
  }

  void AcceptDownloads() {
    Int<SettingsOperations>().DialogContentDownloadShow = [](Action start, std::int64_t) { start(); };
  }

  // The count covers messages already sent, so a message that came before the call satisfies the
  // wait at once.
  bool WaitFor(std::string_view message, std::size_t count = 1) {
    return player.WaitUntil([&] { return Sent(message).size() >= count; }, 60, 0.1);
  }

  ContentModel& model() { return Get<ContentModel>(); }
  Packets& packets() { return engine().packets(); }
};

TEST_F(ContentModelTest, MainPacketsComeFirstAndFailedDownloadsResume) {
  Lack({"__all__", "rm_near", "items", "rm_far", "strings"});
  Launch();
  AcceptDownloads();
  packets().FailOnce("items", DownloadStatus::kFailed);
  packets().FailOnce("strings", DownloadStatus::kSaveError);

  ASSERT_TRUE(WaitFor("Event_Content_SaveError"));
  const Value error = Sent("Event_Content_SaveError").front();
  EXPECT_EQ(error["packet_name"], "strings");
  // The save error must hold the download until its func_resume is called; waiting here shows that
  // time alone does not restart it.
  player.Wait(3);
  EXPECT_TRUE(model().NeedResume());
  EXPECT_THAT(Sent("Event_Content_LoadingComplete"), IsEmpty());

  error["func_resume"].GetAction()();
  ASSERT_TRUE(WaitFor("Event_Content_AllDownloadingComplete"));
  // The plain failure is retried unasked: items starts twice with 2 needed, strings twice with 1
  // (save error, then resume), and rm_near once with 1. The missing __all__ and rm_far are not
  // started.
  EXPECT_EQ(SentField("Event_Content_StartDownload", "count_need"), (List{2, 2, 1, 1, 1}));
  EXPECT_EQ(SentField("Event_Content_StateSuccess", "packet_name"), (List{"items", "strings", "rm_near"}));
  EXPECT_EQ(SentField("Event_Content_StateSuccess", "packet_type"), (List{"main", "main", "usual"}));
  EXPECT_EQ(Sent("Event_Content_LoadingComplete").size(), 1u);
}

TEST_F(ContentModelTest, TooLittleSpaceStopsTheDownloadExceptOnAndroid) {
  for (const std::string_view device : {"pc", "android"}) {
    UseDevice(device);
    Lack({"items"});
    Launch();
    AcceptDownloads();
    // One byte short of the single packet's size. The pc stops before any start and goes on when
    // the space equals the size exactly; android finishes with the byte still lacking.
    packets().SetFreeSpace(kMegabyte - 1);
    if (device == "pc") {
      ASSERT_TRUE(WaitFor("Event_Content_SaveError"));
      EXPECT_THAT(Sent("Event_Content_StartDownload"), IsEmpty());
      packets().SetFreeSpace(kMegabyte);
      Sent("Event_Content_SaveError").front()["func_resume"].GetAction()();
    }
    EXPECT_TRUE(WaitFor("Event_Content_LoadingComplete")) << device;
  }
}

TEST_F(ContentModelTest, AnEarlyRequestWaitsForTheContent) {
  Lack({"items", "rm_near"});
  Launch();
  AcceptDownloads();
  // Asked while the main packets are still missing, the request is kept and answered after them
  // without a second call.
  model().TryDownloadPackets();
  EXPECT_THAT(Sent("Event_Content_AllDownloadingComplete"), IsEmpty());
  ASSERT_TRUE(WaitFor("Event_Content_AllDownloadingComplete"));
  EXPECT_TRUE(packets().IsReady("rm_near"));
  // What the player needs next is known only once the main packets are in.
  EXPECT_EQ(SentField("Event_Content_StartDownload", "packet_type"), (List{"main", "usual"}));
}

TEST_F(ContentModelTest, AnUpdateCheckDuringADownloadIsAnsweredWhenItEnds) {
  Lack({"rm_far", "ho_far"});
  StartFreePlay();
  AcceptDownloads();
  EXPECT_FALSE(model().HasContentToDownload());
  // Two missing packets of one megabyte give 2, and an unknown stage gives 0 rather than an error.
  EXPECT_EQ(model().GetContentSize(), 2);
  EXPECT_EQ(model().GetContentSize("mtg_unknown"), 0);

  model().TryDownloadPackets(true);
  ASSERT_TRUE(WaitFor("Event_Content_StartDownload"));
  // The second request meets a running download, so the waiting screen appears and stays until
  // both packets have succeeded.
  model().TryDownloadPackets(true);
  player.Wait(0.5);
  EXPECT_TRUE(Service<Cmn>().waiting().IsShown());
  ASSERT_TRUE(WaitFor("Event_Content_StateSuccess", 2));
  EXPECT_FALSE(Service<Cmn>().waiting().IsShown());

  packets().SetManifestChanged(true);
  packets().CheckForUpdates();
  EXPECT_TRUE(WaitFor("Event_Content_Changes"));
}

TEST_F(ContentModelTest, TheNextSetIsTheUnfinishedElseTheFirstUnstarted) {
  content.Replace("mtgs", List{Record{{"name", "a"}}, Record{{"name", "b"}}, Record{{"name", "c"}}});
  Launch();
  ASSERT_TRUE(WaitFor("Event_Content_LoadingComplete"));
  // A started but unfinished set wins even over an earlier unstarted one: with b done and c begun
  // the answer is c, not a. When every set is finished, the last one is returned.
  const std::pair<Record, const char*> cases[] = {{{{"b", true}, {"c", false}}, "c"},
                                                  {{{"b", true}}, "a"},
                                                  {{{"a", true}, {"c", true}}, "b"},
                                                  {{{"a", true}, {"b", true}, {"c", true}}, "c"}};
  for (const auto& [finished_by_set, next] : cases) {
    // Clears the previous case's rows, which would otherwise count as started sets in this one.
    Query(DbQuery::DeleteAll("player/mtgs"));
    for (const auto& [set, finished] : finished_by_set.Fields()) {
      Query(DbQuery::Insert("player/mtgs", Record{{"name", set}, {"comps", List{Record{{"setted", finished}}}}}));
    }
    EXPECT_EQ(ContentNeeds(context()).NextCollectionSet(), next);
  }
}

}  // namespace
}  // namespace curio::test
