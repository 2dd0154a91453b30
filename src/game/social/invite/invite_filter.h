#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio::social {

class InviteContacts;

// The invite dialog's name filter: the list follows the typed text within 0.3 s. On a phone the dialog rises while the
// field is edited, so that the keyboard leaves it in view.
class InviteFilter : public GameComponent {
 public:
  InviteFilter(Context& context, InviteContacts& contacts);

  // At the level's start.
  void Init();
  // At every opening.
  void InitFilter();
  enum class ResetMode { kShow, kHide };
  // kHide, for the close, rebuilds nothing and puts all back at once.
  void FilterReset(ResetMode mode);
  bool IsFilterEditing() const { return editing_; }

 private:
  void FilterSetVisible();
  void FilterSetActive();
  void FilterCheckText();
  void Apply(const std::string& text);
  void SetIcon(bool open) const;
  void ShowClosed() const;
  void FilterAnimShowIOS();
  void FilterAnimHideIOS(Action then = {});
  void PutFilterIn(std::string_view parent) const;

  InviteContacts& contacts_;
  std::string applied_;
  bool editing_ = false;
  bool raised_ = false;
  Vec2 home_;
};

}  // namespace curio::social
