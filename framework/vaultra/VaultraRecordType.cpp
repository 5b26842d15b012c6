#include "framework/vaultra/VaultraRecordType.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace framework {
namespace {

[[maybe_unused]] bool NestsInTypeNames(std::string_view name, bool commaAllowed) {
    return !name.empty() && name.find_first_of(commaAllowed ? "[]" : "[],") == std::string::npos;
}

struct RecordTypeRegistry {
    std::mutex mutex;
    /// Keyed by (type name, library name); the instances never move.
    std::map<std::pair<std::string, std::string>, std::unique_ptr<VaultraRecordType>> types;
};

RecordTypeRegistry& RecordTypes() {
    static auto* registry = new RecordTypeRegistry();
    return *registry;
}

} // namespace

VaultraRecordType::VaultraRecordType(std::string typeName, std::string libraryName,
                                     std::vector<VaultraMember> members)
    : typeName_(std::move(typeName)), libraryName_(std::move(libraryName)),
      members_(std::move(members)) {
    assert(NestsInTypeNames(typeName_, false) && NestsInTypeNames(libraryName_, true));
    for (std::size_t i = 0; i < members_.size(); ++i)
        assert(!members_[i].name.empty() && IndexOf(members_[i].name) == i);
}

std::optional<std::size_t> VaultraRecordType::IndexOf(std::string_view memberName) const {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i].name == memberName) return i;
    return std::nullopt;
}

bool VaultraRecordType::SameLayout(const VaultraRecordType& other) const {
    return typeName_ == other.typeName_ && libraryName_ == other.libraryName_ &&
           std::equal(
               members_.begin(), members_.end(), other.members_.begin(), other.members_.end(),
               [](const auto& a, const auto& b) { return a.name == b.name && a.type == b.type; });
}

const VaultraRecordType& VaultraRecordType::Register(VaultraRecordType type) {
    auto& registry = RecordTypes();
    std::lock_guard lock(registry.mutex);
    auto key = std::make_pair(type.typeName_, type.libraryName_);
    auto it = registry.types.find(key);
    if (it != registry.types.end()) {
        assert(it->second->SameLayout(type) && "one record name registered with two layouts");
        return *it->second;
    }
    auto& slot = registry.types[std::move(key)];
    slot = std::make_unique<VaultraRecordType>(std::move(type));
    return *slot;
}

const VaultraRecordType* VaultraRecordType::Find(std::string_view typeName,
                                                 std::string_view libraryName) {
    auto& registry = RecordTypes();
    std::lock_guard lock(registry.mutex);
    auto it = registry.types.find(std::make_pair(std::string(typeName), std::string(libraryName)));
    return it == registry.types.end() ? nullptr : it->second.get();
}

} // namespace framework
