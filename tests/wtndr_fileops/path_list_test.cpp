/*
 * Checks a list of paths, first as a separate object and then as the one list the program shares
 * through free functions.
 */
#include "core/path_list.h"

#include <gtest/gtest.h>

#include <string>

namespace wtndr {
namespace {

// An empty list has no first path to fall back on, so even position 1 gives nothing.
TEST(PathListTest, PositionsCountFromOneAndLowOnesGiveTheFirst) {
  PathList list;
  EXPECT_EQ(list.At(1), std::nullopt);
  for (const char* path : {"C:\\A", "C:\\A\\B", "C:\\A\\B\\C"}) list.Append(path);
  EXPECT_EQ(list.Count(), 3);
  struct Case {
    int position;
    std::optional<std::string> path;
  } cases[] = {{-5, "C:\\A"}, {0, "C:\\A"}, {1, "C:\\A"}, {2, "C:\\A\\B"}, {3, "C:\\A\\B\\C"}, {4, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(list.At(c.position), c.path) << c.position;
}

TEST(PathListTest, PathsAreCutTo249Characters) {
  PathList list;
  const std::string fits(249, 'X');
  list.Append(fits);
  list.Append(fits + "YZ");
  EXPECT_EQ(list.At(1), fits);
  EXPECT_EQ(list.At(2), fits);
}

// The list is shared by the whole process, so the test empties it before and after use.
TEST(PathListTest, ReleaseAndResetEmptyTheProgramsList) {
  ReleasePathList();
  ReleasePathList();  // an empty list stays empty
  EXPECT_EQ(PathCount(), 0);
  AppendPath("C:\\");
  AppendPath("C:\\DOS");
  EXPECT_EQ(PathCount(), 2);
  EXPECT_EQ(PathAt(2), "C:\\DOS");
  ReleasePathList();
  EXPECT_EQ(PathCount(), 0);
  EXPECT_EQ(PathAt(1), std::nullopt);
  AppendPath("D:\\");
  ResetPathList();
  EXPECT_EQ(PathCount(), 0);
  AppendPath("E:\\NEU");
  // Position 0 gives the first path, which shows that "D:\" is gone and not just hidden by the
  // count.
  EXPECT_EQ(PathAt(0), "E:\\NEU");
  ReleasePathList();
}

}  // namespace
}  // namespace wtndr
