/*
 * Carries DDE conversations as short texts over a socket named after application and topic.
 * Initiate() keeps its connection only when the answer is "ack"; Execute() then sends "execute "
 * and the command, and takes "ack 1" alone for success. Server::Poll() produces these answers, so
 * both sides must change together.
 */
#include "platform/shell/dde.h"

#include "platform/shell/observer.h"
#include "platform/text/text.h"

namespace tandor::shell::dde {

namespace {

constexpr int kAnswerMs = 10000;
constexpr std::string_view kExecute = "execute ";

std::filesystem::path SocketFor(std::string_view application, std::string_view topic) {
  // Upper-casing leads both sides to the same socket whatever case they use: "Prog" and "Main"
  // give "PROG!MAIN".
  std::string name = text::AnsiUpper(application) + "!" + text::AnsiUpper(topic);
  return SessionSubfolder("dde") / KeyFileName(name);
}

}  // namespace

Conversation Conversation::Initiate(std::string_view application, std::string_view topic) {
  Conversation conversation;
  auto connection = Connection::Open(SocketFor(application, topic));
  if (connection && connection->Ask("initiate", kAnswerMs) == "ack")
    conversation.connection_ = std::move(connection);
  return conversation;
}

bool Conversation::Execute(std::string_view command) {
  TheObserver().DdeExecuted(command);
  if (!connection_) return false;
  return connection_->Ask(std::string(kExecute) + std::string(command), kAnswerMs) == "ack 1";
}

void Conversation::Terminate() { connection_.reset(); }

Server::Server(std::string_view application, std::string_view topic, ExecuteHandler onExecute)
    : listener_(SocketFor(application, topic)), onExecute_(std::move(onExecute)) {}

void Server::Poll(int timeoutMs) {
  listener_.Poll(
      [this](std::string_view request) -> std::string {
        if (request == "initiate") return "ack";
        if (request.starts_with(kExecute))
          return onExecute_(request.substr(kExecute.size())) ? "ack 1" : "ack 0";
        // Any other request is refused without reaching the handler.
        return "ack 0";
      },
      timeoutMs);
}

}  // namespace tandor::shell::dde
