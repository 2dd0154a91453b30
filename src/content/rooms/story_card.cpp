#include "content/rooms/story_card.h"

#include "content/rooms/ambience.h"
#include "game/logic/map/map_rooms.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kCard = "btn_intro1_card";
constexpr Seconds kFadeTime = 0.6;

}  // namespace

void StoryCard::Init() {
  Find(name()).SetHandler(Trigger::kBeforeOpen, [this] { Show(); }).SetHandler(Trigger::kBeforeClose, [this] {
    Hide();
  });
  taps().SetTapTrigger(kCard, [this] { Begin(); });
}

void StoryCard::Show() {
  const ScreenGeometry& screen = cmn().screen();
  const Object card = Find(kCard).Stop(Channel::kAlpha).SetAlpha(1).SetInput(true).SetScale(screen.Factors());
  Find("obj_intro1_page").SetScale(screen.CorrectInterfaceScale());
  StartAmbience(card.AttachTo("int_control"));
}

void StoryCard::Hide() {
  const Object card = Find(kCard).SetInput(false);
  card.AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kInOut, [card] { StopAmbience(card.Detach()); });
}

void StoryCard::Begin() {
  ld().PlayAudio(AudioType::kMus, kMainMusic, {.loop = true});
  logic().map_rooms().GotoRm("rm_intersection", /*fade=*/false);
}

}  // namespace curio::content
