/*
 * Holds the on-screen keyboard's layout as one constant table and hands it out as a span.
 */
#include "game/ui/overlays/keyboard_keys.h"

namespace curio {
namespace {

using Role = KeyboardKey::Role;

// Positions are key centres, in four rows about 90 apart, which leaves a gap of 10 between keys 80
// high. The space key, 470 wide at 0, ends at 235, and the numbers key beside it starts at 370 -
// 115 = 255. Codes become object names and must be unique, hence separate ones for the left and
// right shift. Keys whose two labels are equal look the same in both modes.
constexpr KeyboardKey kKeys[] = {
    {"key1", "q", "1", {-465, -130}},
    {"key2", "w", "2", {-370, -130}},
    {"key3", "e", "3", {-270, -130}},
    {"key4", "r", "4", {-180, -130}},
    {"key5", "t", "5", {-90, -130}},
    {"key6", "y", "6", {0, -130}},
    {"key7", "u", "7", {90, -131}},
    {"key8", "i", "8", {190, -130}},
    {"key9", "o", "9", {280, -130}},
    {"key10", "p", "0", {370, -130}},
    {"key_backspace", "BS", "BS", {466, -130}, Role::kBackspace},
    {"key11", "a", "~", {-430, -40}},
    {"key12", "s", ";", {-335, -40}},
    {"key13", "d", "(", {-240, -40}},
    {"key14", "f", ")", {-150, -40}},
    {"key15", "g", "'", {-60, -40}},
    {"key16", "h", "^", {40, -40}},
    {"key17", "j", "*", {130, -40}},
    {"key18", "k", "%", {220, -40}},
    {"key19", "l", ":", {310, -40}},
    {"key_return", "Return", "Return", {435.2692, -40}, Role::kReturn, 146},
    {"key_shift_lft", "Shift", "Shift", {-465, 50}, Role::kShift, 94},
    {"key20", "z", "-", {-370, 50}},
    {"key21", "x", "_", {-280, 50}},
    {"key22", "c", "@", {-190, 50}},
    {"key23", "v", "&", {-100, 50}},
    {"key24", "b", "#", {-10, 50}},
    {"key25", "n", "=", {80, 50}},
    {"key26", "m", "+", {170, 50}},
    {"key27", ",", "!", {260, 50}},
    {"key28", ".", "?", {350, 50}},
    {"key_shift_rgt", "Shift", "Shift", {455, 50}, Role::kShift, 94},
    {"key_num_lft", "123", "abc", {-370, 140}, Role::kNumbers, 230},
    {"key_space", "Space", "Space", {0, 140}, Role::kSpace, 470},
    {"key_num_rgt", "123", "abc", {370, 140}, Role::kNumbers, 230},
};

}  // namespace

// The span points into static storage, so references to its entries, such as those in the tap
// handlers, stay valid.
std::span<const KeyboardKey> KeyboardKeys() { return kKeys; }

}  // namespace curio
