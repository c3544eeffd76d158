// DDE conversations between the programs of one machine. A server owns the socket of its
// application and topic in run/dde/ for as long as it runs; an initiate reaches exactly the
// server of that pair, so that only a running partner answers. Texts are ANSI.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/session_folder.h"

namespace tandor::shell::dde {

class Conversation {
 public:
  // The partner serving `application` and `topic` (any case), or an unconnected
  // conversation when none runs.
  static Conversation Initiate(std::string_view application, std::string_view topic);

  bool Connected() const { return connection_.has_value(); }
  // Posts an execute string and answers its acknowledgement: true when positive. Recorded
  // as "dde-execute" whether a partner exists or not.
  bool Execute(std::string_view command);
  void Terminate();

 private:
  std::optional<Connection> connection_;
};

class Server {
 public:
  // Answers true for a positive acknowledgement.
  using ExecuteHandler = std::function<bool(std::string_view command)>;

  Server(std::string_view application, std::string_view topic, ExecuteHandler onExecute);
  // False when another live process serves the pair already.
  bool Serving() const { return listener_.Listening(); }
  // Answers what has arrived; the message loop calls it, waiting at most `timeoutMs`.
  void Poll(int timeoutMs = 0);
  // What Poll answers: one of them is readable when a partner's request waits.
  std::vector<int> Descriptors() const { return listener_.Descriptors(); }

 private:
  Listener listener_;
  ExecuteHandler onExecute_;
};

}  // namespace tandor::shell::dde
