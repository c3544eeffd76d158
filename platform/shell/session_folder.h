// Files of the session folder (run/ of the machine) that the shell services share, and
// the request-and-answer channel between the programs of one machine.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::shell {

// run/<name> of the current machine (run/ itself for ""), created when missing; run/ and
// its subfolders are the user's alone (0700), and so are the sockets in them (0600).
std::filesystem::path SessionSubfolder(std::string_view name);

// Whether the process at the other end of the connected Unix socket `fd` runs as `user`.
// Both ends of every connection check it: another user's programs are no partners.
bool PeerIsUser(int fd, uid_t user);

// A short stable file name for any key (a program path, a help file).
std::string KeyFileName(std::string_view key);

// A Unix socket in the session folder, owned by a live process: it goes when the process
// goes, so a crashed owner never blocks the next one.
class Listener {
 public:
  using Handler = std::function<std::string(std::string_view request)>;

  // Binds `socket`; replaces a socket whose owner died. Listening() is false when another
  // live process owns it.
  explicit Listener(std::filesystem::path socket);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  bool Listening() const { return listenFd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

  // Answers every request that has arrived, waiting at most `timeoutMs` for the first.
  // A request is answered by `handler`'s result.
  void Poll(const Handler& handler, int timeoutMs = 0);
  // What Poll looks at: one of them is readable when a request or a new partner waits.
  std::vector<int> Descriptors() const;

 private:
  void AcceptPending();
  std::filesystem::path path_;
  int listenFd_ = -1;
  std::vector<int> clients_;
  // Out of descriptors: a new partner waits for a later poll, which a wait on the listener
  // would not let the program reach without spinning.
  bool acceptDeferred_ = false;
};

// True when one of `fds` can be read (or its other end went) within `timeoutMs`; a
// negative value waits without limit.
bool WaitReadable(std::span<const int> fds, int timeoutMs = -1);

// True when a live process listens at `socket`; otherwise the socket is removed. One that
// its owner is just binding is not taken for dead: binding happens under the folder lock,
// and so does this.
bool StillListening(const std::filesystem::path& socket);

// A conversation with the owner of a socket; requests are answered in order.
class Connection {
 public:
  // Nothing when no live process listens there.
  static std::optional<Connection> Open(const std::filesystem::path& socket);
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  ~Connection();

  // The answer, or nothing when the owner went away or gave none within `timeoutMs`.
  std::optional<std::string> Ask(std::string_view request, int timeoutMs);

 private:
  explicit Connection(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// One request on a fresh connection.
std::optional<std::string> Ask(const std::filesystem::path& socket, std::string_view request,
                               int timeoutMs);

}  // namespace tandor::shell
