// Packed DOS date and time: local time in 2-second steps, 1980 to 2107.
#include <algorithm>

#include "platform/dos/internal.h"

namespace tandor::dos {

// Nothing is range-checked: a month of 0 or 15 comes out as it is. Example: 7960 gives 15 + 1980 =
// 1995, month 8, day 24.
DateTime UnpackDateTime(std::uint16_t date, std::uint16_t time) {
  DateTime dt;
  dt.year = 1980 + (date >> 9);
  dt.month = (date >> 5) & 0x0F;
  dt.day = date & 0x1F;
  dt.hour = time >> 11;
  dt.minute = (time >> 5) & 0x3F;
  // Five bits hold half the seconds: 29 gives 58, while 30 and 31 give 60 and 62.
  dt.second = (time & 0x1F) * 2;
  return dt;
}

void PackDateTime(const DateTime& dt, std::uint16_t& date, std::uint16_t& time) {
  if (dt.year < 1980) {
    date = (1 << 5) | 1;
    time = 0;
    return;
  }
  if (dt.year > 2107) {
    // 2107 - 1980 = 127 is the most that seven bits hold; the inner call passes both year checks,
    // so it goes no deeper.
    PackDateTime({2107, 12, 31, 23, 59, 58}, date, time);
    return;
  }
  // Clamping keeps a field from spilling into its neighbour's bits.
  date = static_cast<std::uint16_t>((dt.year - 1980) << 9 | std::clamp(dt.month, 1, 12) << 5 |
                                    std::clamp(dt.day, 1, 31));
  // Odd seconds round down: 59 is stored as 29 and reads back as 58.
  time = static_cast<std::uint16_t>(std::clamp(dt.hour, 0, 23) << 11 |
                                    std::clamp(dt.minute, 0, 59) << 5 |
                                    std::clamp(dt.second, 0, 59) / 2);
}

namespace detail {

void PackHostTime(std::time_t t, std::uint16_t& date, std::uint16_t& time) {
  std::tm local{};
  if (!::localtime_r(&t, &local)) local.tm_year = 80 - 1;  // before the range: its start
  PackDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec},
               date, time);
}

std::time_t HostTimeOf(std::uint16_t date, std::uint16_t time) {
  // Files copied together mostly share their stamp; mktime reads the zone file each time.
  static std::uint32_t lastPacked = 0;
  // -1 means nothing is remembered. It is also mktime's failure value, so a failed conversion is
  // tried again.
  static std::time_t lastTime = -1;
  const std::uint32_t packed = std::uint32_t{date} << 16 | time;
  if (lastTime != -1 && packed == lastPacked) return lastTime;
  auto dt = UnpackDateTime(date, time);
  std::tm local{};
  local.tm_year = dt.year - 1900;
  // A month or day of 0 would make mktime roll back into the month before.
  local.tm_mon = std::clamp(dt.month, 1, 12) - 1;
  local.tm_mday = std::clamp(dt.day, 1, 31);
  local.tm_hour = dt.hour;
  local.tm_min = dt.minute;
  local.tm_sec = dt.second;
  // Lets mktime decide from the zone's rules whether summer time applies.
  local.tm_isdst = -1;
  lastTime = std::mktime(&local);
  lastPacked = packed;
  return lastTime;
}

}  // namespace detail
}  // namespace tandor::dos
