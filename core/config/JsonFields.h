#pragma once
// Reading a configuration record whose JSON keys are the names of its members.

#include "engine/json/Json.h"

/// Reads each named member of `record` from the key of the same name in `object`, as
/// `Engine::Json::Read` reads one: an absent key, or a value that does not fit, leaves its member
/// as it was. Some twenty members at the most; for example
///     VARKO_READ_JSON_FIELDS(object, config, enabled, restartDelay);
#define VARKO_READ_JSON_FIELDS(object, record, ...)                                      \
    do {                                                                                  \
        const ::Engine::Json::Value& varkoJsonObject = (object);                          \
        auto& varkoJsonRecord = (record);                                                 \
        VARKO_JSON_EXPAND(VARKO_JSON_EACH(__VA_ARGS__))                                   \
    } while (false)

// One member, then the rest once the expansion scans the list again.
#define VARKO_JSON_EACH(member, ...)                                                      \
    (void)::Engine::Json::Read(varkoJsonObject, #member, varkoJsonRecord.member);        \
    __VA_OPT__(VARKO_JSON_AGAIN VARKO_JSON_PARENS(__VA_ARGS__))
#define VARKO_JSON_AGAIN() VARKO_JSON_EACH
#define VARKO_JSON_PARENS ()
#define VARKO_JSON_EXPAND(...) VARKO_JSON_EXPAND3(VARKO_JSON_EXPAND3(VARKO_JSON_EXPAND3(__VA_ARGS__)))
#define VARKO_JSON_EXPAND3(...) VARKO_JSON_EXPAND2(VARKO_JSON_EXPAND2(VARKO_JSON_EXPAND2(__VA_ARGS__)))
#define VARKO_JSON_EXPAND2(...) VARKO_JSON_EXPAND1(VARKO_JSON_EXPAND1(VARKO_JSON_EXPAND1(__VA_ARGS__)))
#define VARKO_JSON_EXPAND1(...) __VA_ARGS__
