/*
 * Prints a message as JSON after blanking its secret fields. ToDebugString works on a copy, which
 * ClearSecrets walks recursively, asking IsSecretField about every declared field.
 */
#include "server/protocol/DebugText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <array>
#include <memory>
#include <string_view>

namespace BrisenKovald::Protocol {
namespace {

namespace pb = google::protobuf;

// Full protobuf names, compared exactly: a renamed or moved field no longer matches until its
// entry here changes too.
constexpr std::array<std::string_view, 6> kSecretFields = {
    "com.brisenkovald.core.protocol.MsgClient.LoginByToken.token",
    "com.brisenkovald.core.protocol.MsgClient.LoginReply.auth",
    "com.brisenkovald.core.protocol.MsgClient.PeerInfo.token",
    "com.brisenkovald.core.protocol.MsgNetwork.SessionHandshakeInPayload.session_key",
    "com.brisenkovald.core.protocol.MsgNetwork.SessionHandshakeInPayload.iv_in",
    "com.brisenkovald.core.protocol.MsgNetwork.SessionHandshakeInPayload.iv_out",
};

void ClearSecrets(pb::Message& message) {
    const pb::Descriptor* descriptor = message.GetDescriptor();
    const pb::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const pb::FieldDescriptor* field = descriptor->field(i);
        // The secret test comes before the type test, so a listed field is dropped whatever its
        // type, with nothing below it visited.
        if (IsSecretField(*field)) {
            reflection->ClearField(&message, field);
            continue;
        }
        if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                ClearSecrets(*reflection->MutableRepeatedMessage(&message, field, k));
            }
        } else if (reflection->HasField(message, field)) {
            // Only a submessage that is present is entered, because MutableMessage would create an
            // absent one and it would then show in the text.
            ClearSecrets(*reflection->MutableMessage(&message, field));
        }
    }
}

} // namespace

bool IsSecretField(const pb::FieldDescriptor& field) {
    for (std::string_view name : kSecretFields) {
        if (field.full_name() == name) {
            return true;
        }
    }
    return false;
}

std::string ToDebugString(const pb::Message& message) {
    // New gives an empty message of the same concrete type, so the caller's message keeps its
    // secrets.
    std::unique_ptr<pb::Message> copy(message.New());
    copy->CopyFrom(message);
    ClearSecrets(*copy);
    // Undeclared fields stay out of the text; they would only print as numbers anyway.
    copy->GetReflection()->MutableUnknownFields(copy.get())->Clear();
    std::string text;
    if (!pb::util::MessageToJsonString(*copy, &text).ok()) {
        return "{}";
    }
    return text;
}

} // namespace BrisenKovald::Protocol
