#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace framework {

/// The configuration asset "Config/DateTimeUtilityConfig": where the network clock asks for the
/// time, `{"Host": "time.example.org", "Port": 123}`.
struct DateTimeUtilityConfig {
    /// Name (or numeric IPv4 address) of the time server; empty means that no query is made.
    std::string Host;
    /// UDP port of the time server, 1..65535.
    int Port = 123;

    static void DescribeFields(engine::FieldList<DateTimeUtilityConfig>& list) {
        list.Add("Host", &DateTimeUtilityConfig::Host).Add("Port", &DateTimeUtilityConfig::Port);
    }
};

} // namespace framework
