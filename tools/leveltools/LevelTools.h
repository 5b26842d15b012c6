#pragma once

// The level editor's helpers as commands (`level_tools --help`):
//   mechanics            the level mechanics finder: what mechanics each shipped level holds
//   list FILE insert     the level manager's list tools over a level list file
//   list FILE strip | find [ID] | dump
// A level list file is a JSON array of level names, or an object whose "NewList" is that array
// (a remote level order). `insert` and `strip` write the edited list back into the file.

#include <iosfwd>
#include <string>
#include <vector>

namespace leveltools {

/// Runs one command (the arguments after the program name) on the shipped assets, or on the
/// assets folder `--assets DIR` names; answers the exit status: 0 on success, 1 when a level
/// asset could not be read, 2 on a usage or file error.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

const char* UsageText();

} // namespace leveltools
