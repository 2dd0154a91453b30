/*
 * Opens the album of the running season, from the drawer or from a button of its own. Both button
 * classes take their data from the kAlbums table, which AlbumOf searches by event name, and open
 * the dialog through SeasonalAlbum::Open. AlbumButton stays inactive until the drawer's first
 * opening enables it, while SingleAlbumButton settles its season in Init.
 */
#include "game/hud/drawer/album_buttons.h"

#include "engine/trace.h"
#include "game/ports/collections.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {

struct SeasonalAlbum {
  std::string_view event;
  std::string_view icon;
  std::string_view catch_message;
  std::string_view open_event;
  // A pointer to the member operation lets one table row choose its dialog, so a new season needs
  // a row here and no new branch in AlbumButton.
  Operation<void(std::optional<std::string>)> CollectionOperations::*show_dialog;

  void Open(EventBus& bus, CollectionOperations& dialogs) const {
    bus.CallInstantEventHandler(open_event);
    (dialogs.*show_dialog)();
  }
};

namespace {

constexpr double kHiddenBeyondEdge = 86;
constexpr double kY = 350;

constexpr SeasonalAlbum kAlbums[] = {
    {"halloween", "assets/content/int_dialog_albumghosts/icon_btn", "GhostCatched", "albumghosts:open",
     &CollectionOperations::DialogAlbumghostsShow},
    {"christmas", "assets/content/int_dialog_albumballs/icon_btn", "ChristmasGlobeCatched", "albumballs:open",
     &CollectionOperations::DialogAlbumBallsShow},
    {"spring", "assets/content/int_dialog_albumeggs/icon_btn", "SpringEggCatched", "albumeggs:open",
     &CollectionOperations::DialogAlbumEggsShow},
};

const SeasonalAlbum* AlbumOf(const std::optional<std::string>& event) {
  for (const SeasonalAlbum& album : kAlbums) {
    // An empty optional equals no name, so having no event gives null, just like an event without
    // an album.
    if (event == album.event) return &album;
  }
  return nullptr;
}

}  // namespace

void AlbumButton::Init() {
  InitButton([this] { Tap(); });
  PlaceOnRightEdge(0, kHiddenBeyondEdge, kY);
  Int<HudOperations>().ButtonAlbumShow = [this] { Show(); };
  Int<HudOperations>().ButtonAlbumHide = [this] { Hide(); };

  enabled_ = false;
  glowing_ = false;
  album_ = AlbumOf(logic().GetCurrentEvent());
  // The catch message differs by season, so the album must be known here, before the drawer first
  // opens. Enable looks it up again for the icon.
  if (album_) SubscribeDirectly(album_->catch_message, &AlbumButton::OnCatch);
  bus().AddSubscriber(
      "interface:panel_buttons_preopen", [this] { Enable(); }, Once::kYes);
}

void AlbumButton::Enable() {
  album_ = AlbumOf(logic().GetCurrentEvent());
  if (!album_) return;
  enabled_ = true;
  root().SetVisible(true);
  icon().SetResource(album_->icon);
}

void AlbumButton::Show() {
  // Until Enable has run, the drawer's calls to Show have no effect.
  if (enabled_ && state() != ButtonState::kShow) ShowAtOnce();
}

void AlbumButton::Hide() {
  if (IsHidden()) return;
  // There is no slide out: the state changes at once and a movement still running along x is
  // stopped.
  MarkHidden();
  root().Stop(Channel::kX);
}

void AlbumButton::OnCatch(const Value& info) {
  // While the button glows, further catches are ignored, so the glow is reported once until a tap
  // clears it.
  if (glowing_ || info["group"].Text().empty() || info["name"].Text().empty() || !root().Exists()) return;
  SetAndReportGlow(true);
  glowing_ = true;
}

void AlbumButton::Tap() {
  trace().Write("[Click] btn_int_button_album");
  if (album_) album_->Open(bus(), Int<CollectionOperations>());
  glowing_ = false;
  SetAndReportGlow(false);
}

void SingleAlbumButton::Init() {
  const bool balls = name() == "int_button_albumballs";
  // Both names passed here have a row in the table, so album is not null, and the table outlives
  // the lambda that keeps the pointer.
  const SeasonalAlbum* album = AlbumOf(balls ? "christmas" : "halloween");
  const auto tap = [this, album] {
    trace().Write("[Click] " + button().name());
    album->Open(bus(), Int<CollectionOperations>());
  };
  InitButton(tap, Tooltip::kNo);
  PlaceOnRightEdge(0, kHiddenBeyondEdge, kY);
  shown_ = false;

  HudOperations& hud = Int<HudOperations>();
  // The event is compared once, in Init; the show operation keeps that answer until the next Init.
  const bool enabled = logic().GetCurrentEvent() == album->event;
  (balls ? hud.ButtonAlbumballsShow : hud.ButtonAlbumghostsShow) = [this, enabled] {
    if (!enabled || shown_) return;
    shown_ = true;
    SlideIn();
  };
  (balls ? hud.ButtonAlbumballsHide : hud.ButtonAlbumghostsHide) = [this] {
    shown_ = false;
    SlideOut();
  };
}

}  // namespace curio::hud
