/*
 * Lays out reward markers along a bar of fixed length and dresses them by the number of
 * invitations sent. CreateAward clones the markers and settles the scale in parts_; UpdateAward
 * relies on both and can be run again as the count grows; DeleteAward removes the clones by the
 * count kept in stages_. Stage data and progress are read from the database at each call, so these
 * two numbers are all the state held here.
 */
#include "game/social/invite/invite_stages.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/database/item_queries.h"
#include "game/database/social_queries.h"
#include "game/ports/boxes.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr double kBarLength = 630;
constexpr double kEmptyBar = 0.1;  // a crop of 0 would show all
constexpr double kAmountBack = 20;

constexpr char kStage[] = "obj_int_dialog_invite_friend_facebook_award_stage_";
constexpr char kCanGive[] = "assets/content/interface/int_social/sub_item_can_give";
constexpr char kCannotGive[] = "assets/content/interface/int_social/sub_item_cannot_give";

enum class StageState { kDone, kCurrent, kNext, kNotDone };

// How a done, current or next stage is drawn: whether it takes taps, its scale, and whether it
// gets the done mark.
struct StageLook {
  bool input;
  double scale;
  bool reached;
};

}  // namespace

void InviteStages::CreateAward() {
  const std::vector<Value> stages = database().social().GetFacebookInvitesAwardInfo();
  int most = 0;
  for (int i = 1; i <= std::ssize(stages); ++i) {
    const Value& stage = stages[i - 1];
    const std::string suffix = std::to_string(i);
    const Object marker = Find(kStage).Clone(suffix).AttachTo("obj_int_dialog_invite_friend_facebook_mid_award_bar");
    const std::string item = stage["reward_item"]["name"].Text();
    Part("spr", "friends_icon_stage_", i).SetShown(true);
    Part("txt", "friends_count_stage_", i).SetNumber(stage["count"].Int());
    Part("spr", "reward_icon_stage_", i).SetResource(database().items().GetItemRes(item).value_or(""));
    Part("txt", "reward_count_stage_", i).SetNumber(stage["reward_item"]["count"].Int()).SetShown(true);
    Part("spr", "reward_back_stage_", i).SetResource(kCanGive);
    Part("spr", "reward_done_stage_", i).SetShown(false);
    marker.SetInput(true);
    taps().SetTapTrigger(Part("obj", "reward_stage_", i).name(),
                         [this, item] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {}); });
    most = std::max(most, stage["count"].Int());
  }
  // One part more than the largest stage keeps the last marker short of the bar's end, and keeps
  // the divisor above zero when there are no stages. Stages at 5, 10 and 20 give 21 parts of 30
  // each, so their markers stand at 150, 300 and 600. The positions need a second pass because the
  // largest number is known only now.
  parts_ = most + 1;
  for (int i = 1; i <= std::ssize(stages); ++i) {
    Find(Concat(kStage, i)).SetPosition({kBarLength / parts_ * stages[i - 1]["count"].Int(), 0});
  }
  // Kept so that DeleteAward removes exactly the markers made here, whatever the data says by
  // then.
  stages_ = static_cast<int>(stages.size());
}

void InviteStages::UpdateAward() {
  const Value progress = database().social().GetFacebookInvitesInfo();
  const std::vector<Value> stages = database().social().GetFacebookInvitesAwardInfo();
  const int sent = progress["count"].Int();

  double length = kEmptyBar;
  // With 21 parts, 10 invitations fill 300.1; a count beyond the parts is held at the full length.
  if (sent > parts_) {
    length = kBarLength;
  } else if (sent > 0) {
    length = kEmptyBar + kBarLength / parts_ * sent;
  }
  Find("grd_int_dialog_invite_friend_facebook_award_bar").SetCropWidth(length);

  bool any_current = false;
  bool next_found = false;
  for (int i = 1; i <= std::ssize(stages); ++i) {
    const int need = stages[i - 1]["count"].Int();
    // With 10 sent, stages at 5, 10, 20 and 50 become done, current, next and not done. The next
    // stage is the first unreached one in list order. A stage counts as done by the number sent,
    // whether or not its reward was taken.
    StageState state = sent < need ? StageState::kNotDone : sent == need ? StageState::kCurrent : StageState::kDone;
    if (state == StageState::kNotDone && !next_found) {
      state = StageState::kNext;
      next_found = true;
      Part("txt", "friends_count_stage_", i).SetNumber(need);
    }
    any_current = any_current || state == StageState::kCurrent;
    Part("spr", "reward_back_stage_", i).SetResource(state == StageState::kNotDone ? kCannotGive : kCanGive);
    // Stages after the next one change their back picture and otherwise stay as CreateAward left
    // them.
    if (state == StageState::kNotDone) continue;

    const StageLook look = state == StageState::kDone      ? StageLook{false, 0.9, true}
                           : state == StageState::kCurrent ? StageLook{false, 1.0, true}
                                                           : StageLook{true, 1.1, false};
    Part("obj", "reward_stage_", i).SetInput(look.input).SetScale(look.scale);
    if (look.reached) Part("spr", "reward_done_stage_", i).SetShown(true);
    if (state == StageState::kDone) {
      Part("txt", "reward_count_stage_", i).SetShown(false);
      Part("spr", "friends_icon_stage_", i).SetShown(false);
    }
  }
  // The running number stands just behind the end of the filled part. It is hidden at 0, and also
  // when it equals a stage's number, which that stage's marker already shows.
  Find("txt_int_dialog_invite_friend_facebook_award_bar_amount")
      .SetNumber(sent)
      .SetX(length - kAmountBack)
      .SetShown(sent != 0 && !any_current);
}

bool InviteStages::IsReward() const {
  const Value progress = database().social().GetFacebookInvitesInfo();
  const std::vector<Value> stages = database().social().GetFacebookInvitesAwardInfo();
  for (int i = 1; i <= std::ssize(stages); ++i) {
    // A reward waits if the stage is reached and its number lies above the stored stage. With 10
    // sent and stages at 5, 10 and 20, a stored stage of 1 gives true through stage 2, and a
    // stored stage of 2 gives false.
    if (stages[i - 1]["count"].Int() <= progress["count"].Int() && i > progress["stage"].Int()) return true;
  }
  return false;
}

void InviteStages::DeleteAward() {
  for (int i = 1; i <= stages_; ++i) Find(Concat(kStage, i)).Delete();
  // A second call then deletes nothing.
  stages_ = 0;
}

Object InviteStages::Part(std::string_view prefix, std::string_view part, int stage) const {
  return Find(Concat(prefix, "_int_dialog_invite_friend_facebook_award_", part, stage));
}

}  // namespace curio::social
