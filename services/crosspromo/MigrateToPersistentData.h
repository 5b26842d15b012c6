#pragma once

namespace services {

/// Converts the cross-promotion module's stored data from its first form (one bare table of
/// image URL to path) to the current one, once per installation.
class MigrateToPersistentData {
public:
    MigrateToPersistentData() = delete;

    static constexpr const char* kDoneKey = "brisel_toPersistentData";

    static bool Done();
    static void Migrate();
};

} // namespace services
