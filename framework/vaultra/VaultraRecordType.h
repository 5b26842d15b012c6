#pragma once

#include "framework/vaultra/VaultraType.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// One member of a record: its name in the stream and its declared type.
struct VaultraMember {
    std::string name;
    VaultraType type;
};

/// The stored shape of a record type: the full type name and the library name the stream records
/// it under, and its members in order. A store can be read back only under the same names, so
/// they never change once shipped. Records made from C++ types describe themselves through
/// VaultraRecordFields (VaultraCodec.h).
class VaultraRecordType {
public:
    /// The library of the framework's own records.
    static constexpr std::string_view kFrameworkLibrary =
        "Quimbly.Framework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    /// The library of the service modules' records.
    static constexpr std::string_view kServicesLibrary =
        "Quimbly.Services, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// `typeName` ("Quimbly.Framework.InventoryPayload") and `libraryName` are not empty and hold
    /// no brackets, and the type name no comma, so that they nest inside generic type names.
    /// Member names are unique and not empty.
    VaultraRecordType(std::string typeName, std::string libraryName,
                      std::vector<VaultraMember> members);

    const std::string& TypeName() const { return typeName_; }
    const std::string& LibraryName() const { return libraryName_; }
    const std::vector<VaultraMember>& Members() const { return members_; }
    std::optional<std::size_t> IndexOf(std::string_view memberName) const;

    /// Same names and the same members (names and types) in the same order.
    bool SameLayout(const VaultraRecordType& other) const;

    /// Makes the type known to readers and returns the one registered instance, which lives for
    /// the rest of the process. Registering the same names again with the same layout returns the
    /// first instance; with another layout it is a programmer error. Safe from any thread.
    static const VaultraRecordType& Register(VaultraRecordType type);
    /// The registered type of these names, or null.
    static const VaultraRecordType* Find(std::string_view typeName, std::string_view libraryName);

private:
    std::string typeName_;
    std::string libraryName_;
    std::vector<VaultraMember> members_;
};

} // namespace framework
