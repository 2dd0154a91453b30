/*
 * Shows the help topics in a scroll list and rebuilds the whole list at each tap on a category.
 * Init and Update read the topics from the database into `content_`; Show copies them to
 * `listed_`, whose indexes serve as the places in `open_` and the tap handlers. Toggle changes
 * `open_`, ListTipsCreate builds the rows from that state, and links go out through OpenTip or
 * Support.
 */
#include "game/settings/help/help_dialog.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/settings_queries.h"
#include "game/logic/features/features.h"
#include "game/ports/settings.h"
#include "game/ui/scrolls.h"

namespace curio::settings {
namespace {

constexpr std::string_view kList = "int_dialog_help_mid_list";
constexpr std::string_view kBackArrow = "obj_int_dialog_help_mid_arrows_lft";
constexpr std::string_view kForwardArrow = "obj_int_dialog_help_mid_arrows_rgt";
constexpr int kVisibleRows = 8;
constexpr double kIdleArrowAlpha = 0.5;

constexpr std::string_view kLoginCategory = "facebook";
// Its link is the support row's, which stands under it whether it is open or not.
constexpr std::string_view kSupportCategory = "gamebasics";

HelpFooter FooterOf(const HelpCategory& category) {
  // Tested first, so the login category gets the login footer even if it has a link.
  if (category.name == kLoginCategory) return HelpFooter::kLogin;
  return category.link.empty() || category.name == kSupportCategory ? HelpFooter::kNone : HelpFooter::kLink;
}

void EnableArrow(const Object& arrow, bool enabled) { arrow.SetInput(enabled).SetAlpha(enabled ? 1 : kIdleArrowAlpha); }

}  // namespace

void HelpDialog::Init() {
  window_.Init([this] { Hide(); });
  Update();
  // Bound once to the list's name, while the list under that name is deleted and created again.
  scrolls().SetCustomArrows(kList, kBackArrow, kForwardArrow);
  scrolls().SetUpdateHandler(kList, [this](const ScrollState& state) {
    EnableArrow(Find(kBackArrow), state.can_decrease);
    EnableArrow(Find(kForwardArrow), state.can_increase);
  });
  Int<SettingsOperations>().DialogHelpShow = [this] { window_.Show([this] { Show(); }); };
}

std::vector<HelpCategory> HelpDialog::GetHelp() const {
  std::vector<HelpCategory> categories;
  for (const Value& record : database().settings().GetHelp()) {
    if (record["name"].TextView() == kLoginCategory && !logic().features().IsFacebookEnabled()) continue;
    categories.push_back({record["name"].Text(), record["link"].Text()});
  }
  return categories;
}

void HelpDialog::Show() {
  // The tap handlers hold places, so a later Update must not change the list that they point into.
  listed_ = content_;
  open_.reset();
  current_tip_ = 0;
  ListTipsCreate(std::nullopt);
  if (device().IsMobile()) {
    rows_.ListTipCreateButton("privacypolicy", [this] { MessageSend("Event_IOS_PrivacyPolicy"); });
    rows_.ListTipCreateButton("termsofservice", [this] { MessageSend("Event_IOS_TermsOfService"); });
  }
  sound().PlayEffect("assets/content/audio/aud_window_2");
}

void HelpDialog::Hide() {
  window_.Hide([this] { scrolls().ContainerDelete(kList); });
}

void HelpDialog::Toggle(int place) {
  // A close leaves the place where the category opened, so that the rebuild scrolls back to it.
  if (open_ == place) {
    open_.reset();
  } else {
    open_ = place;
    current_tip_ = place;
  }
  ListTipsCreate(place);
}

void HelpDialog::ListTipsCreate(std::optional<int> changed) {
  scrolls().ContainerDelete(kList);
  const Object list = scrolls().ContainerCreate(kList, Find("scc_int_dialog_help_default_list").properties());
  int rows = 1;  // the support row
  for (int place = 0; place < std::ssize(listed_); ++place) rows += AddCategory(list, place, changed);

  // Scrolling ends where the last 8 rows fill the view: with 15 rows the limit is 7, so place 9
  // becomes 7. The inner max keeps the limit from falling below 0, as std::clamp needs.
  current_tip_ = std::clamp<double>(current_tip_, 0, std::max(rows - kVisibleRows, 0));
  list.SetScrollPosition(current_tip_);
  scrolls().ContainerSet(kList, rows);
}

int HelpDialog::AddCategory(const Object& list, int place, std::optional<int> changed) {
  const HelpCategory& category = listed_[place];
  const bool open = open_ == place;
  const Object row = rows_.ListTipsCreateCategory(list, category.name, open, [this, place] { Toggle(place); });
  // Counts the category row and its description; the support row is already counted in
  // ListTipsCreate.
  int rows = 1;
  if (open) {
    rows += rows_.ListTipsCreateDescription(list, category.name, FooterOf(category),
                                            [this, link = category.link] { OpenTip(link); });
  }
  if (category.name == kSupportCategory) {
    rows_.CreateLinkButton(list, category.name,
                           [this, link = device().IsMobile() ? "" : category.link] { Support(link); });
  }

  // On the first build `changed` is empty and nothing moves. Otherwise the rows under the changed
  // category slide, down after an opening and up after a closing.
  if (changed == place) rows_.AnimateToggle(category.name, open);
  if (changed && place > *changed) HelpRows::SlideIn(row, /*from_above=*/open_.has_value());
  return rows;
}

void HelpDialog::OpenTip(const std::string& link) const {
  if (device().IsMobile()) {
    MessageSend("Event_IOS_OpenUrl", Record{{"url", link}});
  } else {
    device().OpenUrl(link);
  }
}

// An empty link becomes a support message; any other opens like the link of a topic.
void HelpDialog::Support(const std::string& link) const {
  trace().Write("[int_dialog_help private.Support] Tap");
  if (link.empty()) {
    MessageSend("Event_IOS_Support");
  } else {
    OpenTip(link);
  }
}

}  // namespace curio::settings
