#pragma once

// The codes of the desktop's keys that the developer tools answer, as the cheat key messages carry them.
namespace curio::devtools::key {

constexpr int kTab = 9;
constexpr int kPause = 19;
constexpr int kC = 67;
constexpr int kD = 68;
constexpr int kL = 76;
constexpr int kM = 77;
constexpr int kP = 80;
constexpr int kU = 85;
constexpr int kW = 87;
constexpr int kPadPlus = 107;
constexpr int kPadMinus = 109;
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF12 = 123;
constexpr int kPlus = 187;
constexpr int kMinus = 189;

}  // namespace curio::devtools::key
