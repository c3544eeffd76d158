#include "platform/shell/session_folder.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "platform/machine/machine.h"

#include "platform/shell/mouse.h"
#include "platform/shell/usage.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {
namespace fs = std::filesystem;

class SessionFolderTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    saved_ = ::umask(002);
  }
  void TearDown() override {
    ::umask(saved_);
    MachineTest::TearDown();
  }

  static unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
  }

 private:
  mode_t saved_ = 0;
};

TEST_F(SessionFolderTest, FoldersSocketsAndFilesAreTheUsersAloneWhateverTheUmask) {
  fs::create_directories(folder / "run");
  fs::permissions(folder / "run", fs::perms::all);  // left by an older version
  Listener listener(SessionSubfolder("dde") / "socket");
  ASSERT_TRUE(listener.Listening());
  RegisterInstance("key");
  SwapMouseButtons(false);

  EXPECT_EQ(ModeOf(folder / "run"), 0700u);
  EXPECT_EQ(ModeOf(folder / "run/dde"), 0700u);
  EXPECT_EQ(ModeOf(folder / "run/usage"), 0700u);
  EXPECT_EQ(ModeOf(listener.Path()) & 0777, 0600u);
  EXPECT_EQ(ModeOf(folder / "run/swapmouse"), 0600u);
  for (const auto& slot : fs::directory_iterator(folder / "run/usage"))
    EXPECT_EQ(ModeOf(slot.path()), 0600u) << slot.path();
  EXPECT_TRUE(Connection::Open(listener.Path())) << "its user still reaches it";
}

// A bound socket that does not listen yet belongs to a starting owner (it binds under the
// folder lock), not to a dead one: a sweep must wait for the lock, not remove it.
TEST_F(SessionFolderTest, ASweepRemovesDeadSocketsButNotOneBeingBound) {
  auto dead = SessionSubfolder("session") / "dead";
  int stale = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un address{AF_UNIX, {}};
  std::strcpy(address.sun_path, dead.c_str());
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(stale);  // its file stays, as a crashed owner's does
  EXPECT_FALSE(StillListening(dead));
  EXPECT_FALSE(fs::exists(dead));

  auto starting = SessionSubfolder("session") / "starting";
  std::strcpy(address.sun_path, starting.c_str());
  int owner = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  std::future<bool> sweep;
  {
    machine::FolderLock binding(starting.parent_path());
    ASSERT_EQ(::bind(owner, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    sweep = std::async(std::launch::async, [&] { return StillListening(starting); });
    // Only gives the sweep the chance to look too early; the result must not depend on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::listen(owner, 1), 0);
  }
  EXPECT_TRUE(sweep.get());
  EXPECT_TRUE(fs::exists(starting));
  ::close(owner);
}

TEST_F(SessionFolderTest, OnlyAPeerOfTheSameUserIsAccepted) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  EXPECT_TRUE(PeerIsUser(ends[0], ::geteuid()));
  EXPECT_FALSE(PeerIsUser(ends[0], ::geteuid() + 1));
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_FALSE(PeerIsUser(pipeEnds[0], ::geteuid())) << "no socket, no peer";
  for (int fd : {ends[0], ends[1], pipeEnds[0], pipeEnds[1]}) ::close(fd);
}

}  // namespace
}  // namespace tandor::shell::testing
