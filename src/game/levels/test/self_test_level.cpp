#include "game/levels/test/self_test_level.h"

#include "engine/documents/documents.h"
#include "engine/scene/scene.h"
#include "game/database/database.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"

namespace curio::levels {
namespace {

constexpr int kQuestsPanelDepth = 10;

}  // namespace

void SelfTestLevel::Start(const StartParam& /*param*/) {
  // The menu registers the pack's collections once its content stands, which an editor need not wait for.
  if (!documents().Run(DbQuery::Find("logic_settings")).ok()) database().RegisterReadonlyCollections(false);
  modules().LoadAndInit("assets/content/levels/common/mod_logic", "logic");
  modules().LoadAndInit("assets/content/interface/mod_int_control", "int_control");
  controls().ControlAdd("int_panel_quests", kQuestsPanelDepth);
  MessageSend("Event_Level_LoadingComplete");
  Find("rm_test").AttachTo(scene().rooms_hub());
  cmn().rooms().GotoRoom("rm_test", {.fade = false});
  FillWritable();
  tests_.RunAll();
  // The bench can be run again from the menu without closing the window.
  Find("btn_test_back").SetHandler(Trigger::kPress, [this] { cmn().levels().LevelSwitch("menu", "menu"); });
}

// The writable tests need a record to begin with.
void SelfTestLevel::FillWritable() {
  documents().Run(DbQuery::CreateIfNotExists("player/test_writable", List{Record{{"name", "first"}, {"state", 1}}}));
}

void CommonSelfTest::Start() { tests_.RunCommon(); }

}  // namespace curio::levels
