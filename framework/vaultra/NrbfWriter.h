#pragma once

#include "framework/vaultra/VaultraResult.h"

namespace framework {

class VaultraValue;

/// Writes an object graph in the .NET Remoting Binary Format, laid out as NrbfFormat describes,
/// in the order the runtime's own formatter uses: the root object first, then every object it
/// refers to in the order first referred to; texts and boxed primitives inline, dictionary
/// entries inline as structs, repeated class descriptions by reference.
class NrbfWriter {
public:
    NrbfWriter() = delete;

    /// The stream of the graph rooted at `root`: a dictionary, a list, a record, or null. Fails
    /// when the root is of another kind, when a value does not fit its declared type (a list's
    /// element type, a dictionary's value type, a record member's type), when a record's type is
    /// not registered or its values do not match its members, or when a text or list is longer
    /// than the format can count.
    static VaultraResult<VaultraBytes> Write(const VaultraValue& root);
};

} // namespace framework
