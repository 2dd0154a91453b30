#include "content/rooms/story_card.h"

#include "content/rooms/ambience.h"
#include "game/logic/map/map_rooms.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kCard = "btn_intro1_card";
constexpr Seconds kFadeTime = 0.6;
// How long the page stands in full view before a tap leads on. A click meant for what came before, such as a notice
// closed just as the game went on, and handled only once the page is up, must not skip the story unread.
constexpr Seconds kReadTime = 0.6;

}  // namespace

void StoryCard::Init() {
  Find(name()).SetHandler(Trigger::kBeforeOpen, [this] { Show(); }).SetHandler(Trigger::kBeforeClose, [this] {
    Hide();
  });
  taps().SetTapTrigger(kCard, [this] { Begin(); });
}

void StoryCard::Show() {
  const ScreenGeometry& screen = cmn().screen();
  const Object card = Find(kCard).Stop(Channel::kAlpha).SetAlpha(1).SetInput(false).SetScale(screen.Factors());
  Find("obj_intro1_page").SetScale(screen.CorrectInterfaceScale());
  StartAmbience(card.AttachTo("int_control"));
  // The page opens while the game is still loading, under the loading screen.
  if (Find("obj_loading").IsOnScreen()) {
    bus().AddSubscriber(
        "loading:complete", [this] { TakeTapsSoon(); }, Once::kYes);
  } else {
    TakeTapsSoon();
  }
}

void StoryCard::TakeTapsSoon() {
  const Object card = Find(kCard);
  // A hold on the channel that the hide fades, so that a hide ends the wait.
  card.Animate(Channel::kAlpha, {{0, 1.0}, {kReadTime, 1.0}}, [card] { card.SetInput(true); });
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
