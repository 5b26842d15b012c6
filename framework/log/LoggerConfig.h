#pragma once

#include "engine/assets/FieldCodec.h"
#include "framework/log/LogLevel.h"

#include <string>
#include <vector>

namespace framework {

/// The configuration asset "Config/LoggerConfig": fixed levels per logger name, as a list of
/// entries, `{"Loggers": [{"Name": "Holdra", "Level": 2}]}` (levels by number, `Debug` 0 to
/// `Off` 5). The first entry for a name wins.
struct LoggerConfig {
    struct Entry {
        std::string Name;
        LogLevel Level = LogLevel::Debug;

        static void DescribeFields(engine::FieldList<Entry>& list) {
            list.Add("Name", &Entry::Name).Add("Level", &Entry::Level);
        }
    };

    std::vector<Entry> Loggers;

    static void DescribeFields(engine::FieldList<LoggerConfig>& list) {
        list.Add("Loggers", &LoggerConfig::Loggers);
    }
};

} // namespace framework
