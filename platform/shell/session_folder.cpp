#include "platform/shell/session_folder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/machine/machine.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxMessage = 65536;

// Socket paths are limited to about 100 bytes; a longer one is reached through the
// descriptor of its folder.
class SocketAddress {
 public:
  explicit SocketAddress(const fs::path& socket) {
    std::string path = socket.string();
    if (path.size() >= sizeof(address_.sun_path)) {
      folderFd_ = ::open(socket.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      path = "/proc/self/fd/" + std::to_string(folderFd_) + "/" + socket.filename().string();
    }
    address_.sun_family = AF_UNIX;
    valid_ = path.size() < sizeof(address_.sun_path);
    if (valid_) std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
  }
  ~SocketAddress() {
    if (folderFd_ >= 0) ::close(folderFd_);
  }
  SocketAddress(const SocketAddress&) = delete;
  SocketAddress& operator=(const SocketAddress&) = delete;

  bool Valid() const { return valid_; }
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t Size() const { return sizeof(address_); }

 private:
  sockaddr_un address_{};
  int folderFd_ = -1;
  bool valid_ = false;
};

int NewSocket() { return ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0); }

// -1 when nobody listens, or only another user; ECONNREFUSED or ENOENT in errno then.
int ConnectTo(const fs::path& socket) {
  SocketAddress address(socket);
  if (!address.Valid()) return -1;
  int fd = NewSocket();
  if (fd < 0) return -1;
  if (::connect(fd, address.Get(), address.Size()) == 0) {
    if (PeerIsUser(fd, ::geteuid())) return fd;
    errno = ECONNREFUSED;
  }
  int error = errno;
  ::close(fd);
  errno = error;
  return -1;
}

// The session folder carries the messages between one user's programs: only that user
// may enter it, whatever the umask. A folder of an older version is tightened too.
void MakePrivateFolder(const fs::path& folder) {
  ::mkdir(folder.c_str(), 0700);
  struct stat status;
  if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & 07777) != 0700)
    ::chmod(folder.c_str(), 0700);
}

std::optional<std::string> Receive(int fd) {
  std::string buffer(kMaxMessage, '\0');
  ssize_t n;
  do n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(n));
  return buffer;
}

bool SendAll(int fd, std::string_view message) {
  return ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(message.size());
}

// Binding and replacing a dead socket happen under a lock of the folder, so that two
// starting owners never both take the same name.
using machine::FolderLock;

fs::path HiddenName(const fs::path& socket) {
  return socket.parent_path() / ("." + socket.filename().string());
}

}  // namespace

fs::path SessionSubfolder(std::string_view name) {
  fs::path session = machine::Current().SessionFolder();
  std::error_code error;
  fs::create_directories(session.parent_path(), error);
  MakePrivateFolder(session);
  if (name.empty()) return session;
  fs::path folder = session / name;
  MakePrivateFolder(folder);
  return folder;
}

bool PeerIsUser(int fd, uid_t user) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == user;
}

std::string KeyFileName(std::string_view key) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name;
}

Listener::Listener(fs::path socket) : path_(std::move(socket)) {
  FolderLock lock(path_.parent_path());
  int owner = ConnectTo(path_);
  if (owner >= 0) {
    ::close(owner);
    return;
  }
  // Bound under a hidden name and renamed when it listens: whoever sees the socket, or is
  // told of it by the folder, can connect at once.
  auto hidden = HiddenName(path_);
  SocketAddress address(hidden);
  int fd = NewSocket();
  if (!address.Valid() || fd < 0) {
    if (fd >= 0) ::close(fd);
    return;
  }
  ::unlink(hidden.c_str());
  // Linux gives the file the socket's own mode: set before bind, the file never has another.
  if (::fchmod(fd, 0600) != 0 || ::bind(fd, address.Get(), address.Size()) != 0 ||
      ::listen(fd, 16) != 0 || ::rename(hidden.c_str(), path_.c_str()) != 0) {
    ::unlink(hidden.c_str());
    ::close(fd);
    return;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  listenFd_ = fd;
}

Listener::~Listener() {
  for (int fd : clients_) ::close(fd);
  if (listenFd_ < 0) return;
  ::close(listenFd_);
  ::unlink(path_.c_str());
}

std::vector<int> Listener::Descriptors() const {
  if (listenFd_ < 0) return {};
  std::vector<int> fds = clients_;
  if (!acceptDeferred_) fds.push_back(listenFd_);
  return fds;
}

void Listener::AcceptPending() {
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    acceptDeferred_ = fd < 0 && (errno == EMFILE || errno == ENFILE);
    if (fd < 0) return;
    if (PeerIsUser(fd, ::geteuid())) {
      clients_.push_back(fd);
    } else {
      ::close(fd);  // another user's program: not a partner, nothing of it is read
    }
  }
}

void Listener::Poll(const Handler& handler, int timeoutMs) {
  if (listenFd_ < 0) return;
  std::vector<pollfd> watched{{listenFd_, POLLIN, 0}};
  for (int fd : clients_) watched.push_back({fd, POLLIN, 0});
  if (::poll(watched.data(), watched.size(), timeoutMs) <= 0) return;
  std::vector<int> open;
  for (std::size_t i = 1; i < watched.size(); ++i) {
    int fd = watched[i].fd;
    if (watched[i].revents == 0) {
      open.push_back(fd);
      continue;
    }
    auto request = Receive(fd);
    if (request && SendAll(fd, handler(*request))) {
      open.push_back(fd);
    } else {
      ::close(fd);
    }
  }
  clients_ = std::move(open);
  if (watched[0].revents) AcceptPending();
}

bool WaitReadable(std::span<const int> fds, int timeoutMs) {
  std::vector<pollfd> watched;
  for (int fd : fds) watched.push_back({fd, POLLIN, 0});
  int r;
  do r = ::poll(watched.data(), watched.size(), timeoutMs);
  while (r < 0 && errno == EINTR);
  return r > 0;
}

bool StillListening(const fs::path& socket) {
  FolderLock lock(socket.parent_path());
  int owner = ConnectTo(socket);
  if (owner < 0) {
    ::unlink(socket.c_str());
    return false;
  }
  ::close(owner);
  return true;
}

std::optional<Connection> Connection::Open(const fs::path& socket) {
  int fd = ConnectTo(socket);
  if (fd < 0) return std::nullopt;
  return Connection(fd);
}

Connection::Connection(Connection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Connection::~Connection() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> Connection::Ask(std::string_view request, int timeoutMs) {
  if (fd_ < 0 || !SendAll(fd_, request)) return std::nullopt;
  if (!WaitReadable({&fd_, 1}, timeoutMs)) return std::nullopt;
  return Receive(fd_);
}

std::optional<std::string> Ask(const fs::path& socket, std::string_view request, int timeoutMs) {
  auto connection = Connection::Open(socket);
  if (!connection) return std::nullopt;
  return connection->Ask(request, timeoutMs);
}

}  // namespace tandor::shell
