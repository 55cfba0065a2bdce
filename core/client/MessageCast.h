#pragma once
// Reading a received protocol message as its generated class.

#include <memory>

#include <google/protobuf/message.h>

namespace Varko::Client {

/// The message as a `T` when it is of exactly that class: the link hands up generated classes,
/// and a reflection-only message of the same schema is copied into `holder`. Null otherwise.
template <typename T>
[[nodiscard]] const T* AsMessage(const google::protobuf::Message& message, std::unique_ptr<T>& holder) {
    if (message.GetDescriptor() != T::descriptor()) return nullptr;
    if (const auto* typed = dynamic_cast<const T*>(&message)) return typed;
    holder = std::make_unique<T>();
    holder->CopyFrom(message);
    return holder.get();
}

}  // namespace Varko::Client
