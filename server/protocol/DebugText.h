#pragma once

// The text form of protocol messages for diagnostic log lines: the protobuf JSON mapping
// (lowerCamelCase names, fields at zero left out), with secrets removed first.
//
// Secrets (log-in tokens, auth codes, session keys) are cleared in a copy before printing, at
// any depth, so a message that carries one can be logged safely. Undeclared fields are not shown.

#include <string>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace BrisenKovald::Protocol {

/// The message as JSON text with its secret fields left out.
[[nodiscard]] std::string ToDebugString(const google::protobuf::Message& message);

/// Whether a field holds a secret that must never reach a log line.
[[nodiscard]] bool IsSecretField(const google::protobuf::FieldDescriptor& field);

} // namespace BrisenKovald::Protocol
